// The window layer: routing of commands, system commands, double-clicks and posted messages,
// the hit test of the drawn frame, the system menu, and the controls.
#include "platform/ui/BitmapButton.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowHandle.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A grey face with a black glyph, the same for every face id.
QImage testFace(int)
{
    // 33×29 matches the button rectangle used below; the black square gives the greyed face pixels
    // to differ from.
    QImage face(33, 29, QImage::Format_RGB32);
    face.fill(QColor(192, 192, 192));
    for (int y = 10; y < 19; ++y)
        for (int x = 12; x < 21; ++x)
            face.setPixel(x, y, qRgb(0, 0, 0));
    return face;
}

struct Recorder : Window {
    // Every Recorder starts 300×120 at (10, 10), which the coordinates in the tests below depend
    // on.
    Recorder(std::uint32_t style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX)
        : Window("Test", style)
    {
        moveWindow(10, 10, 300, 120);
    }
    std::vector<int> commands, sysCommands;
    std::vector<std::tuple<Qt::MouseButton, MouseArea, QPoint>> doubleClicks;
    std::vector<std::uint32_t> messages;
    // Zero means the default hit test is used.
    int captionAnswer = 0; // when set, every point answers this
    void onCommand(int id) override { commands.push_back(id); }
    void onSysCommand(int id) override
    {
        sysCommands.push_back(id);
        // Passing on to defaultSysCommand keeps the standard actions, such as SC_CLOSE hiding the
        // window.
        defaultSysCommand(id);
    }
    void onDoubleClick(Qt::MouseButton button, MouseArea area, QPoint at) override
    {
        doubleClicks.emplace_back(button, area, at);
    }
    void onMessage(std::uint32_t message, std::uintptr_t, std::intptr_t) override
    {
        messages.push_back(message);
    }
    int hitTest(QPoint at) override { return captionAnswer ? captionAnswer : defaultHitTest(at); }
};

TEST(Window, FrameHitTestAnswersPerPart)
{
    Recorder w;
    // The client area sits inside a 1-pixel border and below a caption, so it starts at (1, 20);
    // 298 = 300 − 2 and 99 = 120 − 20 − 1.
    EXPECT_EQ(w.clientRect(), QRect(1, 20, 298, 99));
    // The caption row is split into the system-menu box at the left, the minimize box at the right
    // and the caption between; x 0 is the border.
    EXPECT_EQ(w.defaultHitTest({ 5, 5 }), HTSYSMENU);
    EXPECT_EQ(w.defaultHitTest({ 290, 5 }), HTMINBUTTON);
    EXPECT_EQ(w.defaultHitTest({ 150, 8 }), HTCAPTION);
    EXPECT_EQ(w.defaultHitTest({ 150, 60 }), HTCLIENT);
    EXPECT_EQ(w.defaultHitTest({ 0, 60 }), HTBORDER);

    // Without WS_CAPTION only the 1-pixel border remains, so the client area is 118 = 120 − 2 high
    // and the top-left corner becomes client.
    w.setStyle(WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX); // no caption bar
    EXPECT_EQ(w.clientRect(), QRect(1, 1, 298, 118));
    EXPECT_EQ(w.defaultHitTest({ 5, 5 }), HTCLIENT);
}

