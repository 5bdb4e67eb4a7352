// Raise and Quit of the root interface.
#include "platform/desktop/MprisRootAdaptor.h"

#include "platform/desktop/MediaRemote.h"

#include <QMetaObject>

namespace desktop {

MprisRootAdaptor::MprisRootAdaptor(
    QObject* parent, MediaRemote& remote, QString identity, QString desktopEntry)
    : QDBusAbstractAdaptor(parent)
    , m_remote(remote)
    , m_identity(std::move(identity))
    , m_desktopEntry(std::move(desktopEntry))
{
}

void MprisRootAdaptor::Raise() { later(RemoteCommand::Raise); }

void MprisRootAdaptor::Quit() { later(RemoteCommand::Quit); }

void MprisRootAdaptor::later(RemoteCommand command)
{
    // After the reply, so that the caller does not wait for the player to shut down.
    QMetaObject::invokeMethod(
        this, [this, command] { m_remote.command(command); }, Qt::QueuedConnection);
}

} // namespace desktop
