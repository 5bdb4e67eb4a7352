// A drop-down list combo box: the list box's item calls on a closed box that drops its list
// down. The user's choice reaches its dialog as CBN_SELCHANGE; choices made by calls never do.
#pragma once

#include "platform/ui/ItemList.h"

#include <QComboBox>
#include <functional>

namespace platform {

class ComboBox : public QComboBox, public ItemList {
public:
    // dropHeight: the height of the dropped list in pixels, as the template gives it.
    ComboBox(QWidget* parent, int id, bool sorted, int dropHeight);

    using ItemList::count; // the old call, not the widget's own

    int id() const { return m_id; }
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
    int m_id;
    std::function<void(int)> m_notify;
};

} // namespace platform
