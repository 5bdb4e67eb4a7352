// The polling timer following the drive, tick by tick on the manual clock.
#include "PlayerFixture.h"

#include "platform/mci/Mci.h"

#include "platform/ui/StaticText.h"

#include <QMenu>

using namespace mci;

namespace {

class Polling : public PlayerFixture {
protected:
    // One poll interval on the manual clock fires the polling timer exactly once.
    void tick() { clock.advance(kPollIntervalMs); }
};

TEST_F(Polling, EmptyDriveThenADiscIsReadWithinASecond)
{
    // The disc is missing before start(), so the window comes up in NoDisc.
    device.discPresent = false;
    start();
    EXPECT_EQ(engine->playState, NoDisc);
    tick();
    EXPECT_EQ(engine->playState, NoDisc);
    EXPECT_LE(device.openIds.size(), 1u); // reopening every second piles nothing up

    device.discPresent = true;
    // A single tick after a disc appears is enough to open the device and fill in the default
    // titles.
    tick();
    EXPECT_TRUE(engine->deviceOpen);
    EXPECT_TRUE(enabled(kPlayButton));
    EXPECT_EQ(readout(202), "Unknown");
    EXPECT_EQ(readout(204), "Track 1");
    EXPECT_EQ(readout(210), "Stopped");
    EXPECT_TRUE(window->isSystemMenuItemEnabled(kCdIndexCommand));
    // Opening the device once the disc is found still leaves one open id, not two.
    EXPECT_EQ(device.openIds.size(), 1u);
}

// mediaPresent clear and still no disc: the tick asks the mode only, and the state stays.
TEST_F(Polling, DoorOpenedAndClosedOnAnEmptyDriveStaysNoDisc)
{
    start();
    device.doorOpen = true;
    tick();
    EXPECT_EQ(readout(210), "No Disc");
    device.discPresent = false;
    device.doorOpen = false;
    // Several ticks check that the state does not flip on later polls either.
    for (int i = 0; i < 3; ++i) {
        tick();
        EXPECT_EQ(engine->playState, NoDisc);
        EXPECT_EQ(readout(210), "No Disc");
        EXPECT_FALSE(enabled(kPlayButton));
    }
}

TEST_F(Polling, DoorOpenedWhilePlayingThenClosedAgain)
{
    start();
    window->onCommand(kPlayButton);
    tick();
    EXPECT_EQ(readout(210), "Playing");

    // Opening the door while playing marks the disc removed but keeps the device open; Play is
    // shown but disabled.
    device.doorOpen = true;
    tick();
    EXPECT_EQ(readout(210), "No Disc");
    EXPECT_TRUE(visible(kPlayButton));
    EXPECT_FALSE(enabled(kPlayButton));
    EXPECT_FALSE(window->isSystemMenuItemEnabled(kDiscInfoCommand));
    EXPECT_TRUE(engine->discRemoved);
    EXPECT_TRUE(engine->deviceOpen);

    device.doorOpen = false;
    tick();
    EXPECT_TRUE(engine->mediaPresent);
    EXPECT_TRUE(enabled(kPlayButton));
    EXPECT_EQ(readout(202), "Unknown");
}

// An image deleted or a drive unplugged while it plays: the device is no longer ready.
TEST_F(Polling, ADiscThatGoesAwayWhilePlayingShowsNoDiscAtTheNextTick)
{
    start();
    window->onCommand(kPlayButton);
    tick();
    EXPECT_EQ(readout(210), "Playing");

    // The disc goes away and the device reports stopped on the same tick.
    device.discPresent = false;
    device.mode = MCI_MODE_STOP;
    tick();
    EXPECT_EQ(engine->playState, NoDisc);
    EXPECT_FALSE(engine->mediaPresent);
    EXPECT_TRUE(engine->discRemoved);
    EXPECT_EQ(readout(210), "No Disc");
    EXPECT_FALSE(enabled(kPlayButton));

    device.discPresent = true;
    tick();
    EXPECT_TRUE(engine->mediaPresent);
    EXPECT_TRUE(enabled(kPlayButton));
}

TEST_F(Polling, PlayStartedElsewhereShowsPlayingButKeepsThePlayButton)
{
    start();
    tick();
    // A play mode not asked for by this window still becomes Playing, but Play is not swapped for
    // Pause.
    device.mode = MCI_MODE_PLAY;
    tick();
    EXPECT_EQ(engine->playState, Playing);
    EXPECT_EQ(readout(210), "Playing");
    EXPECT_TRUE(visible(kPlayButton));
}

TEST_F(Polling, PausedStaysPausedWhenTheDeviceReportsStopped)
{
    start();
    window->onCommand(kPlayButton);
    tick();
    // After pausing, the next poll keeps Paused and does not fall back to the device's report.
    window->onCommand(kPauseButton);
    tick();
    EXPECT_EQ(engine->playState, Paused);
    EXPECT_EQ(readout(210), "Paused");
}

TEST_F(Polling, AFailedModeQueryGivesTwoFullRefreshesAndNoChange)
{
    start();
    tick();
    const auto stateBefore = engine->playState;
    // Overwriting readout 2 shows whether the next tick rewrote every readout or only the time.
    window->readouts[2]->setText("scribbled");
    device.mode = 0; // what a failed query leaves
    tick();
    EXPECT_EQ(readout(202), "Unknown"); // a full refresh
    // The failed query is stored as the last mode.
    EXPECT_EQ(engine->lastMode, 0u);
    window->readouts[2]->setText("scribbled");
    // Going from 0 to stopped counts as a change of mode, so this tick refreshes everything again.
    device.mode = MCI_MODE_STOP;
    tick();
    EXPECT_EQ(readout(202), "Unknown");
    EXPECT_EQ(engine->playState, stateBefore);
    // With the mode unchanged only the time is refreshed.
    window->readouts[2]->setText("scribbled");
    // An unchanged mode refreshes only the time, so the scribble on readout 2 survives.
    tick();
    EXPECT_EQ(readout(202), "scribbled");
}

TEST_F(Polling, TheTimeAdvancesEverySecond)
{
    device.trackCount = 5;
    start();
    window->onCommand(kPlayButton);
    // The position packs track 1 at 0:41, shown as "00:41".
    device.position = packPosition(1, 0, 41, 0);
    tick();
    EXPECT_EQ(readout(206), "00:41");
    device.position = packPosition(1, 0, 42, 0);
    tick();
    EXPECT_EQ(readout(206), "00:42");
}

}
