// A plain child window inside a window or dialog: a background colour, its own timers by id,
// and painting through a hook that is given the update rectangle. It scrolls in the old way:
// the pixels move, only the uncovered part becomes invalid, and updateWindow() paints what is
// invalid at once instead of waiting for the event loop.
#pragma once

#include "platform/ui/Timers.h"

#include <QColor>
#include <QRegion>
#include <QWidget>

namespace platform {

class ChildWindow : public QWidget, public TimerHost {
public:
    ChildWindow(QWidget* parent, const QColor& background);

    void setTimer(int timerId, int periodMs);
    void killTimer(int timerId);
    bool isTimerRunning(int timerId) const;

    // Moves the window's pixels by (dx, dy); the strip they leave becomes invalid.
    void scrollWindow(int dx, int dy);
    // Marks a rectangle for painting; the whole window when it is null.
    void invalidate(const QRect& rect = {});
    // Paints the invalid part now, in one paint, when there is one.
    void updateWindow();

    void onTimer(int timerId) override;
    // Paints over the background, which is already filled in; update is the bounding
    // rectangle of what is being painted, in window coordinates.
    virtual void paint(QPainter& painter, const QRect& update);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
    QRegion m_invalid;
};

} // namespace platform
