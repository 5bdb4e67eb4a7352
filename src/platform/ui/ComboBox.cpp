// The combo box over QComboBox, not editable.
#include "platform/ui/ComboBox.h"

#include "platform/ui/ClassicLook.h"
#include "platform/ui/Notifications.h"

#include <QAbstractItemView>
#include <algorithm>

namespace platform {

ComboBox::ComboBox(QWidget* parent, int id, bool sorted, int dropHeight)
    : QComboBox(parent)
    , ItemList(sorted)
    , m_id(id)
{
    applyClassicLook(this); // before its height is measured
    setEditable(false);
    setMaxVisibleItems(std::max(1, dropHeight / std::max(1, fontMetrics().height())));
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!isQuiet() && m_notify)
            m_notify(CBN_SELCHANGE);
    });
}

int ComboBox::itemCount() const { return QComboBox::count(); }
QString ComboBox::itemText(int index) const { return QComboBox::itemText(index); }
void ComboBox::insertItemAt(int index, const QString& text)
{
    // The old box chose nothing until told to; Qt's chooses its first line.
    const bool wasEmpty = QComboBox::count() == 0;
    insertItem(index, text);
    if (wasEmpty)
        setCurrentIndex(-1);
}
void ComboBox::removeItemAt(int index) { removeItem(index); }
void ComboBox::removeAllItems() { clear(); }
void ComboBox::selectItem(int index) { setCurrentIndex(index); }
int ComboBox::selectedIndex() const { return currentIndex(); }

} // namespace platform
