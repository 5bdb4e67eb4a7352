// The org.mpris.MediaPlayer2 interface: who the player is, and Raise and Quit.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>

namespace desktop {

class MediaRemote;
enum class RemoteCommand;

// Each property answers with a fixed value or a string given at construction, and Raise and Quit
// become commands on the remote that are queued to run after the call's reply.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ yes)
    Q_PROPERTY(bool CanRaise READ yes)
    Q_PROPERTY(bool HasTrackList READ no)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ none)
    Q_PROPERTY(QStringList SupportedMimeTypes READ none)

public:
    MprisRootAdaptor(QObject* parent, MediaRemote& remote, QString identity, QString desktopEntry);

    // yes serves both CanQuit and CanRaise, and no serves HasTrackList.
    bool yes() const { return true; }
    bool no() const { return false; }
    QString identity() const { return m_identity; }
    QString desktopEntry() const { return m_desktopEntry; }
    // SupportedUriSchemes and SupportedMimeTypes both read this empty list.
    QStringList none() const { return {}; }

public slots:
    void Raise();
    void Quit();

private:
    // Queues the command on the event loop.
    void later(RemoteCommand command);

    // Held by reference: the remote must outlive the adaptor.
    MediaRemote& m_remote;
    QString m_identity;
    QString m_desktopEntry;
};

} // namespace desktop
