// The classic look holds whatever the desktop: under a dark palette and the Fusion style a
// dialog still paints white fields, navy selection, grey outlined buttons and etched disabled
// text; and list boxes keep the old geometry.
#include "platform/ui/ClassicLook.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/EditField.h"
#include "platform/ui/ListBox.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kFaceGrey = qRgb(192, 192, 192);
constexpr QRgb kDarkGrey = qRgb(128, 128, 128);
constexpr QRgb kBlack = qRgb(0, 0, 0);

constexpr std::uint32_t kTab = WS_TABSTOP;
constexpr std::uint32_t kList = WS_BORDER | WS_VSCROLL | kTab;
constexpr ControlTemplate kControls[] {
    { 101, ControlKind::Edit, "", 6, 6, 100, 14, WS_BORDER | kTab },
    { 102, ControlKind::ListBox, "", 6, 26, 100, 53, kList },
    { 103, ControlKind::ComboBox, "", 112, 6, 80, 60, kTab },
    { 104, ControlKind::PushButton, "&Enter", 112, 26, 40, 14, kTab },
    { 105, ControlKind::PushButton, "More", 112, 44, 40, 14, kTab | WS_DISABLED },
    { 106, ControlKind::ListBox, "", 112, 62, 80, 53, kList | LBS_NOINTEGRALHEIGHT },
};
constexpr DialogTemplate kTemplate { "LOOK", "Look", DialogFont::System, 0, 0, 200, 120,
    WS_POPUP | WS_CAPTION | DS_MODALFRAME, kControls };

// The application forced onto a dark desktop for one test, as a dark colour scheme would.
class DarkDesktop : public testing::Test {
protected:
    DarkDesktop()
        : m_palette(QApplication::palette())
        , m_style(QApplication::style()->name())
    {
        // Tinted, so that no blend of the classic greys can be taken for them.
        QPalette dark(QColor(61, 52, 52));
        dark.setColor(QPalette::Base, QColor(42, 52, 42));
        dark.setColor(QPalette::Text, QColor(230, 220, 150));
        dark.setColor(QPalette::WindowText, QColor(230, 220, 150));
        dark.setColor(QPalette::ButtonText, QColor(230, 220, 150));
        dark.setColor(QPalette::Highlight, QColor(48, 140, 198));
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(dark);
    }
    ~DarkDesktop() override
    {
        QApplication::setPalette(m_palette);
        QApplication::setStyle(QStyleFactory::create(m_style));
    }

    QPalette m_palette;
    QString m_style;
};

