// The object at /org/mpris/MediaPlayer2 that carries the two protocol adaptors. It answers the
// writes of the Player interface's properties itself, with a D-Bus error when the player cannot
// take the value (the bus library would answer every adaptor property write with success);
// every other message goes on to the adaptors.
#pragma once

#include <QDBusVirtualObject>

namespace desktop {

class MediaRemote;
class MprisPlayerAdaptor;

class MprisObject : public QDBusVirtualObject {
public:
    explicit MprisObject(MediaRemote& remote);

    // Registers the object and its adaptors (made with this object as parent) at the path.
    bool registerOn(QDBusConnection& bus, const QString& path, MprisPlayerAdaptor* player);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    MediaRemote& m_remote;
    MprisPlayerAdaptor* m_player = nullptr;
};

} // namespace desktop
