// The pop-up menu: its entries as built, and the pick reaching the owner as a command once the
// menu is gone; a greyed entry is never picked.
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Owner : Window {
    Owner()
        : Window("Owner", WS_CAPTION | WS_SYSMENU)
    {
    }
    void onCommand(int id) override { commands.push_back(id); }
    std::vector<int> commands;
};

struct PopupMenuTest : testing::Test {
    ~PopupMenuTest() override { setPopupMenuScript({}); }
};

TEST_F(PopupMenuTest, PickArrivesAsCommandUnlessGreyed)
{
    PopupMenu menu;
    menu.append(1, "One");
    menu.appendSeparator();
    menu.append(2, "Two", MF_GRAYED);
    menu.append(3, "Three", MF_CHECKED);
    EXPECT_EQ(menu.entries(),
        (std::vector<MenuEntry> {
            { 1, "One", 0 }, {}, { 2, "Two", MF_GRAYED }, { 3, "Three", MF_CHECKED } }));
    EXPECT_TRUE(menu.entries()[1].isSeparator());

    Owner owner;
    QPoint shownAt;
    for (int pick : { 3, 2, 0, 1 }) {
        setPopupMenuScript([&](const PopupMenu&, QPoint at) {
            shownAt = at;
            return pick;
        });
        menu.track(owner, { 40, 50 });
    }
    EXPECT_EQ(shownAt, QPoint(40, 50));
    EXPECT_EQ(owner.commands, (std::vector<int> { 3, 1 }));
}

}
