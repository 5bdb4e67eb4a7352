// Handle registry and the posting queue. Posted messages travel as Qt events to one receiver
// in the UI thread, which looks the handle up only at delivery time, so a message to a window
// that has gone in the meantime is dropped instead of reaching freed memory.
#include "platform/ui/MessageTarget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <unordered_map>

namespace platform {

namespace {

    std::unordered_map<WindowHandle, MessageTarget*>& registry()
    {
        static std::unordered_map<WindowHandle, MessageTarget*> targets;
        return targets;
    }

    const QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::registerEventType());

    struct PostedMessage : QEvent {
        PostedMessage(
            WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
            : QEvent(kPostedMessage)
            , window(window)
            , message(message)
            , wParam(wParam)
            , lParam(lParam)
        {
        }
        WindowHandle window;
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };

    class Receiver : public QObject {
    public:
        bool event(QEvent* event) override
        {
            if (event->type() != kPostedMessage)
                return QObject::event(event);
            auto* posted = static_cast<PostedMessage*>(event);
            if (auto* target = MessageTarget::fromHandle(posted->window))
                target->onMessage(posted->message, posted->wParam, posted->lParam);
            return true;
        }
    };

    // Created on first use, which is the UI thread: every target registers before anything
    // can be posted to it. Moved to the application's thread to be sure.
    Receiver& receiver()
    {
        static Receiver* instance = [] {
            auto* r = new Receiver; // lives as long as the process
            if (auto* app = QCoreApplication::instance())
                r->moveToThread(app->thread());
            return r;
        }();
        return *instance;
    }

    WindowHandle nextHandle = 1;
}

MessageTarget::MessageTarget()
    : m_handle(nextHandle++)
{
    receiver();
    registry()[m_handle] = this;
}

MessageTarget::~MessageTarget() { registry().erase(m_handle); }

MessageTarget* MessageTarget::fromHandle(WindowHandle handle)
{
    auto found = registry().find(handle);
    return found == registry().end() ? nullptr : found->second;
}

void postMessage(
    WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    QCoreApplication::postEvent(&receiver(), new PostedMessage(window, message, wParam, lParam));
}

} // namespace platform
