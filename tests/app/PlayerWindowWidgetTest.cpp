// The main window standing up: its places from the measured font, the display colours, the
// set-up with no drive, and the window place saved at exit.
#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"
#include "platform/mci/Mci.h"
#include "platform/profile/Profile.h"
#include "platform/ui/BitmapButton.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Timers.h"
#include "support/ScopedProgramDirectory.h"
#include "support/TempDir.h"

#include <QFontMetrics>
#include <QMenu>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class PlayerWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::setScreenSizeForTests(1024, 768);
        // Version 600, so that the first-start dialog stays closed.
        writeIni("[information]\nversion=600\n");
    }
    void TearDown() override { platform::setScreenSizeForTests(0, 0); }

    // std::ofstream truncates by default, so each call replaces the whole file; that is why every
    // later writeIni repeats version=600 rather than adding to what SetUp wrote.
    void writeIni(const std::string& text) { std::ofstream(dir.path() / "QBREL.INI") << text; }
    int iniInt(const char* section, const char* key)
    {
        // The default of -999 tells a key that was never written apart from one written as 0, as
        // ClosingWhileMinimisedLeavesThePlaceAlone relies on.
        return profile::getPrivateProfileInt(
            section, key, -999, (dir.path() / "QBREL.INI").string());
    }

    // Members are built in declaration order, so the temporary directory exists before it is made
    // the program directory, and it outlives that scope on destruction.
    TempDir dir;
    ScopedProgramDirectory programDirectory { dir.path().string() };
    // Manual timers: nothing fires unless a test advances the clock, and tests ask it whether
    // kPollTimer is running.
    platform::ScopedManualTimers clock;
};

// Outcomes of the layout with the real display font: no two controls overlap, the readouts lie
// on the panel, the panel ends where the buttons begin, and every text that a readout can show
// fits it whole.
TEST_F(PlayerWindowTest, WithTheDisplayFontNothingOverlapsAndEveryTextFits)
{
    PlayerWindow w;
    const QRect panel = w.panel->geometry();
    std::vector<std::pair<int, QRect>> controls;
    for (int i = 1; i <= 13; ++i) {
        const QRect r = w.readouts[i]->geometry();
        // Readout i is reported as 200 + i, so a failure names the control id.
        EXPECT_TRUE(panel.contains(r)) << "readout " << 200 + i;
        controls.emplace_back(200 + i, r);
    }
    for (int i = 1; i <= 13; ++i) {
        const QRect r = w.buttons[i]->geometry();
        EXPECT_TRUE(QRect(QPoint(0, 0), w.client()->size()).contains(r)) << "button " << 100 + i;
        EXPECT_FALSE(r.intersects(panel)) << "button " << 100 + i;
        controls.emplace_back(100 + i, r);
    }
    // Every pair of the 26 collected rectangles is tested once, readouts against buttons as well
    // as against each other.
    for (std::size_t a = 0; a < controls.size(); ++a)
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            // Play and Pause share their place: only one of them is ever shown.
            const bool playPause
                = controls[a].first == kPauseButton && controls[b].first == kPlayButton;
            // Only the Pause-then-Play pair in this order is exempt; any other overlap fails.
            if (!playPause) {
                EXPECT_FALSE(controls[a].second.intersects(controls[b].second))
                    << controls[a].first << " and " << controls[b].first;
            }
        }
    // QRect::bottom() is top + height - 1, so bottom() + 2 leaves exactly one pixel row between
    // the panel and the buttons.
    EXPECT_EQ(w.buttons[kPlayButton - kButtonIdBase]->y(), panel.bottom() + 2)
        << "the button row begins just below the panel";

    // The texts are measured with the same display font the readouts use, so a text fits only when
    // its advance is no wider than the readout.
    const QFontMetrics metrics(platform::displayFont());
    const std::vector<std::pair<int, std::vector<const char*>>> shown {
        { kStatusReadout, { "Stopped", "Paused", "Playing", "No Disc" } },
        { kModeReadout, { "[N]", "[S]", "[P]" } },
        { kRepeatReadout, { "[R]" } },
        { kTimeLabel, { "Position:", "Remain:", "Length:" } },
        { kTrackLabel, { "Track:", "Remain:", "Tracks:" } },
        { kTimeReadout, { "00:00", "59:59" } },
        { kNumberReadout, { "00", "99" } },
    };
    // Ids map to readout slots by subtracting kReadoutIdBase.
    for (const auto& [id, texts] : shown)
        for (const char* text : texts)
            EXPECT_LE(metrics.horizontalAdvance(QString::fromLatin1(text)),
                w.readouts[id - kReadoutIdBase]->width())
                << id << " " << text;
}

