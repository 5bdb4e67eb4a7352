// The "Program CD" dialog scripted as a user would use it: the lists it opens with, Add,
// Remove, Clear and their double-clicks, the three buttons' states, and what OK stores.
#include "PlayerFixture.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Notifications.h"
#include "playback/ProgramDialog.h"

using namespace platform;

namespace {

using Rows = std::vector<std::string>;
using D = ProgramDialog;

// The actions a step can script. The picks only set a list's selection; the double-clicks set it
// and then send LBN_DBLCLK.
enum Op {
    PickAvailable,
    PickSelected,
    Add,
    Remove,
    Clear,
    AvailableDoubleClick,
    SelectedDoubleClick,
    Ok
};
struct Step {
    Op op;
    // Read only by the picks and the double-clicks; the other steps act on whatever is already
    // selected.
    int row = 0;
};
struct Buttons {
    bool add, remove, clear;
    // The defaulted comparison lets whole button states be checked with EXPECT_EQ.
    bool operator==(const Buttons&) const = default;
};

class ProgramDialogTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        device.trackCount = 12;
        start();
    }

    // The texts of every row in the list, in order.
    static Rows rows(ListBox* list)
    {
        Rows rows;
        for (int i = 0; i < list->ItemList::count(); ++i)
            rows.push_back(list->text(i).toStdString());
        return rows;
    }
    // Runs the dialog with these steps; what it shows afterwards lands in the fields below.
    int run(const std::vector<Step>& steps)
    {
        // The script runs inside runModal before run returns, so the steps and fields it captures
        // are still in use. Each field records the dialog's state either on opening or after the
        // last step.
        setDialogScript([&](Dialog& dialog) {
            opened = rows(dialog.listBox(D::kSelectedList));
            title = dialog.itemText(D::kDiscTitle).toStdString();
            available = rows(dialog.listBox(D::kAvailableList));
            for (const Step& step : steps) {
                switch (step.op) {
                case PickAvailable:
                    dialog.listBox(D::kAvailableList)->setCurSel(step.row);
                    break;
                case PickSelected:
                    dialog.listBox(D::kSelectedList)->setCurSel(step.row);
                    break;
                case Add:
                    dialog.clickItem(D::kAddButton);
                    break;
                case Remove:
                    dialog.clickItem(D::kRemoveButton);
                    break;
                case Clear:
                    dialog.clickItem(D::kClearButton);
                    break;
                case AvailableDoubleClick:
                    dialog.listBox(D::kAvailableList)->setCurSel(step.row);
                    dialog.onNotify(D::kAvailableList, LBN_DBLCLK);
                    break;
                case SelectedDoubleClick:
                    dialog.listBox(D::kSelectedList)->setCurSel(step.row);
                    dialog.onNotify(D::kSelectedList, LBN_DBLCLK);
                    break;
                case Ok:
                    dialog.clickItem(IDOK);
                    break;
                }
            }
            selected = rows(dialog.listBox(D::kSelectedList));
            // Recorded to check that Remove leaves the selected list with no selection (LB_ERR).
            selection = dialog.listBox(D::kSelectedList)->curSel();
            buttons = { dialog.control(D::kAddButton)->isEnabled(),
                dialog.control(D::kRemoveButton)->isEnabled(),
                dialog.control(D::kClearButton)->isEnabled() };
            return IDCANCEL;
        });
        // IDOK only when OK stored a non-empty program. The script's IDCANCEL is what a dialog
        // still open after its steps ends with.
        return D::runModal(*window);
    }
    std::vector<int> order() const
    {
        // The program as stored: playOrder counts from 1, so entries 1 through orderCount.
        return std::vector<int>(
            engine->playOrder.begin() + 1, engine->playOrder.begin() + 1 + engine->orderCount);
    }

    std::string title;
    Rows available, opened, selected;
    int selection = LB_ERR;
    Buttons buttons {};
};

