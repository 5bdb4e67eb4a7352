// A horizontal scroll bar with the old manners: it does not move by itself. The user's actions
// reach its dialog as SB_* codes with the position they aim at, and the dialog sets the
// position it wants; a drag shows the thumb under the mouse until it ends.
#pragma once

#include <QScrollBar>
#include <functional>

namespace platform {

class ScrollBar : public QScrollBar {
public:
    ScrollBar(QWidget* parent, int id);

    int id() const { return m_id; }
    // Receives the code and, for the thumb codes, the thumb's position.
    void setNotify(std::function<void(int code, int pos)> notify) { m_notify = std::move(notify); }
    void setScrollRange(int min, int max);
    void setPos(int pos);
    int pos() const { return m_pos; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void onAction(int action);
    void endScroll();
    void send(int code, int pos);
    int m_id;
    int m_pos = 0;
    bool m_scrolling = false; // an action has been sent and its end not yet
    std::function<void(int, int)> m_notify;
};

} // namespace platform
