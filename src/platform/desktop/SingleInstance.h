// One player per desktop. The first player of a session owns a name on the session bus; a later
// launch finds the name taken, hands its request (the disc it names, or none) to the owner and
// ends. A lock file in the directory of the player's own files keeps a second player off those
// files where the bus cannot tell (no session bus, or another session on the same home).
// What it is not: a remote control; the media keys and the sound menu use MprisService.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

namespace desktop {

class SingleInstance {
public:
    enum class Claim {
        Ours, // this process is the player
        HandedOver, // the running player took the request
        Taken, // another player holds the lock of the files
        Unanswered, // the running player owns the name but did not answer
    };

    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // UI thread, once, before any window. request is the disc a later launch asks for (an
    // absolute path, or empty for none); lockPath the lock file beside the player's files.
    // Without a session bus (or when it refuses the name), the lock alone decides.
    Claim claim(const QString& request, const std::string& lockPath);

    // Why the claim was Unanswered, for standard error.
    QString fault() const;

    // What the player does with a request of a later launch. Requests are delivered from the
    // event loop once a handler is set and no modal dialog runs, so that a disc never changes
    // under a dialog of the set-up or a message box.
    using Handler = std::function<void(const QString& source)>;
    void onRequest(Handler handler);

    // The names on the bus, for the tests and the documentation.
    static constexpr const char* kBusName = "org.quibrel.Quibrel";
    static constexpr const char* kObjectPath = "/org/quibrel/Quibrel";

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace desktop
