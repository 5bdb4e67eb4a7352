// Sorted placement and index checks, once for both kinds of list.
#include "platform/ui/ItemList.h"

#include "platform/ui/Notifications.h"

namespace platform {

ItemList::ItemList(bool sorted)
    : m_sorted(sorted)
{
}

int ItemList::addString(const QString& text)
{
    // Quiet raises the counter for this call's scope. Selection signals raised inside it see
    // isQuiet() and send no notification.
    Quiet quiet(*this);
    int index = itemCount();
    if (m_sorted) {
        // After any equal lines, as the old list did.
        int low = 0, high = itemCount();
        while (low < high) {
            const int middle = (low + high) / 2;
            if (QString::compare(itemText(middle), text, Qt::CaseInsensitive) <= 0)
                low = middle + 1;
            else
                high = middle;
        }
        index = low;
    }
    insertItemAt(index, text);
    return index;
}

int ItemList::insertString(int index, const QString& text)
{
    // An index equal to the count also appends, like -1.
    if (index < -1 || index > itemCount())
        return LB_ERR;
    Quiet quiet(*this);
    if (index == -1)
        index = itemCount();
    insertItemAt(index, text);
    return index;
}

int ItemList::deleteString(int index)
{
    if (index < 0 || index >= itemCount())
        return LB_ERR;
    Quiet quiet(*this);
    removeItemAt(index);
    return itemCount();
}

void ItemList::resetContent()
{
    Quiet quiet(*this);
    removeAllItems();
}

int ItemList::setCurSel(int index)
{
    Quiet quiet(*this);
    // Any out-of-range index, -1 included, clears the selection. It answers LB_ERR even though the
    // deselection was asked for.
    if (index < 0 || index >= itemCount()) {
        selectItem(-1);
        return LB_ERR;
    }
    selectItem(index);
    return index;
}

QString ItemList::text(int index) const
{
    if (index < 0 || index >= itemCount())
        return {};
    return itemText(index);
}

} // namespace platform
