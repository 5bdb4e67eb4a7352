// The press-and-hold buttons on the manual clock: the volume steps after the hold delay, the
// Ctrl+click jumps, and the seek shown in the time readout and landing where it showed.
#include "PlayerFixture.h"

#include "app/HoldButton.h"
#include "app/SeekButton.h"
#include "platform/mci/Mci.h"
#include "platform/ui/BitmapButton.h"
#include "resources/Resources.h"

#include <QTest>

using namespace mci;

namespace {

// SetUp shows the window and selects track 1. Tests drive the buttons with real mouse events and
// move time only through the fake clock.
class Hold : public PlayerFixture {
protected:
    void SetUp() override
    {
        // Volume is switched on in the profile, and track 1 gets the 3:05 length that bounds the
        // seek cases.
        writeFile("QBREL.INI", "[information]\nversion=600\n[noise]\nvolume=1\n");
        device.trackLengths[1] = packLength(3, 5, 0);
        start();
        window->show();
        engine->currentTrack = 1;
        // The calls made while starting are dropped, so the checks count only what a press and
        // release sent to the device.
        device.calls.clear();
    }
    // Button ids start at 100, so id 100 is slot 0 of the window's button array.
    QWidget* button(int id) const { return window->buttons[id - 100]; }
    void press(int id, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(button(id), Qt::LeftButton, keys, { 4, 4 });
    }
    void release(int id, QPoint at = { 4, 4 })
    {
        QTest::mouseRelease(button(id), Qt::LeftButton, {}, at);
    }
    // One tick is one repeat interval of the fake clock, so tick(n) fires the repeat timer n
    // times.
    void tick(int ticks = 1) { clock.advance(ticks * kHoldRepeatIntervalMs); }
    std::vector<MciCall> callsOf(std::uint32_t command)
    {
        std::vector<MciCall> found;
        for (const auto& call : device.calls)
            if (call.command == command)
                found.push_back(call);
        return found;
    }
    // Tells whether the window's poll timer is running. A held seek button stops it, and the
    // release starts it again.
    bool polling() { return clock.isRunning(window.get(), kPollTimer); }
};

TEST_F(Hold, VolumeStepsAfterTheDelay)
{
    struct Case {
        const char* name;
        int button;
        int from;
        int ticks;
        std::vector<int> levels; // after each tick
        // The release applies the click's own single step, capped at the range ends, after
        // whatever the hold did.
        int afterRelease; // the click adds its own step
    };
    // The first three ticks are the hold delay; each later tick is one step. From 9 going down: 9,
    // 9, 9, 8, 7, then the click takes it to 6. From 14 going up, the cap holds it at 16. Released
    // before the fourth tick, only the click counts, so 10 becomes 11.
    const Case cases[] {
        { "raise from 14", kVolumeUpButton, 14, 6, { 14, 14, 14, 15, 16, 16 }, 16 },
        { "lower at 0", kVolumeDownButton, 0, 5, { 0, 0, 0, 0, 0 }, 0 },
        { "lower from 9", kVolumeDownButton, 9, 5, { 9, 9, 9, 8, 7 }, 6 },
        { "released before the fourth tick", kVolumeUpButton, 10, 3, { 10, 10, 10 }, 11 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine->volumeLevel = static_cast<std::uint16_t>(c.from);
        press(c.button);
        std::vector<int> levels;
        for (int i = 0; i < c.ticks; ++i) {
            tick();
            levels.push_back(engine->volumeLevel);
        }
        EXPECT_EQ(levels, c.levels);
        release(c.button);
        EXPECT_EQ(engine->volumeLevel, c.afterRelease);
        // After the release the button's held time is back at 0, so the next press starts with the
        // full delay again.
        EXPECT_EQ(static_cast<HoldButton*>(button(c.button))->heldTime, 0);
        tick(5);
        EXPECT_EQ(engine->volumeLevel, c.afterRelease); // the repeat timer stopped
    }
}

TEST_F(Hold, CtrlClickJumpsToSilenceOrFullVolume)
{
    engine->volumeLevel = 7;
    press(kVolumeUpButton, Qt::ControlModifier);
    EXPECT_EQ(engine->volumeLevel, 16);
    release(kVolumeUpButton);
    press(kVolumeDownButton, Qt::ControlModifier);
    EXPECT_EQ(engine->volumeLevel, 0);
    release(kVolumeDownButton);
    EXPECT_EQ(engine->volumeLevel, 0);
    // With Shift as well it is a plain press.
    engine->volumeLevel = 7;
    press(kVolumeUpButton, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(engine->volumeLevel, 7);
    release(kVolumeUpButton);
    EXPECT_EQ(engine->volumeLevel, 8);
}

TEST_F(Hold, SeekShowsTwoSecondsPerTickWithinTheTrack)
{
    struct Case {
        const char* name;
        int button;
        std::uint32_t position;
        int ticks;
        std::vector<QString> shown; // at the press, then after each tick
    };
    // The press itself shows one two-second step, and each tick adds another, clamped to 0 and the
    // track's length. For example, 0:57 forward shows 00:59, then 01:01 and 01:03, and 3:04 of a
    // 3:05 track stays at 03:05.
    const Case cases[] {
        { "back at 0:01", kRewindButton, packPosition(1, 0, 1, 0), 1, { "00:00", "00:00" } },
        { "forward at 3:04 of 3:05", kForwardButton, packPosition(1, 3, 4, 0), 2,
            { "03:05", "03:05", "03:05" } },
        { "forward across a minute", kForwardButton, packPosition(1, 0, 57, 0), 2,
            { "00:59", "01:01", "01:03" } },
        { "back from 2:10", kRewindButton, packPosition(1, 2, 10, 0), 2,
            { "02:08", "02:06", "02:04" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device.position = c.position;
        press(c.button);
        std::vector<QString> shown { readout(kTimeReadout) };
        for (int i = 0; i < c.ticks; ++i) {
            tick();
            shown.push_back(readout(kTimeReadout));
        }
        EXPECT_EQ(shown, c.shown);
        release(c.button);
    }
}

TEST_F(Hold, SeekWhilePlayingPlaysOnFromTheShownPlace)
{
    engine->playState = Playing;
    device.position = packPosition(1, 2, 0, 0);
    press(kForwardButton);
    // While the button is held, playback is stopped and polling is paused, so the readout shows
    // only the seek.
    EXPECT_FALSE(polling());
    EXPECT_EQ(callsOf(MCI_STOP).size(), 1u);
    EXPECT_TRUE(callsOf(MCI_PLAY).empty());
    tick(4);
    // The press shows 2:02, and four more steps of two seconds make 2:10.
    EXPECT_EQ(readout(kTimeReadout), "02:10");
    device.calls.clear();
    release(kForwardButton);

    const auto seeks = callsOf(MCI_SEEK);
    ASSERT_EQ(seeks.size(), 1u);
    // The release makes one waiting seek to exactly the time shown. Play then follows only because
    // the player had been playing.
    EXPECT_EQ(seeks[0].flags, MCI_TO | MCI_WAIT);
    EXPECT_EQ(seeks[0].to, packPosition(1, 2, 10, 0));
    const auto plays = callsOf(MCI_PLAY);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FALSE(plays[0].flags & MCI_FROM); // resumes where the seek left the device
    EXPECT_EQ(plays[0].to, 2u);
    EXPECT_EQ(engine->playState, Playing);
    EXPECT_TRUE(polling());
    tick(3);
    EXPECT_EQ(readout(kTimeReadout), "02:10"); // the seek timer stopped
}

TEST_F(Hold, SeekWhileStoppedWaitsPausedThere)
{
    engine->playState = Stopped;
    device.position = packPosition(1, 0, 30, 0);
    press(kRewindButton);
    // A seek from Stopped leaves the player Paused at the place shown, and no play command is
    // sent.
    EXPECT_EQ(engine->playState, Paused);
    tick(2);
    release(kRewindButton);
    ASSERT_EQ(callsOf(MCI_SEEK).size(), 1u);
    // The press shows 0:28, and two ticks back make 0:24.
    EXPECT_EQ(callsOf(MCI_SEEK)[0].to, packPosition(1, 0, 24, 0));
    EXPECT_TRUE(callsOf(MCI_PLAY).empty());
    EXPECT_EQ(engine->playState, Paused);
    EXPECT_TRUE(polling());
}

TEST_F(Hold, ReleaseOutsideTheSeekButtonEndsTheSeek)
{
    device.position = packPosition(1, 1, 0, 0);
    press(kForwardButton);
    // Holding a seek button does not give it the pressed face.
    EXPECT_FALSE(button(kForwardButton)->property("down").toBool()); // keeps its normal face
    QTest::mouseMove(button(kForwardButton), { 200, 90 });
    release(kForwardButton, { 200, 90 });
    EXPECT_TRUE(polling());
    EXPECT_EQ(callsOf(MCI_SEEK).size(), 1u);
    tick(3);
    // The release ended the seek timer, so later ticks no longer move the readout past the press's
    // 1:02.
    EXPECT_EQ(readout(kTimeReadout), "01:02");
}

TEST_F(Hold, SeekWithoutAnswersStaysAtTheStart)
{
    engine->deviceId = 999; // no such device: every status request fails
    press(kForwardButton);
    auto* seek = static_cast<SeekButton*>(button(kForwardButton));
    // With no answers the track length is 0, so the clamp keeps both the track and seek seconds at
    // the start, even after the forward step.
    EXPECT_EQ(seek->trackSeconds, 0);
    EXPECT_EQ(seek->seekSeconds, 0);
    EXPECT_EQ(readout(kTimeReadout), "00:00");
    release(kForwardButton);
}

// A click on a seek button leaves the focus where it was, and the button its normal face.
TEST_F(Hold, SeekButtonsNeverTakeTheFocus)
{
    // The focus is set on Play first, so it can be checked after each seek click that the focus
    // stayed there.
    button(kPlayButton)->setFocus();
    for (int id : { kRewindButton, kForwardButton }) {
        press(id);
        EXPECT_EQ(static_cast<platform::BitmapButton*>(button(id))->currentFace(),
            resourceBitmap(1000 + id))
            << id;
        release(id);
        EXPECT_EQ(window->focusWidget(), button(kPlayButton)) << id;
    }
}

}
