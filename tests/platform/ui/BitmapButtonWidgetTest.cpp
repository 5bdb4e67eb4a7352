// The bitmap button's left-button hooks: the key state they get, the default handling that a
// type built on the button may leave out, and the release that arrives wherever the mouse is
// let go.
#include "platform/ui/BitmapButton.h"
#include "platform/ui/Window.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QImage blankFace(int)
{
    QImage face(10, 29, QImage::Format_RGB32);
    face.fill(Qt::lightGray);
    return face;
}

struct Owner : Window {
    Owner()
        : Window("Owner", WS_CAPTION | WS_SYSMENU)
    {
        moveWindow(10, 10, 200, 100);
    }
    void onCommand(int id) override { commands.push_back(id); }
    void onDoubleClick(Qt::MouseButton, MouseArea, QPoint) override { ++windowClicks; }
    void onNonClientRightButtonDown(QPoint) override { ++windowClicks; }
    int hitTest(QPoint) override { return HTCAPTION; } // all caption, as a captionless strip
    std::vector<int> commands;
    int windowClicks = 0;
};

// Records its hooks; takes the default handling only when told to.
struct Hooked : BitmapButton {
    Hooked(Window* owner, bool useDefault)
        : BitmapButton(owner, 110, { 2, 2, 10, 29 }, blankFace)
        , useDefault(useDefault)
    {
    }
    void onLeftButtonDown(unsigned keys) override
    {
        downs.push_back(keys);
        if (useDefault)
            defaultLeftButtonDown();
    }
    void onLeftButtonUp(unsigned keys) override
    {
        ups.push_back(keys);
        if (useDefault)
            defaultLeftButtonUp();
    }
    bool useDefault;
    std::vector<unsigned> downs, ups;
};

TEST(BitmapButton, LeftButtonHooksGetTheKeyState)
{
    Owner owner;
    auto* button = new Hooked(&owner, true);
    owner.show();
    QTest::mouseClick(button, Qt::LeftButton, Qt::ControlModifier, { 5, 5 });
    QTest::mouseClick(button, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, { 5, 5 });
    QTest::mouseClick(button, Qt::RightButton, {}, { 5, 5 });
    EXPECT_EQ(button->downs,
        (std::vector<unsigned> { MK_LBUTTON | MK_CONTROL, MK_LBUTTON | MK_CONTROL | MK_SHIFT }));
    EXPECT_EQ(button->ups.size(), 2u);
    EXPECT_EQ(owner.commands, (std::vector<int> { 110, 110 }));
}

TEST(BitmapButton, OtherButtonsClicksStayWithTheButton)
{
    Owner owner;
    auto* button = new Hooked(&owner, true);
    owner.show();
    for (auto mouseButton : { Qt::RightButton, Qt::MiddleButton }) {
        QTest::mouseClick(button, mouseButton, {}, { 5, 5 });
        QTest::mouseDClick(button, mouseButton, {}, { 5, 5 });
        QTest::mouseRelease(button, mouseButton, {}, { 5, 5 }); // QTest leaves it held
    }
    EXPECT_EQ(owner.windowClicks, 0);
    EXPECT_TRUE(button->downs.empty());
    EXPECT_TRUE(owner.commands.empty());
    // The window itself still gets them.
    QTest::mouseDClick(owner.client(), Qt::MiddleButton, {}, { 150, 60 });
    QTest::mouseRelease(owner.client(), Qt::MiddleButton, {}, { 150, 60 });
    EXPECT_EQ(owner.windowClicks, 1);
}

TEST(BitmapButton, WithoutTheDefaultNoPressedFaceAndNoClick)
{
    Owner owner;
    auto* button = new Hooked(&owner, false);
    owner.show();
    QTest::mousePress(button, Qt::LeftButton, {}, { 5, 5 });
    EXPECT_FALSE(button->isDown());
    QTest::mouseRelease(button, Qt::LeftButton, {}, { 5, 5 });
    EXPECT_TRUE(owner.commands.empty());
}

TEST(BitmapButton, ReleaseOutsideTheButtonStillArrives)
{
    Owner owner;
    auto* button = new Hooked(&owner, true);
    owner.show();
    QTest::mousePress(button, Qt::LeftButton, {}, { 5, 5 });
    EXPECT_TRUE(button->isDown());
    QTest::mouseMove(button, { 150, 60 });
    QTest::mouseRelease(button, Qt::LeftButton, {}, { 150, 60 });
    EXPECT_EQ(button->ups.size(), 1u);
    EXPECT_FALSE(button->isDown());
    EXPECT_TRUE(owner.commands.empty()); // let go away from the button: no click
}

}
