// The small interface org.quibrel.Quibrel through which a later launch of the player hands its
// request to the running one: Open(source), where an empty source asks only for the window.
#pragma once

#include <QObject>
#include <functional>

namespace desktop {

class LaunchReceiver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quibrel.Quibrel")

public:
    explicit LaunchReceiver(std::function<void(const QString& source)> received)
        : m_received(std::move(received))
    {
    }

public slots:
    // Answers at once; the request is carried out later from the event loop.
    void Open(const QString& source) { m_received(source); }

private:
    std::function<void(const QString& source)> m_received;
};

} // namespace desktop
