// What the main window shows: the three time modes, the volume bar to the pixel, the
// minimised icon and caption.
#include "FakeAuxOutput.h"
#include "PlayerFixture.h"

#include "platform/audio/Aux.h"
#include "platform/mci/Mci.h"

#include <QPainter>

using namespace mci;

namespace {

// The device reports 12 tracks. The helpers set a position and length, then read back the four
// readouts for a time mode.
class Display : public PlayerFixture {
protected:
    void SetUp() override
    {
        device.trackCount = 12;
        start();
    }
    // Track 4 of 12 at 3:07, 5:30 long.
    void atTrackFour()
    {
        device.position = packPosition(4, 3, 7, 0);
        device.trackLengths[4] = packLength(5, 30, 0);
    }
    std::array<QString, 4> shown(int mode)
    {
        window->timeMode = static_cast<std::uint8_t>(mode);
        // Passing true refreshes every readout, not only the time.
        window->refreshReadouts(true);
        return { readout(205), readout(206), readout(207), readout(208) };
    }
};

TEST_F(Display, TheThreeTimeModes)
{
    atTrackFour();
    // Mode 1 shows position and track. In mode 2, 5:30 − 3:07 leaves 2:23 and 12 − 4 leaves 8
    // tracks. Mode 3 shows the track's length and the disc's track count.
    EXPECT_EQ(shown(1), (std::array<QString, 4> { "Position:", "03:07", "Track:", "04" }));
    EXPECT_EQ(shown(2), (std::array<QString, 4> { "Remain:", "02:23", "Remain:", "08" }));
    EXPECT_EQ(shown(3), (std::array<QString, 4> { "Length:", "05:30", "Tracks:", "12" }));
}

TEST_F(Display, LongTracksAndOverrunPositions)
{
    device.position = packPosition(2, 5, 40, 0);
    device.trackLengths[2] = packLength(62, 5, 0);
    EXPECT_EQ(shown(3)[1], "62:05");
    device.trackLengths[2] = packLength(123, 4, 0);
    // The minutes are not cut at two digits: 123 minutes shows three.
    EXPECT_EQ(shown(3)[1], "123:04");
    // A position past the track's end shows its minus sign without a leading zero.
    device.trackLengths[2] = packLength(5, 30, 0);
    // In mode 2, a position of 5:40 in a 5:30 track gives 5:30 − 5:40 = −10 seconds.
    EXPECT_EQ(shown(2)[1], "00:-10");
}

TEST_F(Display, WithoutTimeUpdatesOnlyTheTime)
{
    atTrackFour();
    window->refreshReadouts(true);
    device.position = packPosition(5, 0, 1, 0);
    // Passing false leaves the track readout at 04 even though the device is now on track 5.
    window->refreshReadouts(false);
    EXPECT_EQ(readout(206), "00:01");
    EXPECT_EQ(readout(208), "04");
}

TEST_F(Display, VolumeBarPixels)
{
    const auto& bar = window->barRect;
    // The 16 bars share the width left after 12 pixels of margin. Each one is sampled at its left
    // edge, 6 pixels in.
    const int step = (bar.right - bar.left - 12) / 16;
    auto paint = [&](int level) {
        engine->volumeLevel = static_cast<std::uint16_t>(level);
        QImage image(window->client()->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        window->paintVolumeBar(painter);
        return image;
    };
    // Bar i stands on a base line 4 pixels above the bottom, i + 4 pixels tall.
    auto barColour = [&](const QImage& image, int i, int dy) {
        return image.pixelColor(bar.left + 6 + i * step, bar.bottom - 5 - dy);
    };
    const QImage none = paint(0);
    EXPECT_EQ(barColour(none, 1, 0), QColor(Qt::black));
    EXPECT_EQ(none.pixelColor(bar.left, bar.top), QColor(Qt::black));
    // The top-left corner is painted but the top-right pixel stays white, so the painted area ends
    // before bar.right.
    EXPECT_EQ(none.pixelColor(bar.right, bar.top), QColor(Qt::white));

    const QImage one = paint(1);
    EXPECT_EQ(barColour(one, 1, 0), QColor(0, 0, 127));
    // Bar 1 at level 1 is 1 + 4 = 5 pixels tall: dy 0 to 4 are coloured and dy 5 is background.
    EXPECT_EQ(barColour(one, 1, 4), QColor(0, 0, 127)); // 5 pixels tall
    EXPECT_EQ(barColour(one, 1, 5), QColor(Qt::black));
    EXPECT_EQ(barColour(one, 2, 0), QColor(Qt::black));

    const QImage five = paint(5);
    EXPECT_EQ(barColour(five, 4, 0), QColor(0, 0, 127));
    // Bars 1 to 4 are dark blue and bar 5 is brighter. At full level, bar 9 is full blue and bar
    // 16 is red and 20 pixels tall.
    EXPECT_EQ(barColour(five, 5, 0), QColor(0, 0, 191));
    EXPECT_EQ(barColour(five, 5, 8), QColor(0, 0, 191));
    EXPECT_EQ(barColour(five, 5, 9), QColor(Qt::black));

    const QImage full = paint(16);
    EXPECT_EQ(barColour(full, 9, 0), QColor(0, 0, 255));
    EXPECT_EQ(barColour(full, 16, 0), QColor(255, 0, 0));
    EXPECT_EQ(barColour(full, 16, 19), QColor(255, 0, 0));
    EXPECT_EQ(barColour(full, 16, 20), QColor(Qt::black));
    // Half a step wide.
    EXPECT_EQ(
        full.pixelColor(bar.left + 6 + 16 * step + step / 2, bar.bottom - 5), QColor(Qt::black));
}

TEST_F(Display, MinimisedPlayerAnimatesItsIconAndShowsTheTrackTitle)
{
    engine->animatedIcons = true;
    engine->mediaPresent = true;
    engine->currentTrack = 2;
    engine->playState = Playing;
    window->loadIcons();
    window->show();
    window->showMinimized();
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        window->refreshReadouts(false);
        frames.push_back(engine->iconFrame);
    }
    // Each refresh while playing and minimised moves to the next frame and wraps after frame 3.
    // The caption shows the track instead of the name.
    EXPECT_EQ(frames, (std::vector<int> { 1, 2, 3, 0, 1 }));
    EXPECT_EQ(window->caption(), "Track 2");

    engine->playState = Paused;
    window->refreshReadouts(false);
    // Once paused, a refresh no longer advances the frame past 1.
    EXPECT_EQ(engine->iconFrame, 1);
}

TEST_F(Display, IconGroupsOutsideTheTableFallBackToTheFirst)
{
    for (int group : { 2, 9, 255 }) {
        engine->iconGroup = static_cast<std::uint8_t>(group);
        engine->animatedIcons = true;
        // The frame is preset past what a small group may hold, so loadIcons must bring it back
        // within the loaded frames.
        engine->iconFrame = 3;
        window->loadIcons();
        EXPECT_LE(engine->iconFrame, engine->iconLastFrame) << group;
        for (int i = 0; i <= engine->iconLastFrame; ++i)
            EXPECT_FALSE(window->iconFrames[i].isNull()) << group;
    }
}

TEST_F(Display, NoDiscShowsEmptyReadouts)
{
    // Without a disc the time and track readouts show zeros, the other readouts show placeholders,
    // and the caption shows the bare name.
    window->enterNoDiscState();
    EXPECT_EQ(readout(206), "00:00");
    EXPECT_EQ(readout(208), "00");
    EXPECT_EQ(readout(210), "No Disc");
    EXPECT_EQ(readout(212), "[N]");
    EXPECT_EQ(readout(202), "");
    EXPECT_EQ(readout(213), "");
    EXPECT_EQ(window->caption(), "Quibrel");
}

// The single output writes its level into the fixture's fields, so each test can read what the
// player set and could make the output fail through fails.
class Volume : public Display {
protected:
    void SetUp() override
    {
        std::vector<std::unique_ptr<audio::AuxOutput>> outputs;
        outputs.push_back(std::make_unique<SharedLevelAuxOutput>(&level, &fails));
        audio::installAuxOutputs(std::move(outputs));
        Display::SetUp();
        engine->audioChannel = 0;
        engine->volumeEnabled = true;
    }
    void TearDown() override { audio::installAuxOutputs({}); }
    std::uint32_t level = 0;
    bool fails = false;
};

TEST_F(Volume, ButtonsStepWithinTheRange)
{
    window->refreshVolumeControls();
    EXPECT_TRUE(enabled(kVolumeUpButton));
    engine->setVolume(0);
    window->onCommand(kVolumeDownButton);
    EXPECT_EQ(engine->volumeLevel, 0);
    window->onCommand(kVolumeUpButton);
    EXPECT_EQ(engine->volumeLevel, 1);
    // Step 1 writes 0x10001000 to the output.
    EXPECT_EQ(level, 0x10001000u);
    engine->setVolume(16);
    level = 0;
    window->onCommand(kVolumeUpButton);
    EXPECT_EQ(engine->volumeLevel, 16);
    // At 16 the up button does not move the step, yet the level is written again, so it is not
    // skipped.
    EXPECT_EQ(level, 0xFFFFFFFFu); // set again at the top

    engine->volumeEnabled = false;
    window->refreshVolumeControls();
    EXPECT_FALSE(enabled(kVolumeUpButton));
    // Disabling volume greys the buttons but leaves the step where it was.
    EXPECT_EQ(engine->volumeLevel, 16);
}

}

