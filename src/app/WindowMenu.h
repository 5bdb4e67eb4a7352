// The main window's commands that are not buttons: the entries of its system menu, and the
// pop-up menu that the right mouse button opens in the compact layout with its entries. The
// two menus share ids 120..122 and 998 but give 123 and 124 different meanings. Holds no state
// of its own.
#pragma once

#include <QPoint>

class PlayerWindow;

// Entries of the pop-up menu that the system menu lacks or gives another meaning.
constexpr int kVolumeCommand = 123;
constexpr int kPopupSmallFootprintCommand = 124;
constexpr int kExitCommand = 125;

class WindowMenu {
public:
    explicit WindowMenu(PlayerWindow& window)
        : m_window(window)
    {
    }

    // An entry of the system menu, the system's own included; afterwards the caption says
    // what a minimised window shows.
    void sysCommand(int id);
    // An entry of the pop-up menu; false for an id that is not one (a button's).
    bool command(int id);
    // Builds the pop-up menu for this moment and shows it at a screen point; only the compact
    // layout has one.
    void popUp(QPoint globalPos);

private:
    void setup();
    void discInfo();
    void cdIndex();

    PlayerWindow& m_window;
};
