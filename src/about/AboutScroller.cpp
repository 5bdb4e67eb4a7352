// The scrolling strip, in the window's own coordinates: the picture at 0, line i at
// H + i * lineHeight, and the picture again at H + lineCount * lineHeight, where it looks just
// like offset 0, so that the jump back to the start is not seen.
#include "about/AboutScroller.h"

#include "platform/ui/Fonts.h"
#include "resources/Resources.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {
constexpr int kScrollStepPx = 1;
constexpr int kTickIntervalMs = 65;
constexpr int kLineGapPx = 5;
// About two seconds on the picture before each round.
constexpr int kPauseTicks = 30;
}

AboutScroller::AboutScroller(
    QWidget* parent, std::string_view bitmapName, std::span<const char* const> table, int lastIndex)
    : ChildWindow(parent, Qt::black)
{
    const QImage picture = namedResourceBitmap(bitmapName);
    if (picture.isNull()) {
        m_failed = true;
        hide();
        return;
    }
    creditBitmap = QPixmap::fromImage(picture);
    bitmapWidth = static_cast<std::int16_t>(creditBitmap.width());
    bitmapHeight = static_cast<std::int16_t>(creditBitmap.height());
    scrollOffset = 0;
    scrollStep = kScrollStepPx;
    tickInterval = kTickIntervalMs;
    // The variable-pitch interface font is the dialog font.
    const QFontMetrics metrics(platform::dialogFont());
    lineHeight
        = static_cast<std::int16_t>(metrics.height() + std::max(0, metrics.leading()) + kLineGapPx);
    const auto wanted = static_cast<std::size_t>(std::max(lastIndex + 1, 0));
    creditLines = table.first(std::min(wanted, table.size()));
    lineCount = static_cast<std::int16_t>(creditLines.size());
    pauseCount = 0;
    pauseTicks = kPauseTicks;
}

AboutScroller::~AboutScroller() { destroyWindow(); }

void AboutScroller::setUp()
{
    if (m_failed)
        return;
    resize(bitmapWidth, bitmapHeight);
    setTimer(kScrollTimer, tickInterval);
}

std::int32_t AboutScroller::loopLength() const
{
    return std::int32_t { lineCount } * lineHeight + bitmapHeight;
}

void AboutScroller::onTimer(int)
{
    if (pauseCount < pauseTicks) {
        ++pauseCount;
        return;
    }
    scrollOffset = static_cast<std::int16_t>(scrollOffset + scrollStep);
    if (std::int32_t { scrollOffset } > loopLength()) {
        scrollOffset = 0;
        pauseCount = 0;
        invalidate();
    } else {
        scrollWindow(0, -scrollStep);
    }
    updateWindow();
}

void AboutScroller::paint(QPainter& painter, const QRect& dirty)
{
    painter.save();
    painter.translate(0, -scrollOffset);
    const QRect update = dirty.translated(0, scrollOffset);
    // The arithmetic below takes the bottom edge as the first row outside; QRect's is inside.
    const int updateBottom = update.top() + update.height();
    const int H = bitmapHeight;
    const int textEnd = H + lineCount * lineHeight;

    drawPicture(painter, 0, update);
    if (scrollOffset > 0) {
        const int first = std::max(0, (update.top() - H) / lineHeight);
        if (first < lineCount) {
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(Qt::black);
            painter.setPen(Qt::white);
            const QFontMetrics metrics = painter.fontMetrics();
            const int last = (updateBottom - H) / lineHeight;
            for (int i = first; i <= last && i < lineCount; ++i) {
                const char* line = creditLines[i];
                const QString text = QString::fromLatin1(line, std::strlen(line));
                const int width = metrics.horizontalAdvance(text);
                // Centred on x = W / 2, hanging from the line's top.
                painter.drawText(
                    bitmapWidth / 2 - width / 2, H + i * lineHeight + metrics.ascent(), text);
            }
        }
        if (updateBottom > textEnd)
            drawPicture(painter, textEnd, update);
    }
    painter.restore();
}

void AboutScroller::drawPicture(QPainter& painter, int top, const QRect& update) const
{
    const QRect picture(0, top, bitmapWidth, bitmapHeight);
    const QRect part = picture & update;
    if (!part.isEmpty())
        painter.drawPixmap(part, creditBitmap, part.translated(0, -top));
}

void AboutScroller::destroyWindow()
{
    if (scrollOffset != 0) {
        killTimer(kScrollTimer);
        scrollOffset = 0;
    }
}
