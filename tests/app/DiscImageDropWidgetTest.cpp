// Dropping an image on the main window plays it and remembers it; the remembered image is the
// source of the next start unless QUIBREL_CDROM names another; a remembered image that is
// gone gives way to the first drive or the demo disc, with a line on standard error.
#include "ImagePlayerFixture.h"
#include "app/DiscImageDrop.h"
#include "platform/profile/Profile.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

constexpr int kDemoTracks = 10;

class DiscImageDropWidgetTest : public ImagePlayerFixture {
protected:
    // Drags a file over the window and, when the window takes the drag, drops it there.
    bool dropFile(const std::string& path)
    {
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(QString::fromStdString(path)) });
        const QPoint at(20, 30);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        QApplication::processEvents();
        return true;
    }
    std::string rememberedSource() const
    {
        return profile::getPrivateProfileString("drive", "source", "", engine->iniPath);
    }
    void restoreAndStart()
    {
        DiscImageDrop::restoreSource((dir.path() / "QBREL.INI").string());
        start();
        drops = std::make_unique<DiscImageDrop>(*window);
    }

    std::unique_ptr<DiscImageDrop> drops;
};

TEST_F(DiscImageDropWidgetTest, ADroppedImagePlaysAndIsRemembered)
{
    const std::string image = writeImage("dropped", 3);
    restoreAndStart();
    ASSERT_EQ(engine->trackCount, kDemoTracks);

    ASSERT_TRUE(dropFile(image));
    EXPECT_EQ(engine->trackCount, 3);
    EXPECT_EQ(engine->playState, Playing);
    EXPECT_TRUE(visible(kPauseButton));
    EXPECT_EQ(rememberedSource(), image);
}

TEST_F(DiscImageDropWidgetTest, OtherFilesAreNotTaken)
{
    writeFile("song.mp3", "not a disc");
    restoreAndStart();
    EXPECT_FALSE(dropFile((dir.path() / "song.mp3").string()));
    EXPECT_EQ(engine->trackCount, kDemoTracks);
    EXPECT_EQ(rememberedSource(), "");
}

TEST_F(DiscImageDropWidgetTest, TheRememberedImageIsTheNextSourceUnlessTheEnvironmentNamesOne)
{
    const std::string image = writeImage("kept", 3);
    writeFile("QBREL.INI", "[information]\nversion=600\n[drive]\nsource=" + image + "\n");
    restoreAndStart();
    EXPECT_EQ(engine->trackCount, kDemoTracks); // QUIBREL_CDROM=demo wins
    window.reset();
    renewDevice();

    cdromSource.set(nullptr);
    restoreAndStart();
    EXPECT_EQ(engine->trackCount, 3);
}

TEST_F(DiscImageDropWidgetTest, AGoneImageFallsBackWithAMessage)
{
    const std::string gone = (dir.path() / "gone.cue").string();
    writeFile("QBREL.INI", "[information]\nversion=600\n[drive]\nsource=" + gone + "\n");
    cdromSource.set(nullptr);
    testing::internal::CaptureStderr();
    restoreAndStart();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the disc image " + gone + " is gone"), std::string::npos) << said;
    EXPECT_NE(engine->trackCount, 3);
}

} // namespace
