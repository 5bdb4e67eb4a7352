// Turns SIGTERM, SIGINT and SIGHUP into a call on the UI thread, so that the program ends
// through its normal shutdown instead of being cut off. The signal handler only writes a byte
// to a pipe; a socket notifier reads it in the event loop. One instance at a time.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace platform {

class TerminationSignals : public QObject {
public:
    // onSignal runs on the UI thread with the signal's number, once for each signal caught.
    explicit TerminationSignals(std::function<void(int signal)> onSignal);
    // Puts the default actions back.
    ~TerminationSignals() override;

private:
    void readPending();

    std::function<void(int)> m_onSignal;
    QSocketNotifier* m_notifier = nullptr; // child of this object
};

} // namespace platform
