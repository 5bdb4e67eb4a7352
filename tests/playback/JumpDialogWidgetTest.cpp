// The Jump dialog, opened by a left double-click in the main window: the rows in each mode, the
// picked entry playing from its start, the order going on from there, and what changes nothing.
#include "PlayerFixture.h"

#include "engine/Random.h"
#include "platform/mci/Mci.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Notifications.h"
#include "playback/JumpDialog.h"

using namespace mci;
using namespace platform;

namespace {

using Rows = std::vector<std::string>;
// Passed to setCurSel so that no row is picked when the button is pressed.
constexpr int kNoRow = -1;

class JumpDialogTest : public PlayerFixture {
protected:
    // Start-up plays are taken away so that the plays each test checks come from its jump alone.
    void SetUp() override
    {
        device.trackCount = 12;
        start();
        takePlays();
    }
    void TearDown() override { setRandomDraws({}); }
    // A left double-click in the window; in the dialog the user picks a row (or none) and
    // presses `button`, or double-clicks the row.
    void jump(int row, int button = IDOK, bool doubleClick = false)
    {
        // The script first records what the opened dialog shows, then picks the row and either
        // double-clicks it or clicks `button`, and finally notes whether that click ended the
        // dialog. The jump in the OK tests happens on that click, since the script itself always
        // returns IDCANCEL.
        setDialogScript([=, this](Dialog& dialog) {
            ++dialogRuns;
            ListBox* list = dialog.listBox(JumpDialog::kEntryList);
            // Cleared on each run so that a later dialog's rows are not appended to the previous
            // ones.
            rows.clear();
            for (int i = 0; i < list->ItemList::count(); ++i)
                rows.push_back(list->text(i).toStdString());
            openedWithSelection = list->curSel() != LB_ERR;
            // Shows whether the main window's poll timer is still running while the modal dialog
            // is open.
            timerRan = clock.isRunning(window.get(), kPollTimer);
            list->setCurSel(row);
            if (doubleClick)
                dialog.onNotify(JumpDialog::kEntryList, LBN_DBLCLK);
            else
                dialog.clickItem(button);
            endedInside = dialog.isEnded();
            return IDCANCEL;
        });
        window->onDoubleClick(Qt::LeftButton, MouseArea::Client, QPoint(100, 20));
    }
    int dialogRuns = 0;
    Rows rows;
    // Starts true, so the false expected in RowsByMode can only come from a dialog that opened
    // with no row selected.
    bool openedWithSelection = true;
    bool timerRan = false;
    bool endedInside = false;
};

TEST_F(JumpDialogTest, RowsByMode)
{
    // IDCANCEL with no row only reads the rows, and leaves the play order and the playing track as
    // they were.
    jump(kNoRow, IDCANCEL);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front(), "01 Track 1");
    EXPECT_EQ(rows.back(), "12 Track 12");
    EXPECT_FALSE(openedWithSelection);
    EXPECT_TRUE(timerRan);

    program({ 9, 9, 2 });
    jump(kNoRow, IDCANCEL);
    EXPECT_EQ(rows, (Rows { "01 (09) Track 9", "02 (09) Track 9", "03 (02) Track 2" }));

    // Every random draw 0 gives a fixed shuffled order, so the first and last rows are known:
    // track 2 first and track 1 last.
    setRandomDraws([](int) { return 0; });
    engine->shuffleOrder();
    engine->playMode = Shuffled;
    jump(kNoRow, IDCANCEL);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], "01 (02) Track 2");
    EXPECT_EQ(rows[11], "12 (01) Track 1");
}

TEST_F(JumpDialogTest, TheSecondEntryOfAProgramPlaysAndTheProgramGoesOnFromIt)
{
    program({ 9, 9, 2 });
    jump(1);
    // OK with a picked row ends the dialog from inside the click, and only then does the main
    // window show Playing.
    EXPECT_TRUE(endedInside);
    EXPECT_EQ(engine->orderPos, 2);
    EXPECT_EQ(playedTracks(), std::vector<std::uint32_t> { 9 });
    EXPECT_TRUE(visible(kPauseButton));
    EXPECT_EQ(readout(210), "Playing");
    EXPECT_EQ(engine->playMode, Programmed);
    window->endOfTrack(MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(playedTracks(), std::vector<std::uint32_t> { 2 });
    // The program goes on from the picked entry: its third entry is track 2, and after it play
    // stops in programmed mode.
    window->endOfTrack(MCI_NOTIFY_SUCCESSFUL);
    EXPECT_TRUE(playedTracks().empty());
    EXPECT_EQ(engine->playState, Stopped);
}

TEST_F(JumpDialogTest, ADoubleClickOnARowIsOk)
{
    // The button argument is never clicked on the double-click path; the double-click alone acts
    // as OK for row 4, which is track 5.
    jump(4, IDCANCEL, true);
    EXPECT_TRUE(endedInside);
    EXPECT_EQ(playedTracks(), std::vector<std::uint32_t> { 5 });
    window->endOfTrack(MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(playedTracks(), std::vector<std::uint32_t> { 6 });
}

TEST_F(JumpDialogTest, CancelOrOkWithoutARowChangesNothing)
{
    engine->playTrack(7);
    engine->orderPos = 7;
    takePlays();
    jump(3, IDCANCEL);
    jump(kNoRow, IDOK);
    EXPECT_FALSE(endedInside); // OK without a row keeps the dialog open
    EXPECT_EQ(dialogRuns, 2);
    EXPECT_EQ(engine->orderPos, 7);
    EXPECT_EQ(engine->currentTrack, 7);
    EXPECT_TRUE(playedTracks().empty());
}

TEST_F(JumpDialogTest, AJumpWhilePausedStartsThePickedEntryAtItsStart)
{
    engine->playTrack(7);
    engine->orderPos = 7;
    window->onCommand(kPauseButton);
    takePlays();
    jump(2);
    const auto plays = takePlays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].from, 3u);
    // From a pause, the picked entry is played with MCI_FROM and MCI_TO from its start, whose from
    // value is 3 for track 3, and not resumed at the paused spot.
    EXPECT_EQ(plays[0].flags, MCI_NOTIFY | MCI_FROM | MCI_TO);
    EXPECT_TRUE(visible(kPauseButton));
}

TEST_F(JumpDialogTest, WithoutADiscNoDialogOpens)
{
    // Without a disc the double-click never runs the dialog script.
    device.discPresent = false;
    jump(2);
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_TRUE(playedTracks().empty());
}

}