TEST_F(ProgramDialogTest, EditsAsTheUserAsks)
{
    struct Case {
        const char* name;
        PlayMode mode;
        std::vector<int> program; // in the engine before
        std::vector<Step> steps;
        Rows selected;
        Buttons buttons;
        int result;
    };
    // Only programmed mode opens with the program listed, yet all three buttons start enabled even
    // over an empty list. Remove with no selection clears the list only when it holds a single
    // entry. Double-clicks add track 12 and track 1, then remove row 0 (track 12).
    const Case cases[] {
        { "opening in normal mode", Normal, { 5, 9, 2 }, {}, {}, { true, true, true }, IDCANCEL },
        { "opening in shuffled mode", Shuffled, { 5, 9, 2 }, {}, {}, { true, true, true },
            IDCANCEL },
        { "opening in programmed mode", Programmed, { 5, 9, 2 }, {},
            { "01   Track 5", "02   Track 9", "03   Track 2" }, { true, true, true }, IDCANCEL },
        { "add track 3 three times", Normal, {},
            { { PickAvailable, 2 }, { Add }, { Add }, { Add } },
            { "01   Track 3", "02   Track 3", "03   Track 3" }, { true, true, true }, IDCANCEL },
        { "remove the middle of 5, 9, 2", Programmed, { 5, 9, 2 },
            { { PickSelected, 1 }, { Remove } }, { "01   Track 5", "02   Track 2" },
            { true, true, true }, IDCANCEL },
        { "remove the only entry without a selection", Programmed, { 7 }, { { Remove } }, {},
            { true, false, false }, IDCANCEL },
        { "remove without a selection", Programmed, { 7, 8 }, { { Remove } },
            { "01   Track 7", "02   Track 8" }, { true, true, true }, IDCANCEL },
        { "add without a selection", Normal, {}, { { Add } }, {}, { true, true, true }, IDCANCEL },
        { "clear", Programmed, { 7, 8 }, { { Clear } }, {}, { true, false, false }, IDCANCEL },
        { "double-clicks add and remove", Normal, {},
            { { AvailableDoubleClick, 11 }, { AvailableDoubleClick, 0 },
                { SelectedDoubleClick, 0 } },
            { "01   Track 1" }, { true, true, true }, IDCANCEL },
        { "OK with an empty program is Cancel", Normal, {}, { { Ok } }, {}, { true, true, true },
            IDCANCEL },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the engine's program before each case, so a previous case's edits cannot leak into
        // the next one.
        program(c.program);
        engine->playMode = c.mode;
        EXPECT_EQ(run(c.steps), c.result);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(order(), c.program); // only OK stores
    }
}

TEST_F(ProgramDialogTest, TheTracksOfAnUnknownDiscAndItsTitle)
{
    run({});
    // The disc's title field shows "Unknown" for this disc.
    EXPECT_EQ(title, "Unknown");
    ASSERT_EQ(available.size(), 12u);
    EXPECT_EQ(available.front(), "01   Track 1");
    EXPECT_EQ(available.back(), "12   Track 12");
}

TEST_F(ProgramDialogTest, OkStoresTheProgram)
{
    EXPECT_EQ(
        run({ { PickAvailable, 2 }, { Add }, { Add }, { PickAvailable, 0 }, { Add }, { Ok } }),
        IDOK);
    // Available row 2 is track 3, added twice, then row 0 (track 1).
    EXPECT_EQ(order(), (std::vector<int> { 3, 3, 1 }));
}

TEST_F(ProgramDialogTest, TheLimitOf255Entries)
{
    program(std::vector<int>(254, 4));
    // 254 entries plus one add reaches 255, which disables Add.
    run({ { PickAvailable, 0 }, { Add } });
    EXPECT_EQ(selected.size(), 255u);
    EXPECT_EQ(selected.back(), "255   Track 1");
    EXPECT_EQ(buttons, (Buttons { false, true, true }));

    // The dialog reopens on the stored 254-entry program, since the first run never pressed OK.
    // The first add reaches 255, the second is refused, and removing row 10 brings the count back
    // to 254 with no row selected and Add enabled again.
    run({ { PickAvailable, 0 }, { Add }, { Add }, { PickSelected, 10 }, { Remove } });
    EXPECT_EQ(selected.size(), 254u);
    EXPECT_EQ(selection, LB_ERR);
    EXPECT_EQ(buttons, (Buttons { true, true, true }));

    program(std::vector<int>(255, 4));
    run({});
    EXPECT_EQ(buttons, (Buttons { false, true, true }));
    // Clear empties the list, so Add turns on while Remove and Clear turn off.
    run({ { Clear } });
    EXPECT_EQ(buttons, (Buttons { true, false, false }));
}

}
