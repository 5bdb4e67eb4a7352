// The list box over QListWidget: one current row stands for the old single selection.
#include "platform/ui/ListBox.h"

#include "platform/ui/Notifications.h"

namespace platform {

ListBox::ListBox(QWidget* parent, int id, bool sorted, bool notify)
    : QListWidget(parent)
    , ItemList(sorted)
    , m_id(id)
    , m_notifies(notify)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!isQuiet())
            send(LBN_SELCHANGE);
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { send(LBN_DBLCLK); });
}

int ListBox::itemCount() const { return QListWidget::count(); }
QString ListBox::itemText(int index) const { return item(index)->text(); }
void ListBox::insertItemAt(int index, const QString& text) { insertItem(index, text); }
void ListBox::removeItemAt(int index) { delete takeItem(index); }
void ListBox::removeAllItems() { clear(); }

void ListBox::selectItem(int index)
{
    setCurrentRow(index);
    if (index >= 0)
        scrollToItem(item(index));
}

int ListBox::selectedIndex() const
{
    const int row = currentRow();
    return row >= 0 && item(row)->isSelected() ? row : LB_ERR;
}

void ListBox::send(int code)
{
    if (m_notifies && m_notify)
        m_notify(code);
}

} // namespace platform
