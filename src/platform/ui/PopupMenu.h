// A pop-up menu built fresh for one showing: entries by command id, each enabled or greyed and
// with or without a check mark, and separators. It is shown at a point of the screen until the
// user picks an entry or leaves it; the pick reaches the owner window's command handler once the
// menu is gone. It is not the system menu (see Window). Tests script the pick.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

namespace platform {

class Window;

// Entry flags.
constexpr unsigned MF_GRAYED = 0x0001;
constexpr unsigned MF_CHECKED = 0x0008;

struct MenuEntry {
    int id = 0; // 0 for a separator
    QString text;
    unsigned flags = 0;

    bool isSeparator() const { return id == 0 && text.isEmpty(); }
    bool operator==(const MenuEntry&) const = default;
};

class PopupMenu {
public:
    void append(int id, const QString& text, unsigned flags = 0);
    void appendSeparator();
    const std::vector<MenuEntry>& entries() const { return m_entries; }

    // Shows the menu with its top-left corner at globalPos and waits for the user; the id
    // picked, if any, then goes to owner.onCommand.
    void track(Window& owner, QPoint globalPos) const;

private:
    std::vector<MenuEntry> m_entries;
};

// While a script is installed, track shows nothing: the script gets the menu and the point
// and returns the id picked, or 0 for none. Pass an empty function to remove it.
void setPopupMenuScript(std::function<int(const PopupMenu&, QPoint)> script);

} // namespace platform
