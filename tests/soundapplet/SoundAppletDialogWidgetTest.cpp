// The sound applet through its controls: another file for one event, OK, and WIN.INI keeps
// every other line byte for byte.
#include "FileText.h"
#include "ScopedEnv.h"
#include "ScopedProgramDirectory.h"
#include "TempDir.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Notifications.h"
#include "soundapplet/SoundAppletDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class SoundApplet : public testing::Test {
protected:
    // Clears both scripts, whose lambdas capture test locals by reference, so neither runs in a
    // later test.
    ~SoundApplet() override
    {
        platform::setDialogScript({});
        platform::setFileChooserScript({});
    }
    std::string path() const { return (dir.path() / "WIN.INI").string(); }

    TempDir dir;
    ScopedEnv winIni { "QUIBREL_WININI", path().c_str() };
    // Both members use dir, which is declared before them.
    ScopedProgramDirectory programDirectory { dir.path().string() };
};

TEST_F(SoundApplet, AnotherFileForOneEventChangesOnlyItsLine)
{
    // Each line ends in CR LF and a comment sits inside [sounds], so the byte compare proves that
    // both are kept.
    const std::string before = "[windows]\r\nbeep=yes\r\n\r\n[sounds]\r\n"
                               "SystemStart=chimes.wav,Windows Start\r\n"
                               "quibrelplay=/q/lazer.wav, Quibrel : Play\r\n"
                               "; keep me\r\nquibrelstop=/q/click.wav, Quibrel : Stop\r\n";
    std::ofstream(path(), std::ios::binary) << before;
    std::string startedAt;
    // The chooser script records where browsing starts and answers with a new file.
    platform::setFileChooserScript([&](const platform::FileChoice& choice) {
        startedAt = choice.start;
        return std::optional<std::string>("/home/u/zap.wav");
    });
    // The dialog script takes the user's place and drives the controls up to OK.
    platform::setDialogScript([&](platform::Dialog& dialog) {
        platform::ItemList* list = dialog.listBox(kEventList);
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(list->text(1), "Quibrel : Play");
        // The first entry is selected at the start, so the file text shows its file.
        EXPECT_EQ(dialog.itemText(kFileText), "chimes.wav");
        list->setCurSel(1);
        // The notification is sent by hand after setCurSel, since the handler acts on
        // LBN_SELCHANGE.
        dialog.onNotify(kEventList, platform::LBN_SELCHANGE);
        EXPECT_EQ(dialog.itemText(kFileText), "/q/lazer.wav");
        // Browse opens the chooser in the current file's directory, /q, and puts the chosen file
        // into the text.
        dialog.clickItem(kBrowseButton);
        EXPECT_EQ(dialog.itemText(kFileText), "/home/u/zap.wav");
        dialog.clickItem(platform::IDOK);
        return 0;
    });
    SoundAppletDialog applet;
    EXPECT_EQ(applet.execute(), platform::IDOK);
    EXPECT_EQ(startedAt, "/q");
    std::string after = before;
    const std::string old = "quibrelplay=/q/lazer.wav";
    // Only the file part of the one line changes; its description, the other lines and the CR LF
    // endings stay as they were.
    after.replace(after.find(old), old.size(), "quibrelplay=/home/u/zap.wav");
    EXPECT_EQ(fileText(path()), after);
}

TEST_F(SoundApplet, CancelWritesNothingAndNoneClearsTheFile)
{
    // LF-only endings here; Cancel must leave the file byte for byte.
    const std::string before = "[sounds]\nquibrelplay=/q/lazer.wav, Quibrel : Play\n";
    std::ofstream(path(), std::ios::binary) << before;
    platform::setDialogScript([&](platform::Dialog& dialog) {
        // None shows (none) and disables Play, as there is then nothing to play.
        dialog.clickItem(kNoneButton);
        EXPECT_EQ(dialog.itemText(kFileText), "(none)");
        EXPECT_FALSE(dialog.control(kPlayButton)->isEnabled());
        dialog.clickItem(platform::IDCANCEL);
        return 0;
    });
    SoundAppletDialog applet;
    EXPECT_EQ(applet.execute(), platform::IDCANCEL);
    EXPECT_EQ(fileText(path()), before);
}

TEST_F(SoundApplet, AFailedSaveSaysWhyAndKeepsTheDialogOpen)
{
    std::ofstream(path(), std::ios::binary)
        << "[sounds]\nquibrelplay=/q/lazer.wav, Quibrel : Play\n";
    std::vector<platform::MessageBoxCall> boxes;
    platform::setMessageBoxScript([&](const platform::MessageBoxCall& call) {
        boxes.push_back(call);
        return platform::IDOK;
    });
    bool stillOpen = false;
    platform::setDialogScript([&](platform::Dialog& dialog) {
        dialog.clickItem(kNoneButton);
        // Something that is not a file now stands where WIN.INI was.
        std::filesystem::remove(path());
        std::filesystem::create_directory(path());
        // OK's save fails because the path is now a directory; the handler shows one message box
        // and does not end the dialog.
        dialog.clickItem(platform::IDOK);
        stillOpen = !dialog.isEnded();
        return platform::IDCANCEL;
    });
    SoundAppletDialog applet;
    applet.execute();
    // Cleared before the ASSERT below, which could return early, because the fixture destructor
    // does not clear this script.
    platform::setMessageBoxScript({});
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(boxes.size(), 1u);
    // The message has to name both the path and the reason.
    EXPECT_NE(boxes[0].text.find(path() + " is not a regular file"), std::string::npos)
        << boxes[0].text;
}

// The applet of an empty WIN.INI: its hint whole on its lines, the focus first in the Events
// list and Tab on to OK.
TEST_F(SoundApplet, TheEmptyAppletsHintFitsAndTheFocusStartsAtTheList)
{
    // No WIN.INI is written for this test, so the applet opens with no entries.
    SoundAppletDialog applet;
    // create builds the controls without running the dialog, so their sizes can be measured.
    applet.create();
    const QWidget* hint = applet.control(kFileText);
    // The height needed to word-wrap the hint's text at the control's width, where 10000 is a
    // height that never clips it.
    const QRect needed = QFontMetrics(hint->font())
                             .boundingRect(QRect(0, 0, hint->width(), 10000), Qt::TextWordWrap,
                                 applet.itemText(kFileText));
    EXPECT_LE(needed.height(), hint->height()) << applet.itemText(kFileText).toStdString();
    // The window must be active before the focus widget can be checked.
    applet.show();
    applet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&applet));
    EXPECT_EQ(QApplication::focusWidget(), applet.control(kEventList));
    // Tab from the list must go straight to OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), applet.control(platform::IDOK));
    // Closes the dialog, which was shown but not run through execute.
    applet.endDialog(platform::IDCANCEL);
}

} // namespace
