// Anything that can receive posted messages by window handle: every window, and test
// recorders. Registration and delivery happen on the UI thread; posting is allowed anywhere.
#pragma once

#include "platform/ui/WindowHandle.h"

#include <cstdint>

namespace platform {

class MessageTarget {
public:
    MessageTarget();
    virtual ~MessageTarget();
    MessageTarget(const MessageTarget&) = delete;
    MessageTarget& operator=(const MessageTarget&) = delete;

    WindowHandle handle() const { return m_handle; }

    // Called on the UI thread for each message posted to handle().
    virtual void onMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) = 0;

    // The target that owns a handle, or null when it is gone.
    static MessageTarget* fromHandle(WindowHandle handle);

private:
    WindowHandle m_handle;
};

} // namespace platform
