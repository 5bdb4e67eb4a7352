// Double-clicks by button and area, and the compact window's hit test.
#include "app/MouseShortcuts.h"

#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"

using namespace platform;

namespace {
constexpr std::uint8_t kLastTimeMode = 3;
}

void MouseShortcuts::doubleClick(Qt::MouseButton button, MouseArea area)
{
    PlayerWindow& w = m_window;
    const bool compact = discEngine->smallFootprint;
    // In the compact layout the whole window is caption: its double-clicks are non-client
    // ones. In the full-size layout a double-click on the frame does nothing, and so never
    // closes the window.
    if (area == MouseArea::NonClient && !compact)
        return;
    switch (button) {
    case Qt::LeftButton:
        w.runJumpDialog();
        break;
    case Qt::RightButton:
        if (area == MouseArea::Client && !compact) {
            w.timeMode = w.timeMode >= kLastTimeMode ? 1 : w.timeMode + 1;
            w.refreshReadouts(true);
        }
        break;
    case Qt::MiddleButton:
        w.toggleCompact();
        break;
    default:
        break;
    }
}

int MouseShortcuts::hitTest(int frameAnswer) const
{
    if (!discEngine->smallFootprint || frameAnswer == HTMINBUTTON || frameAnswer == HTSYSMENU)
        return frameAnswer;
    return HTCAPTION;
}
