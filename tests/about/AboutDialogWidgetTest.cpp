// The About box over its scroller: where the set-up puts everything at 96 dots per inch, the
// Pause button that freezes and resumes the loop where it stands, and OK.
#include "about/AboutDialog.h"

#include "about/AboutScroller.h"
#include "about/AboutTemplate.h"
#include "about/CreditLines.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SystemMetrics.h"

#include <gtest/gtest.h>

namespace {

// The credit table's last index: 27 means 28 lines.
constexpr int kLastIndex = 27;

class AboutDialogWidgetTest : public testing::Test {
protected:
    // A fixed 1024x768 screen makes the centring check computable; the destructor resets it and
    // clears any dialog script so later tests start plain.
    AboutDialogWidgetTest() { platform::setScreenSizeForTests(1024, 768); }
    ~AboutDialogWidgetTest() override
    {
        platform::setDialogScript({});
        platform::setScreenSizeForTests(0, 0);
    }

    // Advances the manual clock by whole scroll ticks, so count is a number of ticks.
    void tick(int count = 1) { clock.advance(count * dialog.scroller->tickInterval); }
    QString pauseText() const { return dialog.itemText(kAboutPauseButton); }

    platform::ScopedManualTimers clock;
    // Declared after clock, so the dialog is built once the manual timers are in place and its
    // scrolling runs on them.
    AboutDialog dialog { nullptr, "About Quibrel", "About", kCreditLines, kLastIndex };
};

TEST_F(AboutDialogWidgetTest, TheDialogNameNamesTheTemplateWhateverItsCase)
{
    // Both names are upper-cased first, so they need only match letter for letter.
    EXPECT_EQ(QString::fromLatin1(AboutDialog::dialogName()).toUpper(),
        QString::fromLatin1(kDlgAbout.name));
}

TEST_F(AboutDialogWidgetTest, SetUpAt96DotsPerInchPlacesFrameScrollerAndButtons)
{
    dialog.create();
    ASSERT_EQ(dialog.logicalDpiX(), 96);
    ASSERT_EQ(dialog.logicalDpiY(), 96);
    EXPECT_EQ(dialog.caption(), "About Quibrel");

    const QRect frame = dialog.control(kAboutFrameShade)->geometry();
    // At 96 dpi an eighth of an inch is 12 pixels: the frame sits 12 in, and the scroller another
    // 12 inside it, at 24,24 with the picture's 288x128 size.
    EXPECT_EQ(frame.topLeft(), QPoint(12, 12));
    EXPECT_EQ(dialog.scroller->geometry(), QRect(24, 24, 288, 128));
    // The frame's width as the template made it, or the scroller's and its margins if wider.
    const int frameWidth = std::max(dialog.units().toPixels({ 7, 6, 143, 70 }).width(), 288 + 24);
    EXPECT_EQ(frame.width(), frameWidth);

    // The dialog is as wide as its frame, the frame's margins and its own border.
    const int nonClient = dialog.width() - dialog.clientRect().width();
    EXPECT_EQ(dialog.width(), nonClient + 12 + frameWidth + 12);
    // Centred on the 1024x768 screen the fixture sets.
    EXPECT_EQ(dialog.pos(), QPoint((1024 - dialog.width()) / 2, (768 - dialog.height()) / 2));

    // The Pause button: centred less an eighth of an inch, and as wide as its left edge plus
    // its own width.
    const QSize pause = dialog.units().toPixels({ 7, 78, 144, 10 }).size();
    // Half of the width left after 2 pixels and the button, less 12; the expected width is this
    // left edge plus the button's width. Example: dialog 338 and button 216 give (338 - 2 - 216) /
    // 2 - 12 = 48, and a width of 48 + 216 = 264.
    const int left = (dialog.width() - 2 - pause.width()) / 2 - 12;
    EXPECT_EQ(dialog.control(kAboutPauseButton)->geometry(),
        QRect(left, 12 + frame.height() + 4, left + pause.width(), pause.height()));

    const QRect line = dialog.control(kAboutLineShade)->geometry();
    // The line starts a pixel left of the dialog and is two pixels wider, so it runs past both
    // edges.
    EXPECT_EQ(line.left(), -1);
    EXPECT_EQ(line.width(), dialog.width() + 2);
    const QRect ok = dialog.control(kAboutOkButton)->geometry();
    EXPECT_EQ(ok.left(), dialog.clientRect().width() / 2 - ok.width() / 2);
    // OK is centred in the client area and starts 6 pixels below the line's last row.
    EXPECT_EQ(ok.top(), line.bottom() + 1 + 6);
}

TEST_F(AboutDialogWidgetTest, PauseAndContinueKeepTheOffsetWhileScrolling)
{
    dialog.create();
    // 35 ticks: 30 resting on the picture, then 5 one-pixel steps, giving offset 5.
    tick(35);
    ASSERT_EQ(dialog.scroller->scrollOffset, 5);
    EXPECT_EQ(pauseText(), "Pause Scrolling...");

    dialog.clickItem(kAboutPauseButton);
    EXPECT_TRUE(dialog.scrollPaused);
    EXPECT_EQ(pauseText(), "Continue Scrolling...");
    // While paused, 100 ticks leave the offset at 5; after resuming, one tick moves it to 6.
    tick(100);
    EXPECT_EQ(dialog.scroller->scrollOffset, 5);

    dialog.clickItem(kAboutPauseButton);
    EXPECT_FALSE(dialog.scrollPaused);
    EXPECT_EQ(pauseText(), "Pause Scrolling...");
    tick();
    EXPECT_EQ(dialog.scroller->scrollOffset, 6);
}

TEST_F(AboutDialogWidgetTest, PauseAndContinueKeepTheRestCountOnThePicture)
{
    dialog.create();
    // Pausing after 10 ticks keeps the rest count at 10; after resuming, 20 more ticks finish the
    // 30-tick rest at offset 0, and the next tick moves one pixel.
    tick(10);
    dialog.clickItem(kAboutPauseButton);
    tick(50);
    EXPECT_EQ(dialog.scroller->pauseCount, 10);
    dialog.clickItem(kAboutPauseButton);
    tick(20);
    EXPECT_EQ(dialog.scroller->scrollOffset, 0);
    tick();
    EXPECT_EQ(dialog.scroller->scrollOffset, 1);
}

TEST_F(AboutDialogWidgetTest, OkEndsTheBoxOpenedForTheMainWindow)
{
    // The script clicks OK as soon as the box runs, so runAboutBox returns without a user.
    platform::setDialogScript([](platform::Dialog& d) {
        d.clickItem(kAboutOkButton);
        return 0;
    });
    platform::Window owner("Quibrel", platform::WS_CAPTION | platform::WS_SYSMENU);
    EXPECT_EQ(runAboutBox(owner), platform::IDOK);
}

TEST(AboutDialogFailureWidgetTest, WithoutItsPictureTheBoxStillOpensAndCloses)
{
    platform::ScopedManualTimers clock;
    // No picture has this name: the scroller fails and is hidden, yet Pause still changes its text
    // and OK still ends the box with IDOK.
    AboutDialog dialog(nullptr, "About Quibrel", "NoSuchPicture", kCreditLines, kLastIndex);
    dialog.create();
    EXPECT_TRUE(dialog.scroller->failed());
    EXPECT_FALSE(dialog.scroller->isVisibleTo(&dialog));
    dialog.clickItem(kAboutPauseButton);
    EXPECT_EQ(dialog.itemText(kAboutPauseButton), "Continue Scrolling...");
    dialog.clickItem(kAboutOkButton);
    EXPECT_TRUE(dialog.isEnded());
    EXPECT_EQ(dialog.result(), platform::IDOK);
}

} // namespace