// Whether any pixel of rect has the colour.
bool has(const QImage& image, const QRect& rect, QRgb colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

TEST_F(DarkDesktop, DialogsPaintTheClassicColours)
{
    Dialog dialog(nullptr, kTemplate);
    dialog.create();
    ListBox* list = dialog.listBox(102);
    for (const char* line : { "01  One", "02  Two", "03  Three" })
        list->addString(line);
    list->setCurSel(1);
    dialog.comboBox(103)->addString("CD Audio");
    dialog.comboBox(103)->setCurSel(0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage shot = dialog.client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto inside = [&](int id) { return dialog.control(id)->geometry(); };

    EXPECT_EQ(shot.pixel(2, 2), kFaceGrey); // the dialog's own grey
    const QRect edit = inside(101);
    EXPECT_EQ(shot.pixel(edit.right() - 4, edit.center().y()), kWhite);

    const QPoint listOrigin = inside(102).topLeft() + list->viewport()->pos();
    const QRect chosen = list->visualItemRect(list->item(1)).translated(listOrigin);
    const QRect other = list->visualItemRect(list->item(2)).translated(listOrigin);
    EXPECT_EQ(shot.pixel(chosen.right() - 2, chosen.center().y()), kNavy);
    EXPECT_TRUE(has(shot, chosen, kWhite)); // its text
    EXPECT_EQ(shot.pixel(other.right() - 2, other.center().y()), kWhite);
    EXPECT_TRUE(has(shot, other, kBlack));

    const QRect combo = inside(103);
    EXPECT_EQ(shot.pixel(combo.right() - 24, combo.top() + 3), kWhite); // the closed field

    // A grey face inside a black outline.
    const QRect enter = inside(104);
    EXPECT_EQ(shot.pixel(enter.center().x(), enter.top()), kBlack);
    EXPECT_EQ(shot.pixel(enter.left(), enter.center().y()), kBlack);
    EXPECT_EQ(shot.pixel(enter.left() + 4, enter.top() + 4), kFaceGrey);

    // Disabled text is etched: grey with a white shadow, nothing in the desktop's colours.
    const QRect more = inside(105).adjusted(3, 3, -4, -4);
    EXPECT_TRUE(has(shot, more, kDarkGrey));
    EXPECT_TRUE(has(shot, more, kWhite));
}

TEST_F(DarkDesktop, MenusWearTheClassicLookInTheBoldFont)
{
    Dialog dialog(nullptr, kTemplate);
    dialog.create();
    QMenu* menu = dialog.systemMenu();
    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    EXPECT_TRUE(menu->font().bold());
    // Grey behind the entries, and nothing but greys: no colour of the dark desktop.
    const QImage shot = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    menu->hide();
    EXPECT_EQ(shot.pixel(shot.width() - 5, shot.height() / 2), kFaceGrey);
    int tinted = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            tinted += qRed(shot.pixel(x, y)) != qGreen(shot.pixel(x, y));
    EXPECT_EQ(tinted, 0);
}

TEST(ListBoxes, WholeRowsAndAScrollBarOnlyWhenTheRowsOverflow)
{
    Dialog dialog(nullptr, kTemplate);
    dialog.create();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ListBox* cut = dialog.listBox(102);
    ListBox* kept = dialog.listBox(106);
    const int frame = 2 * cut->frameWidth();
    const int templateHeight = dialog.units().toPixelsY(53);
    EXPECT_EQ((cut->height() - frame) % cut->rowHeight(), 0);
    EXPECT_LE(cut->height(), templateHeight);
    EXPECT_GT(cut->height(), templateHeight - cut->rowHeight());
    EXPECT_EQ(kept->height(), templateHeight); // the template asked to keep it

    const int rows = (cut->height() - frame) / cut->rowHeight();
    for (int i = 0; i < rows; ++i)
        cut->addString(QString("%1  Track").arg(i + 1));
    QApplication::processEvents();
    EXPECT_FALSE(cut->verticalScrollBar()->isVisible());
    cut->addString("One more");
    QApplication::processEvents();
    EXPECT_TRUE(cut->verticalScrollBar()->isVisible());
    // The thumb is square, whatever the share of rows shown.
    QStyleOptionSlider bar;
    bar.initFrom(cut->verticalScrollBar());
    bar.orientation = Qt::Vertical;
    bar.minimum = 0;
    bar.maximum = cut->verticalScrollBar()->maximum();
    bar.pageStep = cut->verticalScrollBar()->pageStep();
    const QRect thumb = cut->verticalScrollBar()->style()->subControlRect(
        QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, cut->verticalScrollBar());
    EXPECT_EQ(thumb.height(), thumb.width());
}

TEST(ListBoxes, TheCurrentRowOfAFocusedListHasAFocusRectangle)
{
    Dialog dialog(nullptr, kTemplate);
    dialog.create();
    ListBox* list = dialog.listBox(102);
    for (const char* line : { "01  One", "02  Two", "03  Three" })
        list->addString(line);
    list->setCurSel(2);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    list->setFocus();
    const QImage rows = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect current = list->visualItemRect(list->item(2));
    const QRect other = list->visualItemRect(list->item(0));
    // Dots along the current row's left edge; the other rows have none.
    EXPECT_TRUE(has(rows, QRect(current.left(), current.top(), 1, current.height()), kBlack));
    EXPECT_FALSE(has(rows, QRect(other.left(), other.top(), 1, other.height()), kBlack));
}

}
