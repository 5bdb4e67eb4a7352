// The item calls that list boxes and drop-down combo boxes share, with the old meanings:
// indexes from 0, LB_ERR for a bad index or no selection, sorted lists placing added lines by
// a case-insensitive comparison. Selecting by call never notifies; only the user's choice does.
#pragma once

#include <QString>

namespace platform {

class ItemList {
public:
    virtual ~ItemList() = default;

    // Adds a line (in sorted place for a sorted list, else at the end); returns its index.
    int addString(const QString& text);
    // Inserts at index (-1: at the end), never sorting; returns the index or LB_ERR.
    int insertString(int index, const QString& text);
    // Deletes a line; returns the number of lines left, or LB_ERR.
    int deleteString(int index);
    void resetContent();
    int count() const { return itemCount(); }
    // Selects a line (-1: none); returns the index or LB_ERR.
    int setCurSel(int index);
    int curSel() const { return selectedIndex(); }
    // The text of a line; empty for a bad index.
    QString text(int index) const;

protected:
    explicit ItemList(bool sorted);
    bool isQuiet() const { return m_quiet > 0; }

    virtual int itemCount() const = 0;
    virtual QString itemText(int index) const = 0;
    virtual void insertItemAt(int index, const QString& text) = 0;
    virtual void removeItemAt(int index) = 0;
    virtual void removeAllItems() = 0;
    virtual void selectItem(int index) = 0; // -1 for none
    virtual int selectedIndex() const = 0;

private:
    // Calls that change the list by program, which must not look like the user's choice.
    struct Quiet {
        explicit Quiet(ItemList& list)
            : list(list)
        {
            ++list.m_quiet;
        }
        ~Quiet() { --list.m_quiet; }
        ItemList& list;
    };
    bool m_sorted;
    int m_quiet = 0;
};

} // namespace platform
