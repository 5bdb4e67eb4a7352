// A single-line edit field: bordered or not, scrolling sideways under long text, with an
// optional length limit. Text changes reach its dialog as EN_CHANGE.
#pragma once

#include <QLineEdit>
#include <functional>

namespace platform {

class EditField : public QLineEdit {
public:
    EditField(QWidget* parent, int id, bool border);

    int id() const { return m_id; }
    void setNotify(std::function<void(int code)> notify) { m_notify = std::move(notify); }
    // The old selection call: from start up to end, where an end past the text (0x7FFF by
    // custom) means to its end; the cursor stays at the end of the selection.
    void selectRange(int start, int end);

private:
    int m_id;
    std::function<void(int)> m_notify;
};

} // namespace platform
