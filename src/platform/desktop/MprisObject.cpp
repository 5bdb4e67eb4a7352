// A virtual object over adaptors: the bus library hands each message first to handleMessage
// and, when it declines, on to the adaptors, whose introspection it also publishes.
#include "platform/desktop/MprisObject.h"

#include "platform/desktop/MediaRemote.h"
#include "platform/desktop/MprisPlayerAdaptor.h"
#include "platform/desktop/MprisWrites.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace desktop {

namespace {
    constexpr const char* kPropertiesInterface = "org.freedesktop.DBus.Properties";
    constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";
}

MprisObject::MprisObject(MediaRemote& remote)
    : m_remote(remote)
{
}

bool MprisObject::registerOn(QDBusConnection& bus, const QString& path, MprisPlayerAdaptor* player)
{
    m_player = player;
    // The messages the object declines reach the adaptors only when the registration exports
    // them; for a virtual object the option that says so is spelled SubPath.
    static_assert(int(QDBusConnection::SubPath) == int(QDBusConnection::ExportAdaptors));
    return bus.registerVirtualObject(path, this, QDBusConnection::SubPath);
}

QString MprisObject::introspect(const QString&) const { return {}; }

bool MprisObject::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.interface() != QLatin1String(kPropertiesInterface)
        || message.member() != QLatin1String("Set") || message.signature() != QLatin1String("ssv")
        || !m_player)
        return false;
    // A write that names no interface finds the Player's properties too.
    const QList<QVariant> args = message.arguments();
    const QString interface = args.at(0).toString();
    if (!interface.isEmpty() && interface != QLatin1String(kPlayerInterface))
        return false;
    const QString property = args.at(1).toString();
    const QVariant value = qvariant_cast<QDBusVariant>(args.at(2)).variant();
    const WriteAnswer answer = answerWrite(property, value, m_remote.remoteState());
    if (answer == WriteAnswer::ReadOnly)
        return false;
    if (answer != WriteAnswer::Honoured) {
        connection.send(message.createErrorReply(errorName(answer),
            QStringLiteral("%1 cannot be set to %2 now").arg(property, value.toString())));
        return true;
    }
    if (property == QLatin1String("LoopStatus"))
        m_player->setLoopStatus(value.toString());
    else if (property == QLatin1String("Shuffle"))
        m_player->setShuffle(value.toBool());
    else if (property == QLatin1String("Volume"))
        m_player->setVolume(value.toDouble());
    connection.send(message.createReply());
    return true;
}

} // namespace desktop