namespace {

// Whoever changes the window's state (the window manager, a remote Raise), not only the system
// menu, sets the caption.
TEST_F(Display, TheCaptionFollowsEveryChangeOfTheWindowsState)
{
    engine->mediaPresent = true;
    engine->currentTrack = 2;
    window->show();
    const struct {
        Qt::WindowStates state;
        const char* caption;
    } steps[] { { Qt::WindowMinimized, "Track 2" }, { Qt::WindowNoState, "Quibrel" },
        { Qt::WindowMinimized, "Track 2" }, { Qt::WindowActive, "Quibrel" } };
    for (const auto& step : steps) {
        window->setWindowState(step.state);
        EXPECT_EQ(window->caption(), step.caption) << int(step.state);
    }
}

// A click can reach Play before the window manager has made the window active, when the
// application has no focus widget yet: the swapped button still takes the window's focus.
TEST_F(Display, PlayAndPauseHandTheWindowsFocusOnAlsoBeforeActivation)
{
    // The window has not been activated yet, which is the case this test covers.
    ASSERT_FALSE(window->isActiveWindow());
    window->control(kPlayButton)->setFocus();
    window->showPauseButton();
    // Swapping in Pause moves the focus to it, and swapping back returns the focus to Play.
    EXPECT_EQ(window->focusWidget(), window->control(kPauseButton));
    window->showPlayButton();
    EXPECT_EQ(window->focusWidget(), window->control(kPlayButton));
}

}
