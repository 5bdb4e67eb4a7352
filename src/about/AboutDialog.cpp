// The About box's set-up and its Pause button. The arithmetic of the set-up is in
// AboutLayout; this file measures what it needs and applies what it answers.
#include "about/AboutDialog.h"

#include "about/AboutLayout.h"
#include "about/AboutScroller.h"
#include "about/AboutTemplate.h"
#include "about/CreditLines.h"
#include "platform/ui/SystemMetrics.h"

namespace {
constexpr const char* kPauseText = "Pause Scrolling...";
constexpr const char* kContinueText = "Continue Scrolling...";
}

AboutDialog::AboutDialog(platform::Window* parent, const QString& caption,
    std::string_view bitmapName, std::span<const char* const> table, int lastIndex)
    : Dialog(parent, kDlgAbout)
    , captionText(caption)
    , scroller(new AboutScroller(client(), bitmapName, table, lastIndex))
{
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::setupWindow()
{
    scroller->setUp();
    setCaption(captionText);

    AboutMeasures measures;
    measures.dotsPerInchX = logicalDpiX();
    measures.dotsPerInchY = logicalDpiY();
    measures.nonClient = size() - clientRect().size();
    measures.frame = control(kAboutFrameShade)->size();
    measures.lineHeight = control(kAboutLineShade)->height();
    measures.pauseButton = control(kAboutPauseButton)->size();
    measures.okButton = control(kAboutOkButton)->size();
    // A scroller without its picture has no window, and takes no room.
    measures.scroller = scroller->failed() ? QSize() : scroller->size();
    measures.screen = { platform::systemMetric(platform::Metric::ScreenWidth),
        platform::systemMetric(platform::Metric::ScreenHeight) };
    const AboutLayout layout = layOutAbout(measures);

    const QRect& d = layout.dialog;
    moveWindow(d.x(), d.y(), d.width(), d.height());
    const auto place
        = [this](int id, const QRect& r) { moveControl(id, r.x(), r.y(), r.width(), r.height()); };
    place(kAboutFrameShade, layout.frame);
    scroller->move(layout.scroller);
    // The frame was made after the scroller and would cover it.
    scroller->raise();
    place(kAboutPauseButton, layout.pauseButton);
    place(kAboutLineShade, layout.line);
    place(kAboutOkButton, layout.okButton);
    // Enter closes the box: the focus starts on OK rather than on the Pause button before it.
    focusItem(kAboutOkButton);
    update();
}

void AboutDialog::onCommand(int id)
{
    if (id == kAboutPauseButton) {
        togglePause();
        return;
    }
    Dialog::onCommand(id);
}

void AboutDialog::togglePause()
{
    if (!scroller->failed()) {
        if (scrollPaused)
            scroller->setTimer(kScrollTimer, scroller->tickInterval);
        else
            scroller->killTimer(kScrollTimer);
    }
    setItemText(kAboutPauseButton, scrollPaused ? kPauseText : kContinueText);
    scrollPaused = !scrollPaused;
}

int runAboutBox(platform::Window& owner)
{
    AboutDialog dialog(
        &owner, "About Quibrel", "About", kCreditLines, static_cast<int>(kCreditLines.size()) - 1);
    return dialog.execute();
}
