// The application object: it builds the one main window, sets it up, shows it and runs the
// message loop until the window is closed.
#pragma once

#include <memory>

class PlayerWindow;

class PlayerApp {
public:
    PlayerApp();
    ~PlayerApp();
    int run();
    // Closes the main window, with its shutdown steps, and leaves the message loop; also while
    // a dialog of the window's set-up runs, before the loop has started.
    static void quit();
    PlayerWindow& window() { return *m_window; }

private:
    std::unique_ptr<PlayerWindow> m_window;
    bool m_quitting = false;
    static inline PlayerApp* s_running = nullptr;
};
