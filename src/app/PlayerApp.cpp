// The application object.
#include "app/PlayerApp.h"

#include "app/PlayerWindow.h"

#include <QApplication>

PlayerApp::PlayerApp()
    : m_window(std::make_unique<PlayerWindow>())
{
    m_window->setUp();
    m_window->show();
}

PlayerApp::~PlayerApp() = default;

int PlayerApp::run()
{
    s_running = this;
    const int result = QApplication::exec();
    s_running = nullptr;
    return result;
}

void PlayerApp::quit()
{
    if (s_running)
        s_running->m_window->close();
    QApplication::quit();
}
