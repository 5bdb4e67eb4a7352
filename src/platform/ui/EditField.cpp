// The edit field over QLineEdit.
#include "platform/ui/EditField.h"

#include "platform/ui/Notifications.h"

#include <algorithm>

namespace platform {

// The id is kept for the dialog to find this field by. With border false, the field is drawn
// without a frame.
EditField::EditField(QWidget* parent, int id, bool border)
    : QLineEdit(parent)
    , m_id(id)
{
    setFrame(border);
    // textChanged also fires when the program sets the text, so EN_CHANGE follows calls as well as
    // typing.
    connect(this, &QLineEdit::textChanged, this, [this] {
        // Until the dialog installs a receiver, changes pass unreported.
        if (m_notify)
            m_notify(EN_CHANGE);
    });
}

void EditField::selectRange(int start, int end)
{
    // Both ends are clamped to the text's length. For example, with "hello", selectRange(0,
    // 0x7FFF) becomes 0 and 5, selecting everything with the cursor at 5.
    const int length = static_cast<int>(text().size());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    setSelection(start, end - start);
}

} // namespace platform
