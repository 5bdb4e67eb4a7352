// The transport commands and the end of a track, by mode and repeat.
#include "PlayerFixture.h"

#include "engine/Random.h"
#include "platform/mci/Mci.h"
#include "platform/ui/BitmapButton.h"

#include <QApplication>
#include <QTest>
#include <algorithm>

using namespace mci;

namespace {

// Each test starts with a 12-track disc loaded. The plays recorded so far are then taken and
// dropped, so playedTracks() and takePlays() report only what the test body itself triggers.
class Transport : public PlayerFixture {
protected:
    void SetUp() override
    {
        // The count has to match normalOrder, which writes positions 1 to 12, and the start
        // positions used in the case tables.
        device.trackCount = 12;
        start();
        // Start-up may already record play requests. Taking them here keeps them out of every
        // later expectation.
        takePlays();
    }
    // Clearing the draw script keeps one test's zero draws from shaping the shuffles of the next
    // test.
    void TearDown() override { setRandomDraws({}); }

    // Scripted shuffles: every draw is 0, so n tracks shuffle to 2, 3, ..., n, 1.
    void drawZeros()
    {
        setRandomDraws([](int) { return 0; });
    }
    // Sets the engine to look as if playOrder entry orderPos were playing, without sending any
    // command to the device. Positions are 1-based like normalOrder, and the byte cast means they
    // must stay below 256.
    void playing(int orderPos)
    {
        engine->orderPos = static_cast<std::uint8_t>(orderPos);
        // currentTrack is read through the order, so call normalOrder or program() first or the
        // track will be stale.
        engine->currentTrack = engine->playOrder[orderPos];
        engine->playState = Playing;
    }
    // Index 0 is never written, so track k sits at position k. Case loops call this at the top of
    // each row so one row's program or shuffle cannot carry into the next.
    void normalOrder()
    {
        for (int k = 1; k <= 12; ++k)
            engine->playOrder[k] = static_cast<std::uint8_t>(k);
        engine->orderCount = 12;
    }
};

// At position 12 without repeat, a track end has nowhere to go. The player stops, rewinds to the
// first entry (sending a seek to the device), swaps Pause back to Play and shows "Stopped" in
// readout 210.
TEST_F(Transport, LastTrackEndsWithStopAndRewindWithoutRepeat)
{
    playing(12);
    // Pause is shown first so the test can prove the end of the track swaps it back.
    window->showPauseButton();
    window->endOfTrack(MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(engine->playState, Stopped);
    EXPECT_EQ(engine->orderPos, 1);
    EXPECT_EQ(engine->currentTrack, 1);
    EXPECT_TRUE(visible(kPlayButton));
    EXPECT_FALSE(visible(kPauseButton));
    EXPECT_TRUE(std::any_of(device.calls.begin(), device.calls.end(),
        [](const MciCall& call) { return call.command == MCI_SEEK; }));
    EXPECT_EQ(readout(210), "Stopped");
}

// Each row sets repeat and mode, rebuilds the order, plays from startPos and delivers `ends`
// successful notices. For program 5 9 2 from position 1 with three ends, the notices play 9 and 2,
// and the third plays 5 only with repeat. Shuffled at 12 with repeat draws a new order 2, 3, ...,
// 12, 1 and plays 2.
TEST_F(Transport, EndOfTrackFollowsTheOrderByModeAndRepeat)
{
    struct Case {
        const char* name;
        PlayMode mode;
        bool repeat;
        // Read only when mode is Programmed; the other rows leave it empty.
        std::vector<int> program; // for the programmed mode
        int startPos;
        int ends;
        std::vector<std::uint32_t> expected;
    };
    const Case cases[] {
        { "normal, next track", Normal, false, {}, 4, 1, { 5 } },
        { "normal, repeat wraps", Normal, true, {}, 12, 1, { 1 } },
        { "programmed 5 9 2", Programmed, false, { 5, 9, 2 }, 1, 3, { 9, 2 } },
        { "programmed 5 9 2 with repeat", Programmed, true, { 5, 9, 2 }, 1, 3, { 9, 2, 5 } },
        { "shuffled with repeat: a new order", Shuffled, true, {}, 12, 1, { 2 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine->repeatOn = c.repeat;
        engine->playMode = c.mode;
        normalOrder();
        if (c.mode == Programmed)
            program(c.program);
        // Zero draws are installed for every row, but only the shuffled row consumes them.
        drawZeros();
        playing(c.startPos);
        for (int i = 0; i < c.ends; ++i)
            window->endOfTrack(MCI_NOTIFY_SUCCESSFUL);
        EXPECT_EQ(playedTracks(), c.expected);
    }
}

// Superseded, aborted and failed notices request no play and keep both position and state. Only
// MCI_NOTIFY_SUCCESSFUL advances the order.
TEST_F(Transport, OtherNoticesOnlyRefresh)
{
    playing(3);
    for (std::uintptr_t code : { MCI_NOTIFY_SUPERSEDED, MCI_NOTIFY_ABORTED, MCI_NOTIFY_FAILURE })
        window->endOfTrack(code);
    EXPECT_TRUE(playedTracks().empty());
    EXPECT_EQ(engine->orderPos, 3);
    EXPECT_EQ(engine->playState, Playing);
}

// Without repeat, Next on entry 12 and Previous on entry 1 do nothing. With repeat they wrap to 1
// and 12. In shuffled mode Previous at the first entry instead shuffles anew: the zero-draw order
// 2, ..., 12, 1 gives 2, its first entry, not 1, its last.
TEST_F(Transport, NextAndPreviousAtTheEnds)
{
    struct Case {
        const char* name;
        PlayMode mode;
        bool repeat;
        int orderPos;
        int button;
        std::vector<std::uint32_t> expected;
    };
    const Case cases[] {
        { "next on the last entry", Normal, false, 12, kNextButton, {} },
        { "previous on the first entry", Normal, false, 1, kPreviousButton, {} },
        { "next on the last entry, repeat", Normal, true, 12, kNextButton, { 1 } },
        { "previous on the first entry, repeat", Normal, true, 1, kPreviousButton, { 12 } },
        { "previous on the first shuffled entry, repeat", Shuffled, true, 1, kPreviousButton,
            { 2 } },
        { "next in the middle", Normal, false, 6, kNextButton, { 7 } },
        { "previous in the middle", Normal, false, 6, kPreviousButton, { 5 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        normalOrder();
        engine->playMode = c.mode;
        engine->repeatOn = c.repeat;
        drawZeros();
        playing(c.orderPos);
        window->onCommand(c.button);
        EXPECT_EQ(playedTracks(), c.expected);
        // Only the rows that request nothing pin the position, because in every other row it
        // moves.
        if (c.expected.empty()) {
            EXPECT_EQ(engine->orderPos, c.orderPos);
        }
    }
}

// Play after Pause carries MCI_TO without MCI_FROM, so the device resumes from where it halted.
// Next while paused sends a full from-to play starting at the next track, 5 after 4.
TEST_F(Transport, PausedPlayerResumesWithPlayButRestartsWithNext)
{
    playing(4);
    window->onCommand(kPauseButton);
    EXPECT_EQ(engine->playState, Paused);
    EXPECT_TRUE(visible(kPlayButton));
    window->onCommand(kPlayButton);
    // takePlays empties the record, so the second count covers only what Pause and Next add.
    auto plays = takePlays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].flags, MCI_NOTIFY | MCI_TO); // resumes where it stopped
    EXPECT_TRUE(visible(kPauseButton));

    window->onCommand(kPauseButton);
    window->onCommand(kNextButton);
    plays = takePlays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].flags, MCI_NOTIFY | MCI_FROM | MCI_TO);
    EXPECT_EQ(plays[0].from, 5u);
}

// Stop rewinds to entry 1. Play from the stopped state in shuffled mode then builds a fresh order
// rather than reusing the old entry 1, so the zero draws make it track 2.
TEST_F(Transport, StopRewindsAndPlayFromStoppedInShuffledModeShufflesAnew)
{
    playing(7);
    window->onCommand(kStopButton);
    EXPECT_EQ(engine->playState, Stopped);
    EXPECT_EQ(engine->orderPos, 1);
    engine->playMode = Shuffled;
    drawZeros();
    window->onCommand(kPlayButton);
    EXPECT_EQ(playedTracks(), std::vector<std::uint32_t> { 2 });
}

// A play the device refuses with MCIERR_NOT_AUDIO_TRACK leaves Play showing and the state Stopped,
// and raises exactly one message box with caption "262".
TEST_F(Transport, ARefusedPlayLeavesThePlayButton)
{
    device.playError = MCIERR_NOT_AUDIO_TRACK;
    window->onCommand(kPlayButton);
    EXPECT_TRUE(visible(kPlayButton));
    EXPECT_EQ(engine->playState, Stopped);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "262");
    // Next shows the Pause button regardless.
    window->onCommand(kNextButton);
    // The device's playError is still set here, yet Next shows Pause anyway.
    EXPECT_TRUE(visible(kPauseButton));
}

// Turning shuffle on starts the new order's first entry (2 with zero draws) and shows "[S]" in
// readout 212. Turning it off puts the position at the current track's number in the normal order,
// so with track 7 current the next end plays 8.
TEST_F(Transport, ShuffleOnStartsPlayingAndOffFollowsTheCurrentTrack)
{
    drawZeros();
    window->onCommand(kShuffleButton);
    EXPECT_EQ(engine->playMode, Shuffled);
    EXPECT_EQ(playedTracks(), std::vector<std::uint32_t> { 2 });
    EXPECT_TRUE(visible(kPauseButton));
    EXPECT_EQ(readout(212), "[S]");

    // The current track is set directly, away from what the shuffled position holds, to show that
    // shuffle-off follows the track and not the old position.
    engine->currentTrack = 7;
    window->onCommand(kShuffleButton);
    EXPECT_EQ(engine->playMode, Normal);
    EXPECT_EQ(engine->orderPos, 7);
    EXPECT_EQ(engine->playState, Playing);
    window->endOfTrack(MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(playedTracks(), std::vector<std::uint32_t> { 8 });
}

// Unlike shuffle-off while playing, shuffle-off while paused does not keep the position: it stops,
// rewinds to entry 1 and shows Play.
TEST_F(Transport, ShuffleOffWhilePausedStopsAndRewinds)
{
    drawZeros();
    window->onCommand(kShuffleButton);
    window->onCommand(kPauseButton);
    window->onCommand(kShuffleButton);
    EXPECT_EQ(engine->playState, Stopped);
    EXPECT_EQ(engine->orderPos, 1);
    EXPECT_TRUE(visible(kPlayButton));
}

// Whatever track the pause holds, later or earlier than the new order's first entry, turning
// shuffle on starts that entry from its beginning.
TEST_F(Transport, ShuffleOnWhilePausedStartsTheNewFirstEntryFromItsStart)
{
    // From pause, turning shuffle on always plays with MCI_FROM from 2 to 3, which covers track 2
    // alone. No message box may appear for either paused track.
    for (int pausedTrack : { 4, 1 }) {
        SCOPED_TRACE(pausedTrack);
        engine->playMode = Normal;
        normalOrder();
        playing(pausedTrack);
        window->onCommand(kPauseButton);
        // Drops whatever the pause recorded, so only the shuffle's play is counted.
        takePlays();
        drawZeros(); // the new order starts with track 2
        window->onCommand(kShuffleButton);
        const auto plays = takePlays();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].flags & MCI_FROM, MCI_FROM);
        EXPECT_EQ(plays[0].from, 2u);
        EXPECT_EQ(plays[0].to, 3u);
        EXPECT_EQ(engine->orderPos, 1);
        EXPECT_EQ(engine->playState, Playing);
        EXPECT_TRUE(visible(kPauseButton));
        EXPECT_TRUE(boxes.empty());
    }
}