TEST_F(PlayerWindowTest, SavedPlaceIsTakenPerCoordinate)
{
    // x1=100 lies inside the 1024-pixel screen and is kept; y1=900 is beyond 768, so y falls back
    // to the centred value.
    writeIni("[information]\nversion=600\n[position]\nx1=100\ny1=900\n");
    PlayerWindow w;
    // Centred y is (768 - window height) / 2; for a 200-pixel-high window that is 284.
    EXPECT_EQ(w.pos(), QPoint(100, (768 - w.height()) / 2));
}

TEST_F(PlayerWindowTest, SetUpWithoutADriveShowsTheNoDiscState)
{
    PlayerWindow w;
    w.setUp();
    // With no drive the engine starts in NoDisc and already sends its notices to this window.
    EXPECT_EQ(discEngine->playState, NoDisc);
    EXPECT_EQ(discEngine->notifyWindow, w.handle());
    EXPECT_TRUE(clock.isRunning(&w, kPollTimer));
    EXPECT_EQ(w.readouts[10]->text(), "No Disc");
    EXPECT_EQ(w.readouts[12]->text(), "[N]");
    EXPECT_EQ(w.readouts[6]->text(), "00:00");
    EXPECT_EQ(w.readouts[8]->text(), "00");
    EXPECT_EQ(w.readouts[7]->text(), "Track:");
    EXPECT_EQ(w.readouts[2]->text(), "");
    EXPECT_EQ(w.caption(), "Quibrel");
    EXPECT_FALSE(w.buttons[2]->isEnabled());
    // Eject is the one transport button shown here that stays enabled without a disc.
    EXPECT_TRUE(w.buttons[8]->isEnabled()); // Eject stays
    EXPECT_FALSE(w.isSystemMenuItemEnabled(kCdIndexCommand));
    EXPECT_TRUE(w.isSystemMenuItemEnabled(kSetupCommand));
    // Button 2 is shown and button 1 hidden; the two share one place.
    EXPECT_TRUE(w.buttons[2]->isVisibleTo(&w));
    EXPECT_FALSE(w.buttons[1]->isVisibleTo(&w));
    QStringList texts;
    for (auto* action : w.systemMenu()->actions())
        texts << (action->isSeparator() ? "-" : action->text());
    // mid(5) skips the first five menu entries and compares only what follows them.
    EXPECT_EQ(texts.mid(5),
        (QStringList { "-", "Help", "-", "Setup", "CD Index", "Disc Info", "Small Footprint",
            "About Quibrel" }));
}

