// Windows inside the screen's available area: places off the screen pulled back (a monitor
// unplugged, a dialog over an owner at the edge); the owner a dialog shows or leaves hidden; F1
// in a dialog.
#include "platform/ui/ScreenPlace.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/SystemMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class ScreenPlace : public testing::Test {
protected:
    ScreenPlace() { setScreenSizeForTests(1024, 768); }
    ~ScreenPlace() override { setScreenSizeForTests(0, 0); }
};

TEST_F(ScreenPlace, FramesArePulledInsideTheScreenWithTheLeastMove)
{
    const struct {
        QRect frame;
        QPoint placed;
    } cases[] {
        { { 100, 100, 300, 200 }, { 100, 100 } }, // inside: stays
        { { 900, 700, 300, 200 }, { 724, 568 } }, // over the right and bottom edges
        { { -2000, -50, 300, 200 }, { 0, 0 } }, // on a monitor at the left, since unplugged
        { { 3000, 100, 300, 200 }, { 724, 100 } }, // on one at the right
        { { 200, 300, 1200, 900 }, { 0, 0 } }, // larger than the screen: its corner inside
    };
    for (const auto& c : cases)
        EXPECT_EQ(keepOnScreen(c.frame), c.placed) << c.frame.x() << "," << c.frame.y();
}

TEST_F(ScreenPlace, WithoutAFixedSizeTheNearestRealScreenTakesTheWindow)
{
    setScreenSizeForTests(0, 0);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(keepOnScreen({ area.right() + 5000, area.bottom() + 5000, 100, 50 }),
        QPoint(area.right() + 1 - 100, area.bottom() + 1 - 50));
}

TEST_F(ScreenPlace, AWindowMovedOffTheScreenStaysOnIt)
{
    Window window("Test", WS_CAPTION | WS_SYSMENU);
    window.moveWindow(2000, -300, 200, 100);
    EXPECT_EQ(window.pos(), QPoint(824, 0));
}

constexpr ControlTemplate kControls[] {
    { 1, ControlKind::BitmapButton, "", 4, 4, 32, 20, WS_TABSTOP },
    { kHelpButtonId, ControlKind::BitmapButton, "", 4, 28, 32, 20, WS_TABSTOP },
};
constexpr DialogTemplate kTemplate { "T", "Owned", DialogFont::System, 900, 700, 100, 60,
    WS_POPUP | WS_CAPTION | DS_MODALFRAME, kControls };

class Recording : public Dialog {
public:
    explicit Recording(Window* owner)
        : Dialog(owner, kTemplate)
    {
    }
    void onCommand(int id) override { commands.push_back(id); }
    std::vector<int> commands;
};

TEST_F(ScreenPlace, ADialogOverAnOwnerAtTheEdgeLiesWhollyOnTheScreen)
{
    Window owner("Owner", WS_CAPTION | WS_SYSMENU);
    owner.moveWindow(800, 600, 200, 100);
    Recording dialog(&owner);
    dialog.create();
    const QRect frame = dialog.frameGeometry();
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(frame)) << frame.x() << "," << frame.y();
}

// The volume test hides Setup, its owner, while it runs; the first start's Setup shows the
// main window that was not yet shown.
TEST(DialogOwner, OnlyAnOwnerNeverShownIsShownForItsDialog)
{
    setDialogScript({}); // the real modal run
    for (const bool hiddenOnPurpose : { true, false }) {
        Window owner("Owner", WS_CAPTION | WS_SYSMENU);
        owner.moveWindow(100, 100, 200, 100);
        if (hiddenOnPurpose) {
            owner.show();
            owner.hide();
        }
        Recording dialog(&owner);
        bool ownerShown = hiddenOnPurpose;
        QTimer::singleShot(0, [&] {
            ownerShown = owner.isVisible();
            dialog.endDialog(2);
        });
        dialog.execute();
        EXPECT_EQ(ownerShown, !hiddenOnPurpose) << hiddenOnPurpose;
    }
}

TEST(DialogKeys, F1IsTheHelpButton)
{
    Recording dialog(nullptr);
    dialog.create();
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_F1);
    EXPECT_EQ(dialog.commands, std::vector<int> { kHelpButtonId });
}

}