// The one of Play and Pause that replaces the other takes its focus, so that Space goes on
// toggling; no other button shows the focus face.
TEST_F(Transport, FocusPassesBetweenPlayAndPause)
{
    // Keyboard focus and QTest key clicks only reach widgets in the active window, so the window
    // must be shown and activated before any key is sent.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // buttons is indexed from kButtonIdBase, so a command id minus the base gives its widget.
    auto button = [this](int id) { return window->buttons[id - kButtonIdBase]; };
    button(kPlayButton)->setFocus();

    // The key goes to whichever widget has focus, so the second Space toggles only if focus moved
    // from Play to Pause.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(engine->playState, Playing);
    EXPECT_EQ(QApplication::focusWidget(), button(kPauseButton));
    EXPECT_FALSE(button(kStopButton)->hasFocus());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(engine->playState, Paused);
    EXPECT_EQ(QApplication::focusWidget(), button(kPlayButton));

    // A mouse click must hand focus over the same way a key press does.
    QTest::mouseClick(button(kPlayButton), Qt::LeftButton);
    EXPECT_EQ(engine->playState, Playing);
    EXPECT_EQ(QApplication::focusWidget(), button(kPauseButton));
}

// Readout 213 shows "[R]" while repeat is on and is empty when it is off.
TEST_F(Transport, RepeatTogglesItsIndicator)
{
    window->onCommand(kRepeatButton);
    EXPECT_TRUE(engine->repeatOn);
    EXPECT_EQ(readout(213), "[R]");
    window->onCommand(kRepeatButton);
    EXPECT_EQ(readout(213), "");
}

// The first Eject opens the door, marks the disc removed, enters NoDisc, disables Play and starts
// the poll timer. The second closes the door and rereads the disc, which brings back 12 tracks,
// Play and the "Stopped" text.
TEST_F(Transport, EjectOpensTheDoorThenClosesItAndReadsTheDisc)
{
    window->onCommand(kEjectButton);
    EXPECT_TRUE(device.doorOpen);
    EXPECT_TRUE(engine->discRemoved);
    EXPECT_EQ(engine->playState, NoDisc);
    EXPECT_EQ(readout(210), "No Disc");
    EXPECT_FALSE(enabled(kPlayButton));
    EXPECT_TRUE(clock.isRunning(window.get(), kPollTimer));

    window->onCommand(kEjectButton);
    EXPECT_FALSE(device.doorOpen);
    EXPECT_FALSE(engine->discRemoved);
    EXPECT_TRUE(engine->mediaPresent);
    EXPECT_EQ(engine->trackCount, 12);
    EXPECT_TRUE(enabled(kPlayButton));
    EXPECT_EQ(readout(202), "Unknown");
    EXPECT_EQ(readout(210), "Stopped");
}

}
