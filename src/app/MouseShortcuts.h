// The main window's mouse shortcuts: the double-clicks (Jump dialog, time-mode cycle, layout
// switch) and the hit-test answer that makes the whole compact window, border included and
// buttons excluded, a caption to drag it by. Holds no state of its own.
#pragma once

#include "platform/ui/Window.h"

class PlayerWindow;

class MouseShortcuts {
public:
    explicit MouseShortcuts(PlayerWindow& window)
        : m_window(window)
    {
    }

    void doubleClick(Qt::MouseButton button, platform::MouseArea area);
    // The answer for a point, given the frame's own answer there.
    int hitTest(int frameAnswer) const;

private:
    PlayerWindow& m_window;
};
