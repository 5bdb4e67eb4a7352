// The About box's scrolling window: the program's picture followed by the credit lines, moving
// up one pixel a tick in an endless loop, with a rest on the picture before each round. It is
// not the dialog around it: pausing is the dialog's business, by stopping this window's timer.
#pragma once

#include "platform/ui/ChildWindow.h"

#include <QPixmap>
#include <cstdint>
#include <span>
#include <string_view>

constexpr int kScrollTimer = 1;

class AboutScroller : public platform::ChildWindow {
public:
    // The table's lines 0 .. lastIndex are shown. A picture that cannot be loaded leaves the
    // object failed: nothing else is set, and the window stays hidden.
    AboutScroller(QWidget* parent, std::string_view bitmapName, std::span<const char* const> table,
        int lastIndex);
    ~AboutScroller() override;

    bool failed() const { return m_failed; }
    // After the window exists: takes the picture's size and starts the timer.
    void setUp();
    // The length of one round of the loop, in pixels.
    std::int32_t loopLength() const;

    void onTimer(int timerId) override;
    void paint(QPainter& painter, const QRect& update) override;

    QPixmap creditBitmap;
    std::int16_t bitmapWidth = 0;
    std::int16_t bitmapHeight = 0;
    std::span<const char* const> creditLines;
    std::int16_t lineCount = 0;
    std::int16_t lineHeight = 0;
    std::int16_t scrollOffset = 0;
    std::int16_t scrollStep = 0;
    std::int16_t tickInterval = 0;
    std::int16_t pauseCount = 0;
    std::int16_t pauseTicks = 0;

private:
    // What closing the window does; the object itself may live on a little.
    void destroyWindow();
    void drawPicture(QPainter& painter, int top, const QRect& update) const;

    bool m_failed = false;
};
