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

int PlayerApp::run() { return QApplication::exec(); }
