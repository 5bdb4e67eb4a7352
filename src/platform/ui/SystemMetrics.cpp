// Frame measures are fixed by our own drawn frame; the screen size comes from the primary
// screen.
#include "platform/ui/SystemMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {
    // The caption height counts the line under the bar. The frame and layout code subtract a
    // border from it to get the bar itself.
    constexpr int kCaptionHeightPx = 20;
    constexpr int kBorderPx = 1;
    // Zero means no test size is fixed. Only the width is checked, so setting a width of 0
    // restores the real size.
    int fixedScreenWidth = 0;
    int fixedScreenHeight = 0;

    QSize screenSize()
    {
        if (fixedScreenWidth > 0)
            return { fixedScreenWidth, fixedScreenHeight };
        auto* screen = QGuiApplication::primaryScreen();
        // Without a primary screen, 640 x 480 stands in.
        return screen ? screen->geometry().size() : QSize(640, 480);
    }
}

int systemMetric(Metric metric)
{
    switch (metric) {
    case Metric::CaptionHeight:
        return kCaptionHeightPx;
    case Metric::BorderWidth:
    case Metric::BorderHeight:
        return kBorderPx;
    case Metric::ScreenWidth:
        return screenSize().width();
    case Metric::ScreenHeight:
        return screenSize().height();
    }
    // A Metric value outside the enumerators gives 0.
    return 0;
}

// Affects every later call of systemMetric, including availableArea's check for a test screen.
void setScreenSizeForTests(int width, int height)
{
    fixedScreenWidth = width;
    fixedScreenHeight = height;
}

} // namespace platform
