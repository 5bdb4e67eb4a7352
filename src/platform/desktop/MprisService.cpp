// Registration on the session bus and the announcements. The state is compared a few times a
// second rather than pushed by the player, so that every way the player changes (its buttons,
// the end of a track, the drive) reaches the desktop without the player knowing about it.
#include "platform/desktop/MprisService.h"

#include "platform/desktop/MediaRemote.h"
#include "platform/desktop/MprisObject.h"
#include "platform/desktop/MprisPlayerAdaptor.h"
#include "platform/desktop/MprisRootAdaptor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdlib>
#include <optional>

namespace desktop {

namespace {
    constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";
    constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";
    constexpr int kWatchIntervalMs = 250;
    // A position further than this from where playing (or standing) would have taken it is a
    // jump that the desktop hears of as Seeked.
    constexpr std::int64_t kJumpToleranceUs = 1'000'000;
}

struct MprisService::Private {
    MediaRemote& remote;
    QDBusConnection bus = QDBusConnection::sessionBus();
    QString busName;
    MprisObject object; // what the adaptors hang on
    MprisPlayerAdaptor* player = nullptr;
    QTimer watch;
    std::optional<RemoteState> heard;
    bool sought = false; // a command from the bus moved the position
    std::int64_t heardPositionUs = 0;
    QElapsedTimer sinceHeard;

    explicit Private(MediaRemote& r)
        : remote(r)
        , object(r)
    {
    }
};

MprisService::MprisService(
    MediaRemote& remote, const QString& name, const QString& identity, const QString& desktopEntry)
    : d(std::make_unique<Private>(remote))
{
    if (!d->bus.isConnected())
        return;
    new MprisRootAdaptor(&d->object, remote, identity, desktopEntry);
    d->player = new MprisPlayerAdaptor(&d->object, remote, [this](bool sought) {
        d->sought = sought;
        update();
    });
    if (!d->object.registerOn(d->bus, QString::fromLatin1(kObjectPath), d->player))
        return;
    QString wanted = QStringLiteral("org.mpris.MediaPlayer2.") + name;
    if (!d->bus.registerService(wanted)) {
        wanted += QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
        if (!d->bus.registerService(wanted)) {
            d->bus.unregisterObject(QString::fromLatin1(kObjectPath));
            return;
        }
    }
    d->busName = wanted;
    update();
    QObject::connect(&d->watch, &QTimer::timeout, [this] { update(); });
    d->watch.start(kWatchIntervalMs);
}

MprisService::~MprisService()
{
    if (d->busName.isEmpty())
        return;
    d->bus.unregisterService(d->busName);
    d->bus.unregisterObject(QString::fromLatin1(kObjectPath));
}

QString MprisService::busName() const { return d->busName; }

void MprisService::update()
{
    if (d->busName.isEmpty())
        return;
    const RemoteState now = d->remote.remoteState();
    const std::int64_t position = d->remote.positionUs();

    if (!d->heard || now != *d->heard) {
        const QVariantMap before
            = d->heard ? MprisPlayerAdaptor::properties(*d->heard) : QVariantMap();
        const QVariantMap after = MprisPlayerAdaptor::properties(now);
        QVariantMap changed;
        for (auto it = after.begin(); it != after.end(); ++it) {
            if (before.value(it.key()) != it.value())
                changed.insert(it.key(), it.value());
        }
        if (!changed.isEmpty()) {
            QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kObjectPath),
                QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("PropertiesChanged"));
            signal << QString::fromLatin1(kPlayerInterface) << changed << QStringList();
            d->bus.send(signal);
        }
    }

    // A jump is looked for only while the track and the state stay: a new track or a stop
    // moves the position by itself.
    if (d->heard && d->heard->trackNumber == now.trackNumber && d->heard->status == now.status) {
        const bool playing = now.status == RemoteStatus::Playing;
        const std::int64_t expected
            = d->heardPositionUs + (playing ? d->sinceHeard.nsecsElapsed() / 1000 : 0);
        const std::int64_t drift = position > expected ? position - expected : expected - position;
        d->sought = d->sought || drift > kJumpToleranceUs;
    }
    if (d->sought)
        emit d->player->Seeked(position);
    d->sought = false;

    d->heard = now;
    d->heardPositionUs = position;
    d->sinceHeard.start();
}

} // namespace desktop
