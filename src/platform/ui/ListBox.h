// A list box: a bordered list of lines, one line selectable, sorted or not, drawn as the old
// ones were: rows one font line high, text clipped at the right edge (never shortened with
// "..."), navy selection, a dotted focus rectangle on the current row, and a vertical scroll
// bar only while the rows overflow. The user's selection change and double-click reach its
// dialog as LBN_SELCHANGE and LBN_DBLCLK when the list notifies; changes made by calls never do.
#pragma once

#include "platform/ui/ItemList.h"

#include <QListWidget>
#include <functional>

namespace platform {

class ListBox : public QListWidget, public ItemList {
public:
    ListBox(QWidget* parent, int id, bool sorted, bool notify);

    using ItemList::count; // the old call, not the widget's own

    int id() const { return m_id; }
    // Cuts the height down to whole rows, as the old list box did unless told otherwise.
    void fitWholeRows();
    int rowHeight() const;
    // Receives the notification codes; the dialog sets it.
    void setNotify(std::function<void(int code)> notify) { m_notify = std::move(notify); }

protected:
    int itemCount() const override;
    QString itemText(int index) const override;
    void insertItemAt(int index, const QString& text) override;
    void removeItemAt(int index) override;
    void removeAllItems() override;
    void selectItem(int index) override;
    int selectedIndex() const override;

private:
    void send(int code);
    int m_id;
    bool m_notifies;
    std::function<void(int)> m_notify;
};

} // namespace platform
