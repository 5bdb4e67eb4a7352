// The screen is chosen by overlap first, then by distance, so that a window saved on a monitor
// that is gone comes back on the one nearest to where it was.
#include "platform/ui/ScreenPlace.h"

#include "platform/ui/SystemMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace platform {

namespace {
    long long overlap(const QRect& a, const QRect& b)
    {
        const QRect both = a.intersected(b);
        return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
    }

    long long distance(const QRect& area, const QPoint& point)
    {
        const int dx = std::max({ area.left() - point.x(), 0, point.x() - area.right() });
        const int dy = std::max({ area.top() - point.y(), 0, point.y() - area.bottom() });
        return static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy;
    }
}

QRect availableArea(const QRect& frame)
{
    const QRect fixed(0, 0, systemMetric(Metric::ScreenWidth), systemMetric(Metric::ScreenHeight));
    const QList<QScreen*> screens = QGuiApplication::screens();
    // A screen size fixed by a test stands for the whole desktop.
    if (screens.isEmpty() || fixed.size() != QGuiApplication::primaryScreen()->geometry().size())
        return fixed;
    QScreen* best = nullptr;
    long long bestOverlap = 0;
    for (QScreen* screen : screens)
        if (const long long o = overlap(frame, screen->geometry()); o > bestOverlap) {
            best = screen;
            bestOverlap = o;
        }
    if (!best) {
        long long nearest = std::numeric_limits<long long>::max();
        for (QScreen* screen : screens)
            if (const long long d = distance(screen->geometry(), frame.center()); d < nearest) {
                best = screen;
                nearest = d;
            }
    }
    return best->availableGeometry();
}

QPoint keepOnScreen(const QRect& frame)
{
    const QRect area = availableArea(frame);
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return { x, y };
}

} // namespace platform
