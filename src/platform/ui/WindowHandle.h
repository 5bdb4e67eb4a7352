// Window handles as plain numbers, so that code without widgets (the engine, the device)
// can name a window and post to it. 0 names no window.
#pragma once

#include <cstdint>

namespace platform {

using WindowHandle = std::uint32_t;
constexpr WindowHandle kNoWindow = 0;

// Posts a message to a window's queue. Safe from any thread; the message is delivered later
// on the UI thread, never from inside this call, and dropped when the window no longer exists.
void postMessage(
    WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

} // namespace platform
