// The pop-up menu on QMenu, in the look and the bold system font of the system menu.
#include "platform/ui/PopupMenu.h"

#include "platform/ui/ClassicLook.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Window.h"

#include <QMenu>

namespace platform {

namespace {
    // The test hook, empty until setPopupMenuScript installs one.
    std::function<int(const PopupMenu&, QPoint)>& script()
    {
        static std::function<int(const PopupMenu&, QPoint)> installed;
        return installed;
    }
}

void setPopupMenuScript(std::function<int(const PopupMenu&, QPoint)> s) { script() = std::move(s); }

void PopupMenu::append(int id, const QString& text, unsigned flags)
{
    // Entries stay in the order appended. The menu is shown in that order and searched in it for
    // the pick.
    m_entries.push_back({ id, text, flags });
}

// A default entry, with id 0 and empty text, is what isSeparator recognises.
void PopupMenu::appendSeparator() { m_entries.push_back({}); }

void PopupMenu::track(Window& owner, QPoint globalPos) const
{
    int picked = 0;
    // With a script installed nothing is shown; the script's answer is treated like a real pick.
    if (script()) {
        picked = script()(*this, globalPos);
    } else {
        // The menu is built anew for each showing, from the entries as they are now. exec blocks
        // until the user picks or leaves.
        QMenu menu(&owner);
        applyClassicLook(&menu);
        menu.setFont(systemFont());
        for (const auto& entry : m_entries) {
            if (entry.isSeparator()) {
                menu.addSeparator();
                continue;
            }
            QAction* action = menu.addAction(entry.text);
            action->setData(entry.id);
            action->setEnabled(!(entry.flags & MF_GRAYED));
            // A check mark needs a checkable action, so only checked entries become checkable.
            action->setCheckable(entry.flags & MF_CHECKED);
            action->setChecked(entry.flags & MF_CHECKED);
        }
        // A null action means the user left the menu, so picked stays 0.
        if (QAction* chosen = menu.exec(globalPos))
            picked = chosen->data().toInt();
    }
    // A greyed entry cannot be picked, whoever answers.
    for (const auto& entry : m_entries)
        if (picked != 0 && entry.id == picked && !(entry.flags & MF_GRAYED)) {
            // onCommand runs after the menu has closed, and only for the first entry with that id.
            // A script's answer of 0, or an id not in the menu, does nothing.
            owner.onCommand(picked);
            return;
        }
}

} // namespace platform
