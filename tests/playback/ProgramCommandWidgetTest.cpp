// The Program command: the question in programmed mode, the dialog's OK and Cancel, and how a
// program ends.
#include "PlayerFixture.h"

#include "platform/mci/Mci.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "playback/ProgramDialog.h"

using namespace mci;
using namespace platform;

namespace {

class ProgramCommandTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        // Twelve tracks, so available-list row r is track r + 1 and the normal order has 12
        // entries.
        device.trackCount = 12;
        start();
        takePlays();
    }
    // The P button; in the dialog the user adds these tracks and presses OK (or Cancel).
    void runProgram(std::vector<int> tracks, int button = IDOK)
    {
        setDialogScript([this, tracks, button](Dialog& dialog) {
            ++dialogRuns;
            for (int track : tracks) {
                dialog.listBox(ProgramDialog::kAvailableList)->setCurSel(track - 1);
                dialog.clickItem(ProgramDialog::kAddButton);
            }
            dialog.clickItem(button);
            return IDCANCEL;
        });
        window->onCommand(kProgramButton);
    }
    void answer(int button)
    {
        // Every message box is recorded into boxes and answered with `button`.
        setMessageBoxScript([this, button](const MessageBoxCall& call) {
            boxes.push_back(call);
            return button;
        });
    }
    int dialogRuns = 0;
};

TEST_F(ProgramCommandTest, OkPlaysTheProgramFromItsFirstEntry)
{
    // A position set before OK, to show that OK resets orderPos to the program's first entry.
    engine->orderPos = 6;
    runProgram({ 5, 9, 2 });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(engine->playMode, Programmed);
    EXPECT_EQ(engine->orderCount, 3);
    EXPECT_EQ(engine->orderPos, 1);
    EXPECT_EQ(playedTracks(), std::vector<std::uint32_t> { 5 });
    EXPECT_TRUE(visible(kPauseButton));
    // Readout 212 shows "[P]" once the player is in programmed mode.
    EXPECT_EQ(readout(212), "[P]");
}

TEST_F(ProgramCommandTest, CancelAndAnEmptyProgramChangeNothing)
{
    runProgram({ 5, 9 }, IDCANCEL);
    // OK with no entries is treated like Cancel, so the mode stays Normal, the order keeps all 12
    // tracks and Play stays visible.
    runProgram({});
    EXPECT_EQ(dialogRuns, 2);
    EXPECT_EQ(engine->playMode, Normal);
    EXPECT_EQ(engine->orderCount, 12);
    EXPECT_TRUE(playedTracks().empty());
    EXPECT_TRUE(visible(kPlayButton));
}

TEST_F(ProgramCommandTest, ARefusedPlayStillEntersProgrammedModeWithThePauseButton)
{
    // The device refuses the play, yet the mode still switches and the Pause button still shows,
    // even though the state stays Stopped.
    device.playError = MCIERR_NOT_AUDIO_TRACK;
    runProgram({ 4 });
    EXPECT_EQ(engine->playMode, Programmed);
    EXPECT_EQ(engine->playState, Stopped);
    EXPECT_TRUE(visible(kPauseButton));
}

TEST_F(ProgramCommandTest, FromAPauseTheProgramStartsAtTheBeginningOfItsFirstTrack)
{
    engine->playTrack(7);
    engine->stopPlay(false);
    takePlays();
    runProgram({ 3 });
    const auto plays = takePlays();
    ASSERT_EQ(plays.size(), 1u);
    // A single play with both MCI_FROM and MCI_TO starts track 3 at its start, with from equal to
    // 3, instead of resuming the stopped track 7.
    EXPECT_EQ(plays[0].from, 3u);
    EXPECT_EQ(plays[0].flags, MCI_NOTIFY | MCI_FROM | MCI_TO);
}