TEST_F(PlayerWindowTest, DisplayIsCyanOnBlackOverLightGrey)
{
    PlayerWindow w;
    w.setUp();
    const QImage image = w.grab().toImage();
    // grab() renders the whole window, so every probe is shifted by the client area's top-left
    // corner.
    const QPoint client = w.clientRect().topLeft();
    EXPECT_EQ(image.pixelColor(client + QPoint(1, 1)), QColor(192, 192, 192));
    EXPECT_EQ(
        image.pixelColor(client + QPoint(w.panel->geometry().right() - 1, 5)), QColor(Qt::black));
    const QRect status = w.readouts[10]->geometry().translated(client);
    int cyan = 0;
    for (int x = status.left(); x <= status.right(); ++x)
        for (int y = status.top(); y <= status.bottom(); ++y)
            cyan += image.pixelColor(x, y) == QColor(0, 199, 199);
    // More than 20 exactly cyan pixels inside the status readout show that its text is drawn in
    // that colour.
    EXPECT_GT(cyan, 20);
    // With the volume control off the bar shows all 16 bars; the last one is red.
    EXPECT_EQ(discEngine->volumeLevel, 16);
    const auto& bar = w.barRect;
    // The bar's width less a 12-pixel margin is split into 16 steps; a bar from 263 to 460 gives
    // (197 - 12) / 16 = 11.
    const int step = (bar.right - bar.left - 12) / 16;
    // The probe sits at left + 6 + 16 * step, 5 pixels above the bottom; with the numbers above
    // that is x = 445.
    EXPECT_EQ(image.pixelColor(client + QPoint(bar.left + 6 + 16 * step, bar.bottom - 5)),
        QColor(255, 0, 0));
    // Just inside the bar's top-left corner the background is black.
    EXPECT_EQ(image.pixelColor(client + QPoint(bar.left + 2, bar.top + 2)), QColor(Qt::black));
}

TEST_F(PlayerWindowTest, ClosingWritesThePlaceOfTheFullSizeWindow)
{
    // The second place is written in beforehand so the test can check that closing writes it back.
    writeIni("[information]\nversion=600\n[position]\nx2=7\ny2=-3\n");
    PlayerWindow w;
    w.setUp();
    w.show();
    // Moving after show() sets the place that closing is expected to save as x1 and y1.
    w.move(123, 45);
    w.close();
    EXPECT_EQ(iniInt("position", "x1"), 123);
    EXPECT_EQ(iniInt("position", "y1"), 45);
    EXPECT_EQ(iniInt("position", "x2"), 7);
    EXPECT_EQ(iniInt("position", "y2"), 0); // written as "0-3", which reads back as 0
    // The full-size window is saved with winsize 0.
    EXPECT_EQ(iniInt("position", "winsize"), 0);
    // Closing stops the polling timer.
    EXPECT_FALSE(clock.isRunning(&w, kPollTimer));
}

TEST_F(PlayerWindowTest, ClosingWhileMinimisedLeavesThePlaceAlone)
{
    writeIni("[information]\nversion=600\n[position]\nx1=300\n");
    PlayerWindow w;
    w.setUp();
    w.show();
    w.showMinimized();
    w.close();
    // Neither coordinate is written: x1 keeps 300 and y1 is still absent, so it reads back as
    // -999.
    EXPECT_EQ(iniInt("position", "x1"), 300);
    EXPECT_EQ(iniInt("position", "y1"), -999);
}

TEST_F(PlayerWindowTest, MinimisedCaptionFollowsTheSystemCommand)
{
    PlayerWindow w;
    w.setUp();
    w.show();
    // The engine is set up by hand with a disc and current track 3, so that minimising has a title
    // to show.
    discEngine->mediaPresent = true;
    discEngine->currentTrack = 3;
    setTitle(discEngine->titles[3], "Third");
    w.onSysCommand(platform::SC_MINIMIZE);
    EXPECT_EQ(w.caption(), "Third");
    w.onSysCommand(platform::SC_RESTORE);
    EXPECT_EQ(w.caption(), "Quibrel");
}

TEST_F(PlayerWindowTest, AboutQuibrelInTheSystemMenuOpensTheAboutBox)
{
    PlayerWindow w;
    w.setUp();
    QString opened;
    // The script stands in for the modal run: it records the caption and ends the dialog with IDOK
    // at once.
    platform::setDialogScript([&](platform::Dialog& dialog) {
        opened = dialog.caption();
        return platform::IDOK;
    });
    w.onSysCommand(kAboutCommand);
    // The script is cleared straight after the call, so no later dialog in the test is scripted.
    platform::setDialogScript({});
    EXPECT_EQ(opened, "About Quibrel");
    EXPECT_EQ(w.caption(), "Quibrel");
}

} // namespace
