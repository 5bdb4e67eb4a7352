// The application object.
#include "app/PlayerApp.h"

#include "app/PlayerWindow.h"

#include <QApplication>

PlayerApp::PlayerApp()
    : m_window(std::make_unique<PlayerWindow>())
{
    // Set before setUp, so that a quit() from a set-up dialog finds this object.
    s_running = this;
    m_window->setUp();
    // If setUp has already called quit, the window stays hidden and run returns 0 without entering
    // the loop.
    if (!m_quitting)
        m_window->show();
}

PlayerApp::~PlayerApp() { s_running = nullptr; }

int PlayerApp::run() { return m_quitting ? 0 : QApplication::exec(); }

void PlayerApp::quit()
{
    if (s_running && !s_running->m_quitting) {
        s_running->m_quitting = true;
        s_running->m_window->close();
    }
    // Leaves every loop that runs, a dialog's too.
    QApplication::exit(0);
}