TEST_F(ProgramCommandTest, TheQuestionInProgrammedMode)
{
    struct Case {
        int button;
        int dialogRuns;
        PlayMode mode;
        int orderCount;
    };
    // Cancel keeps the 3-entry program and opens nothing. No opens nothing and returns to the
    // 12-track disc order. Yes opens the dialog, which trims the program to 2 entries.
    const Case cases[] {
        { IDCANCEL, 0, Programmed, 3 },
        { IDNO, 0, Normal, 12 },
        { IDYES, 1, Programmed, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // This starts in normal mode, so this runProgram asks no question and just sets up the
        // program 12, 4, 9.
        runProgram({ 12, 4, 9 });
        engine->orderPos = 3; // track 9 plays
        takePlays();
        boxes.clear();
        dialogRuns = 0;
        answer(c.button);
        // The dialog opens with the program; the user removes two entries and adds one.
        int opened = 0;
        // Removing row 0 twice leaves only track 9, and adding available row 0 appends track 1, so
        // Yes ends with two entries.
        setDialogScript([&](Dialog& dialog) {
            ++dialogRuns;
            ListBox* selected = dialog.listBox(ProgramDialog::kSelectedList);
            // Stays 0 when Cancel or No keeps the dialog from opening.
            opened = selected->ItemList::count();
            for (int i = 0; i < 2; ++i) {
                selected->setCurSel(0);
                dialog.clickItem(ProgramDialog::kRemoveButton);
            }
            dialog.listBox(ProgramDialog::kAvailableList)->setCurSel(0);
            dialog.clickItem(ProgramDialog::kAddButton);
            dialog.clickItem(IDOK);
            return IDCANCEL;
        });
        window->onCommand(kProgramButton);
        EXPECT_EQ(opened, c.dialogRuns ? 3 : 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text,
            "Edit current playlist? (\"No\" will return to sequential playback mode)");
        EXPECT_EQ(boxes[0].caption, "Quibrel");
        EXPECT_EQ(boxes[0].style, MB_YESNOCANCEL);
        EXPECT_EQ(boxes[0].owner, window->handle());
        EXPECT_EQ(dialogRuns, c.dialogRuns);
        EXPECT_EQ(engine->playMode, c.mode);
        EXPECT_EQ(engine->orderCount, c.orderCount);
        if (c.button == IDNO) {
            // Track 9 plays on; the disc's order goes on from position 3.
            EXPECT_TRUE(playedTracks().empty());
            EXPECT_EQ(engine->orderPos, 3);
            EXPECT_EQ(readout(212), "[N]");
            window->endOfTrack(MCI_NOTIFY_SUCCESSFUL);
            EXPECT_EQ(playedTracks(), std::vector<std::uint32_t> { 4 });
        }
        // Back in normal mode, the next case's runProgram opens its dialog straight away with no
        // question.
        answer(IDOK);
        engine->playMode = Normal;
    }
}

TEST_F(ProgramCommandTest, AProgramOnAShuffledPlayerAsksNothingAndReplacesTheOrder)
{
    // Shuffle first, so the Program command starts from a shuffled player, which gets no question.
    window->onCommand(kShuffleButton);
    takePlays();
    runProgram({ 8, 8 });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(engine->playMode, Programmed);
    // A program may hold the same track twice: 8, 8 gives two entries.
    EXPECT_EQ(engine->orderCount, 2);
    EXPECT_EQ(playedTracks(), std::vector<std::uint32_t> { 8 });
}

TEST_F(ProgramCommandTest, TheEndsOfAProgram)
{
    struct Case {
        const char* name;
        bool repeat;
        std::vector<int> steps; // 0: the track ends; otherwise a button
        // Tracks started after the first entry's track 5, which takePlays has already dropped.
        std::vector<std::uint32_t> played;
        PlayState state;
    };
    // After the program 5, 9, 2, two track ends play 9 and 2. The third end stops play and rewinds
    // to entry 1, or with repeat starts track 5 again. Next on the last entry plays nothing more
    // without repeat but leaves the state Playing. Previous on the first entry wraps to the last
    // entry, track 2, only with repeat.
    const Case cases[] {
        { "ends: stop", false, { 0, 0, 0 }, { 9, 2 }, Stopped },
        { "ends with repeat: entry 1", true, { 0, 0, 0 }, { 9, 2, 5 }, Playing },
        { "next on the last entry", false, { kNextButton, kNextButton, kNextButton }, { 9, 2 },
            Playing },
        { "next on the last entry with repeat", true, { kNextButton, kNextButton, kNextButton },
            { 9, 2, 5 }, Playing },
        { "previous on the first entry", false, { kPreviousButton }, {}, Playing },
        { "previous on the first entry with repeat", true, { kPreviousButton }, { 2 }, Playing },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine->repeatOn = c.repeat;
        // Normal mode keeps runProgram from asking the programmed-mode question in the cases after
        // the first.
        engine->playMode = Normal;
        runProgram({ 5, 9, 2 });
        takePlays();
        for (int step : c.steps) {
            if (step == 0)
                window->endOfTrack(MCI_NOTIFY_SUCCESSFUL);
            else
                window->onCommand(step);
        }
        EXPECT_EQ(playedTracks(), c.played);
        EXPECT_EQ(engine->playState, c.state);
        EXPECT_EQ(engine->playMode, Programmed);
        if (c.state == Stopped) {
            EXPECT_EQ(engine->orderPos, 1);
            EXPECT_TRUE(visible(kPlayButton));
        }
        // Stop between cases so that each case starts from a stopped player.
        window->onCommand(kStopButton);
    }
}

}
