// Qt's slider actions translated to the old codes. Qt proposes a position with each action;
// it is put back at once, so that only the dialog's setPos moves the bar.
#include "platform/ui/ScrollBar.h"

#include "platform/ui/Notifications.h"

#include <QSignalBlocker>
#include <algorithm>

namespace platform {

// The bar stays horizontal; vertical bars are not made here.
ScrollBar::ScrollBar(QWidget* parent, int id)
    : QScrollBar(Qt::Horizontal, parent)
    , m_id(id)
{
    // Without tracking, dragging does not change value(). Only setPos and the code after a release
    // move it.
    setTracking(false);
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::onAction);
    // A drag ends with the thumb's final place, then SB_ENDSCROLL with the position the dialog has
    // set. Clearing m_scrolling here makes the endScroll that follows in mouseReleaseEvent send
    // nothing, so one drag gives one SB_ENDSCROLL. The bar then jumps to m_pos, with its signals
    // blocked so this causes no new actions.
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        send(SB_THUMBPOSITION, sliderPosition());
        send(SB_ENDSCROLL, m_pos);
        m_scrolling = false;
        const QSignalBlocker quiet(this);
        setValue(m_pos);
        setSliderPosition(m_pos);
    });
}

// The blocker keeps the range change from raising slider signals. The kept position is clamped
// into the new range: with range 0..10, a position of 15 becomes 10. min must not exceed max, as
// std::clamp requires.
void ScrollBar::setScrollRange(int min, int max)
{
    const QSignalBlocker quiet(this);
    setRange(min, max);
    m_pos = std::clamp(m_pos, min, max);
    setValue(m_pos);
}

void ScrollBar::setPos(int pos)
{
    // The wanted position is stored even during a drag. The release handler then shows it.
    m_pos = std::clamp(pos, minimum(), maximum());
    if (isSliderDown())
        return; // the thumb follows the mouse until the drag ends
    const QSignalBlocker quiet(this);
    setValue(m_pos);
    setSliderPosition(m_pos);
}

// Qt calls this after moving sliderPosition to the place the action aims at, and before value()
// changes. That is how proposed is read.
void ScrollBar::onAction(int action)
{
    const int proposed = sliderPosition();
    int code = -1;
    switch (action) {
    case SliderSingleStepSub:
        code = SB_LINELEFT;
        break;
    case SliderSingleStepAdd:
        code = SB_LINERIGHT;
        break;
    case SliderPageStepSub:
        code = SB_PAGELEFT;
        break;
    case SliderPageStepAdd:
        code = SB_PAGERIGHT;
        break;
    case SliderToMinimum:
        code = SB_TOP;
        break;
    case SliderToMaximum:
        code = SB_BOTTOM;
        break;
    // A drag step reports the thumb's place but leaves the thumb under the mouse and does not mark
    // a scroll to end.
    case SliderMove:
        send(SB_THUMBTRACK, proposed);
        return;
    // Any other action sends nothing.
    default:
        return;
    }
    // The thumb is put back at once; the dialog's setPos decides where it finally stands.
    setSliderPosition(m_pos);
    m_scrolling = true;
    send(code, proposed);
}

// Clicks on the arrows or the page area end here with SB_ENDSCROLL.
void ScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    endScroll();
}

// Key steps end with the key's release.
void ScrollBar::keyReleaseEvent(QKeyEvent* event)
{
    QScrollBar::keyReleaseEvent(event);
    endScroll();
}

// SB_ENDSCROLL is sent at most once per run of actions, and only after one was sent.
void ScrollBar::endScroll()
{
    if (m_scrolling) {
        m_scrolling = false;
        send(SB_ENDSCROLL, m_pos);
    }
}

// Without a notify function the codes are dropped.
void ScrollBar::send(int code, int pos)
{
    if (m_notify)
        m_notify(code, pos);
}

} // namespace platform
