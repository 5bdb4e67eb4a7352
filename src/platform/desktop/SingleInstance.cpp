// The name is claimed before any window exists and costs one round trip to the bus, whose
// connection the media-player service then shares. The name is our own rather than the
// media-player one: it can be owned at once, before the player's objects exist, and the
// desktop's media controls never see a player without them.
#include "platform/desktop/SingleInstance.h"

#include "platform/desktop/LaunchReceiver.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace desktop {

namespace {
    // A running player answers at once (it carries the request out later); one that does not
    // answer within this time is hung, and the new launch says so rather than wait with it.
    constexpr int kAnswerTimeoutMs = 5000;
    // The owner may end between our claim and our call; then the name is free to claim again.
    constexpr int kClaimAttempts = 3;
    constexpr int kModalRetryMs = 200;

    bool ownerGone(const QDBusMessage& reply)
    {
        return reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
            || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

struct SingleInstance::Private {
    QDBusConnection bus { QString() };
    bool ownsName = false;
    bool objectRegistered = false;
    int lock = -1;
    QString fault;
    Handler handler;
    std::vector<QString> pending;
    QTimer retry;
    LaunchReceiver receiver { [this](const QString& source) {
        pending.push_back(source);
        QMetaObject::invokeMethod(
            &retry, [this] { deliver(); }, Qt::QueuedConnection);
    } };

    void deliver()
    {
        if (!handler || pending.empty())
            return;
        if (QApplication::activeModalWidget()) {
            retry.start(kModalRetryMs);
            return;
        }
        std::vector<QString> requests;
        requests.swap(pending);
        for (const QString& source : requests)
            handler(source);
    }

    // Whether the lock is ours or cannot be had at all (a directory we may not write holds
    // no files of ours to protect); false only when another process holds it.
    bool takeLock(const std::string& path)
    {
        lock = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (lock < 0)
            return true;
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0)
            return true;
        const bool held = errno == EWOULDBLOCK;
        ::close(lock);
        lock = -1;
        return !held;
    }
};

SingleInstance::SingleInstance()
    : d(std::make_unique<Private>())
{
    d->retry.setSingleShot(true);
    QObject::connect(&d->retry, &QTimer::timeout, [this] { d->deliver(); });
}

SingleInstance::~SingleInstance()
{
    if (d->ownsName)
        d->bus.unregisterService(QString::fromLatin1(kBusName));
    if (d->objectRegistered)
        d->bus.unregisterObject(QString::fromLatin1(kObjectPath));
    if (d->lock >= 0)
        ::close(d->lock);
}

SingleInstance::Claim SingleInstance::claim(const QString& request, const std::string& lockPath)
{
    d->bus = QDBusConnection::sessionBus();
    const QString name = QString::fromLatin1(kBusName);
    const QString path = QString::fromLatin1(kObjectPath);
    if (d->bus.isConnected()) {
        // The object is there before the name, so that no caller finds the name without it.
        d->objectRegistered
            = d->bus.registerObject(path, &d->receiver, QDBusConnection::ExportAllSlots);
        for (int attempt = 0; d->objectRegistered && attempt < kClaimAttempts; ++attempt) {
            if (d->bus.registerService(name)) {
                d->ownsName = true;
                break;
            }
            QDBusMessage call = QDBusMessage::createMethodCall(name, path, name, "Open");
            call << request;
            const QDBusMessage reply = d->bus.call(call, QDBus::Block, kAnswerTimeoutMs);
            if (reply.type() == QDBusMessage::ReplyMessage)
                return Claim::HandedOver;
            if (!ownerGone(reply)) {
                d->fault = reply.errorMessage();
                return Claim::Unanswered;
            }
        }
    }
    return d->takeLock(lockPath) ? Claim::Ours : Claim::Taken;
}

QString SingleInstance::fault() const { return d->fault; }

void SingleInstance::onRequest(Handler handler)
{
    d->handler = std::move(handler);
    QMetaObject::invokeMethod(
        &d->retry, [this] { d->deliver(); }, Qt::QueuedConnection);
}

} // namespace desktop
