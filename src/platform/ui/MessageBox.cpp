// The message box: the call's script when a test installed one, else a MessageBoxDialog.
#include "platform/ui/MessageBox.h"

#include "platform/ui/MessageBoxDialog.h"
#include "platform/ui/MessageTarget.h"

namespace platform {

namespace {
    std::function<int(const MessageBoxCall&)>& script()
    {
        static std::function<int(const MessageBoxCall&)> installed;
        return installed;
    }
}

void setMessageBoxScript(std::function<int(const MessageBoxCall&)> s) { script() = std::move(s); }

int messageBox(
    WindowHandle owner, const std::string& text, const std::string& caption, unsigned style)
{
    if (script())
        return script()({ owner, text, caption, style });
    auto* window = dynamic_cast<Window*>(MessageTarget::fromHandle(owner));
    MessageBoxDialog box(window, text, caption, style);
    return box.run();
}

} // namespace platform