TEST(Window, ButtonClicksArriveAsCommandsById)
{
    Recorder w;
    // A click on the button reaches onCommand with its id 102.
    auto* button = new BitmapButton(&w, 102, { 2, 2, 33, 29 }, testFace);
    w.show();
    QTest::mouseClick(button, Qt::LeftButton);
    // Disabling by id makes the second click produce no command.
    w.enableControl(102, false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(w.commands, std::vector<int> { 102 });
}

TEST(Window, DoubleClicksCarryButtonAndArea)
{
    Recorder w;
    w.show();
    // Point (100, 60) in window coordinates is (99, 40) in the client, which starts at (1, 20).
    QTest::mouseDClick(&w, Qt::RightButton, {}, { 100, 60 });
    // Without the release the button stays held for the following clicks.
    QTest::mouseRelease(&w, Qt::RightButton, {}, { 100, 60 }); // QTest leaves it held otherwise
    // y 8 is in the caption row, so this double-click is non-client.
    QTest::mouseDClick(&w, Qt::LeftButton, {}, { 100, 8 });
    QTest::mouseRelease(&w, Qt::LeftButton, {}, { 100, 8 });
    // Static text lets the mouse through to the window.
    auto* label = new StaticText(&w, 201, "Disc: ");
    label->setGeometry(0, 0, 100, 16);
    QTest::mouseDClick(w.client(), Qt::MiddleButton, {}, { 10, 5 });
    QTest::mouseRelease(w.client(), Qt::MiddleButton, {}, { 10, 5 });
    ASSERT_EQ(w.doubleClicks.size(), 3u);
    EXPECT_EQ(
        w.doubleClicks[0], std::make_tuple(Qt::RightButton, MouseArea::Client, QPoint(99, 40)));
    EXPECT_EQ(std::get<1>(w.doubleClicks[1]), MouseArea::NonClient);
    EXPECT_EQ(std::get<1>(w.doubleClicks[2]), MouseArea::Client);

    // A window that answers caption everywhere gets non-client double-clicks from its client.
    w.captionAnswer = HTCAPTION;
    QTest::mouseDClick(w.client(), Qt::LeftButton, {}, { 50, 50 });
    QTest::mouseRelease(w.client(), Qt::LeftButton, {}, { 50, 50 });
    EXPECT_EQ(std::get<1>(w.doubleClicks.back()), MouseArea::NonClient);
}

TEST(Window, CaptionDragMovesTheWindow)
{
    Recorder w;
    w.show();
    const QPoint start = w.pos();
    // Targets are kept in global coordinates and mapped back on each move, because the window
    // shifts under the mouse while dragging.
    const QPoint grab = w.mapToGlobal(QPoint(100, 8));
    // The mouse moves on the screen; the window follows it.
    auto moveTo = [&](QPoint delta) { QTest::mouseMove(&w, w.mapFromGlobal(grab + delta)); };
    QTest::mousePress(&w, Qt::LeftButton, {}, { 100, 8 });
    // A 1-pixel move is within the drag distance, so the window must not move yet.
    moveTo({ 1, 1 }); // within the drag distance: not yet
    EXPECT_EQ(w.pos(), start);
    moveTo({ 40, 22 });
    moveTo({ 60, 40 });
    QTest::mouseRelease(&w, Qt::LeftButton, {}, w.mapFromGlobal(grab + QPoint(60, 40)));
    // After the release the window has moved by the whole 60, 40 of the mouse.
    EXPECT_EQ(w.pos(), start + QPoint(60, 40));
}

TEST(Window, SystemMenuHoldsStandardAndAppendedEntries)
{
    Recorder w;
    // Appended entries come after the standard ones, with the separator between.
    w.appendSystemMenuSeparator();
    w.appendSystemMenu(120, "Setup");
    w.appendSystemMenu(121, "CD Index");
    w.enableSystemMenuItem(121, false);
    QStringList texts;
    for (auto* action : w.systemMenu()->actions())
        texts << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(texts,
        (QStringList {
            "&Restore", "&Move", "Mi&nimize", "-", "&Close\tAlt+F4", "-", "Setup", "CD Index" }));
    EXPECT_TRUE(w.isSystemMenuItemEnabled(120));
    EXPECT_FALSE(w.isSystemMenuItemEnabled(121));

    // An action's data holds its command id; triggering 120 must reach onSysCommand with 120.
    for (auto* action : w.systemMenu()->actions())
        if (action->data().toInt() == 120)
            action->trigger();
    EXPECT_EQ(w.sysCommands, std::vector<int> { 120 });
}

TEST(Window, SysMenuBoxOpensTheMenuAndCloseEndsTheWindow)
{
    Recorder w;
    w.show();
    // (5, 5) is the system-menu box by the hit test, so a click there opens the menu.
    QTest::mouseClick(&w, Qt::LeftButton, {}, { 5, 5 });
    EXPECT_TRUE(w.systemMenu()->isVisible());
    w.systemMenu()->hide();
    // SC_CLOSE goes through defaultSysCommand, which must hide the window.
    w.onSysCommand(SC_CLOSE);
    EXPECT_FALSE(w.isVisible());
}

TEST(Window, PostedMessagesArriveLaterOnlyWhileTheWindowLives)
{
    auto w = std::make_unique<Recorder>();
    const WindowHandle handle = w->handle();
    // The message must wait for the event loop and never be delivered inside postMessage.
    postMessage(handle, 0x3B9, 1, 0);
    EXPECT_TRUE(w->messages.empty()); // never from inside the call
    QCoreApplication::processEvents();
    EXPECT_EQ(w->messages, std::vector<std::uint32_t> { 0x3B9 });
    postMessage(handle, 0x3B9, 1, 0);
    // The window is destroyed while a message is still pending; it must then be dropped.
    w.reset();
    QCoreApplication::processEvents(); // dropped, not delivered to freed memory
}

TEST(Window, StaticTextTakesItsColoursFromTheWindow)
{
    struct Coloured : Recorder {
        // Cyan text on black for every control id, which the static text must use when it paints.
        std::optional<ControlColours> controlColours(int) override
        {
            return ControlColours { Qt::cyan, Qt::black };
        }
    } w;
    auto* text = new StaticText(&w, 206, "00:00");
    text->setGeometry(0, 0, 60, 16);
    const QImage image = text->grab().toImage();
    // Near the right edge, past the text, the pixel must be the black background; cyan must appear
    // somewhere in the left 40 columns where the text is.
    EXPECT_EQ(image.pixelColor(58, 1), QColor(Qt::black));
    bool cyan = false;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 16; ++y)
            cyan = cyan || image.pixelColor(x, y) == QColor(Qt::cyan);
    EXPECT_TRUE(cyan);
}

TEST(Window, DisabledButtonShowsItsFaceGreyed)
{
    Recorder w;
    auto* button = new BitmapButton(&w, 102, { 2, 2, 33, 29 }, testFace);
    const QImage up = button->currentFace();
    button->setEnabled(false);
    const QImage grey = button->currentFace();
    EXPECT_EQ(grey.size(), up.size());
    // The enabled face is converted to the greyed face's format so only the pixels are compared.
    EXPECT_NE(grey, up.convertToFormat(grey.format()));
}

TEST(Window, TopMostSwitchesOnAndOff)
{
    Recorder w;
    w.setTopMost(true);
    EXPECT_TRUE(w.isTopMost());
    w.show();
    // Switching off after the window is shown must leave it visible.
    w.setTopMost(false);
    EXPECT_FALSE(w.isTopMost());
    EXPECT_TRUE(w.isVisible());
}

}
