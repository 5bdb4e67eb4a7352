// A list box: a bordered list of lines with a vertical scroll bar, one line selectable, sorted
// or not. The user's selection change and double-click reach its dialog as LBN_SELCHANGE and
// LBN_DBLCLK when the list notifies; changes made by calls never do.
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
