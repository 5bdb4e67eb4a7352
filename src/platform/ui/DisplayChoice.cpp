// The environment alone decides, before the toolkit reads it at its start.
#include "platform/ui/DisplayChoice.h"

#include <cstdlib>

namespace platform {

void preferXWayland()
{
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* x = std::getenv("DISPLAY");
    if (std::getenv("QT_QPA_PLATFORM") || !wayland || !*wayland || !x || !*x)
        return;
    setenv("QT_QPA_PLATFORM", "xcb", 0);
}

} // namespace platform
