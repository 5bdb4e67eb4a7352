// Scrolling moves the pixels inside the window's backing store; painting is opaque, so the
// moved pixels are kept and only the uncovered strip is painted.
#include "platform/ui/ChildWindow.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

ChildWindow::ChildWindow(QWidget* parent, const QColor& background)
    : QWidget(parent)
    , m_background(background)
{
    // Opaque painting is what lets a scroll move the pixels instead of repainting them.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChildWindow::setTimer(int timerId, int periodMs)
{
    Timers::current().set(this, timerId, periodMs);
}

void ChildWindow::killTimer(int timerId) { Timers::current().kill(this, timerId); }

bool ChildWindow::isTimerRunning(int timerId) const
{
    return Timers::current().isRunning(this, timerId);
}

void ChildWindow::scrollWindow(int dx, int dy)
{
    const QRect all = rect();
    QRegion uncovered(all);
    uncovered -= all.translated(dx, dy);
    m_invalid.translate(dx, dy);
    m_invalid = (m_invalid & all) | uncovered;
    scroll(dx, dy);
}

void ChildWindow::invalidate(const QRect& rect)
{
    const QRect area = rect.isNull() ? this->rect() : rect & this->rect();
    m_invalid |= area;
    update(area);
}

void ChildWindow::updateWindow()
{
    if (!m_invalid.isEmpty())
        repaint(m_invalid);
}

void ChildWindow::onTimer(int) { }
void ChildWindow::paint(QPainter&, const QRect&) { }

void ChildWindow::paintEvent(QPaintEvent* event)
{
    m_invalid -= event->region();
    QPainter painter(this);
    painter.fillRect(event->rect(), m_background);
    paint(painter, event->rect());
}

} // namespace platform
