// The switch between the full-size layout and the compact ("Small Footprint") strip of the
// main window. Each layout keeps its own place on the screen (x1, y1 and x2, y2 of the
// window); the switch hides, shows and moves the controls, changes the frame and moves the
// window to the other layout's place. It holds no state of its own.
#pragma once

#include <QRect>

class PlayerWindow;

class CompactMode {
public:
    explicit CompactMode(PlayerWindow& window)
        : m_window(window)
    {
    }

    // Switches to the other layout and inverts the engine's smallFootprint.
    void toggle();

private:
    // Each arranges the controls and frame of its layout and returns the window's new place.
    QRect enterCompact();
    QRect leaveCompact();

    PlayerWindow& m_window;
};
