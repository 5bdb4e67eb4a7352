// Jumping to an entry of the play order: the rows by mode, the play from the picked entry, and
// the order going on from there.
#include "PlayerFixture.h"

#include "engine/Random.h"
#include "platform/mci/Mci.h"
#include "playback/JumpCommand.h"

using namespace mci;
using namespace platform;

namespace {

using Rows = std::vector<std::string>;

class JumpCommandTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        // Twelve tracks give the normal order twelve rows, so row 12 in
        // CancelOrNoPickChangesNothing is one past the last row.
        device.trackCount = 12;
        start();
        // Drops the plays made by start(), so playedTracks() in each test sees only the plays that
        // the test itself caused.
        takePlays();
    }
    // Clears the fixed random draws that RowsByMode installs, so the shuffled order does not carry
    // into later tests.
    void TearDown() override { setRandomDraws({}); }
    // A dialog in which the user picks a row (or none) and presses OK, or presses Cancel.
    void jump(int row, int result = IDOK)
    {
        // The lambda stands in for the dialog. On OK it asks playRow for the row, and if playRow
        // refuses the row (for example -1, or a row past the order), the lambda reports IDCANCEL,
        // the same result as a cancelled dialog.
        JumpCommand(*window).run([this, row, result](PlayerWindow&) {
            ++dialogRuns;
            if (result == IDOK && !JumpCommand::playRow(*engine, row))
                return IDCANCEL;
            return result;
        });
    }
    // Counts how often the command ran its dialog; it stays 0 when the command returns before
    // showing one.
    int dialogRuns = 0;
};

TEST_F(JumpCommandTest, RowsByMode)
{
    Rows rows = JumpCommand::rows(*engine);
    ASSERT_EQ(rows.size(), 12u);
    // In normal mode a row is the two-digit position and the title, with no track number in
    // parentheses.
    EXPECT_EQ(rows.front(), "01 Track 1");
    EXPECT_EQ(rows.back(), "12 Track 12");

    program({ 9, 9, 2 });
    // In programmed mode each row shows its position, then the track in parentheses, and a
    // repeated track keeps one row per entry.
    EXPECT_EQ(JumpCommand::rows(*engine),
        (Rows { "01 (09) Track 9", "02 (09) Track 9", "03 (02) Track 2" }));

    // With every draw 0, shuffleOrder yields an order that starts at track 2 and ends at track 1,
    // which the last two checks pin down.
    setRandomDraws([](int) { return 0; });
    engine->shuffleOrder();
    engine->playMode = Shuffled;
    rows = JumpCommand::rows(*engine);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], "01 (02) Track 2");
    EXPECT_EQ(rows[11], "12 (01) Track 1");
}

TEST_F(JumpCommandTest, TheSecondEntryOfAProgramPlaysAndTheProgramGoesOnFromIt)
{
    program({ 9, 9, 2 });
    // Row 1 is the second entry counting from 0, while orderPos counts from 1, so it becomes 2.
    // Track 9 plays, then track 2, and after the last entry play stops.
    jump(1);
    EXPECT_EQ(engine->orderPos, 2);
    EXPECT_EQ(playedTracks(), std::vector<std::uint32_t> { 9 });
    EXPECT_TRUE(visible(kPauseButton));
    EXPECT_EQ(readout(210), "Playing");
    EXPECT_EQ(engine->playMode, Programmed);
    window->endOfTrack(MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(playedTracks(), std::vector<std::uint32_t> { 2 });
    window->endOfTrack(MCI_NOTIFY_SUCCESSFUL);
    EXPECT_TRUE(playedTracks().empty());
    EXPECT_EQ(engine->playState, Stopped);
}

TEST_F(JumpCommandTest, InNormalModeTheNextTrackFollows)
{
    // Row 4 is track 5 in the disc's order, and the end of track 5 moves on to track 6.
    jump(4);
    EXPECT_EQ(playedTracks(), std::vector<std::uint32_t> { 5 });
    window->endOfTrack(MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(playedTracks(), std::vector<std::uint32_t> { 6 });
}

TEST_F(JumpCommandTest, CancelOrNoPickChangesNothing)
{
    engine->playTrack(7);
    engine->orderPos = 7;
    takePlays();
    jump(3, IDCANCEL);
    // OK with row -1 is refused by playRow, so both runs count as dialogs that changed nothing;
    // orderPos and currentTrack stay at 7.
    jump(-1);
    EXPECT_EQ(dialogRuns, 2);
    EXPECT_EQ(engine->orderPos, 7);
    EXPECT_EQ(engine->currentTrack, 7);
    EXPECT_TRUE(playedTracks().empty());
    EXPECT_FALSE(JumpCommand::playRow(*engine, 12));
}

TEST_F(JumpCommandTest, AJumpWhilePausedStartsThePickedEntryAtItsStart)
{
    engine->playTrack(7);
    engine->orderPos = 7;
    window->onCommand(kPauseButton);
    takePlays();
    jump(2);
    const auto plays = takePlays();
    ASSERT_EQ(plays.size(), 1u);
    // Even though track 7 was paused mid-way, the jump issues one play with both MCI_FROM and
    // MCI_TO whose from value is 3, for track 3. The Pause button shows again because play
    // resumed.
    EXPECT_EQ(plays[0].from, 3u);
    EXPECT_EQ(plays[0].flags, MCI_NOTIFY | MCI_FROM | MCI_TO);
    EXPECT_TRUE(visible(kPauseButton));
}

TEST_F(JumpCommandTest, WithoutADiscNoDialogOpens)
{
    // Without a disc the command never calls the dialog lambda, so nothing counts and nothing
    // plays.
    device.discPresent = false;
    jump(2);
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_TRUE(playedTracks().empty());
}

}
