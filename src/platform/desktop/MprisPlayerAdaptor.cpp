// The Player interface: the state as the protocol spells it, and the commands.
#include "platform/desktop/MprisPlayerAdaptor.h"

#include "platform/desktop/MediaRemote.h"

namespace desktop {

namespace {
    constexpr const char* kNoTrackPath = "/org/mpris/MediaPlayer2/TrackList/NoTrack";

    // Stopped, and any value the switch does not name, both give "Stopped".
    QString statusText(RemoteStatus status)
    {
        switch (status) {
        case RemoteStatus::Playing:
            return QStringLiteral("Playing");
        case RemoteStatus::Paused:
            return QStringLiteral("Paused");
        case RemoteStatus::Stopped:
            break;
        }
        return QStringLiteral("Stopped");
    }

    // mpris:trackid is always there; with no track (0) it is the only entry. Example, track 3:
    // trackid /org/quibrel/Track/3, xesam:trackNumber 3, length in microseconds.
    QVariantMap metadataOf(const RemoteState& state)
    {
        QVariantMap map;
        map.insert(QStringLiteral("mpris:trackid"),
            QVariant::fromValue(MprisPlayerAdaptor::trackId(state.trackNumber)));
        if (state.trackNumber == 0)
            return map;
        map.insert(QStringLiteral("mpris:length"), qlonglong(state.trackLengthUs));
        map.insert(QStringLiteral("xesam:title"), state.trackTitle);
        map.insert(QStringLiteral("xesam:album"), state.albumTitle);
        map.insert(QStringLiteral("xesam:trackNumber"), state.trackNumber);
        return map;
    }
}

MprisPlayerAdaptor::MprisPlayerAdaptor(
    QObject* parent, MediaRemote& remote, std::function<void(bool sought)> changed)
    : QDBusAbstractAdaptor(parent)
    , m_remote(remote)
    , m_changed(std::move(changed))
{
    // The parent's signals are not relayed onto the bus as this interface's; changes reach the
    // caller through m_changed.
    setAutoRelaySignals(false);
}

// Any number below 1 gives the NoTrack path; 5 gives /org/quibrel/Track/5. SetPosition compares
// against this, so both must make the same path.
QDBusObjectPath MprisPlayerAdaptor::trackId(int trackNumber)
{
    if (trackNumber <= 0)
        return QDBusObjectPath(QString::fromLatin1(kNoTrackPath));
    return QDBusObjectPath(QStringLiteral("/org/quibrel/Track/%1").arg(trackNumber));
}

// One snapshot spelled as the protocol's properties; Position is not among them and is read
// through position() instead.
QVariantMap MprisPlayerAdaptor::properties(const RemoteState& state)
{
    return {
        { QStringLiteral("PlaybackStatus"), statusText(state.status) },
        { QStringLiteral("LoopStatus"),
            state.loop ? QStringLiteral("Playlist") : QStringLiteral("None") },
        { QStringLiteral("Shuffle"), state.shuffle },
        { QStringLiteral("Metadata"), metadataOf(state) },
        { QStringLiteral("Volume"), state.volume },
        { QStringLiteral("CanGoNext"), state.canGoNext },
        { QStringLiteral("CanGoPrevious"), state.canGoPrevious },
        { QStringLiteral("CanPlay"), state.canPlay },
        { QStringLiteral("CanPause"), state.canPause },
        { QStringLiteral("CanSeek"), state.canSeek },
    };
}

// Each getter takes a fresh snapshot, so two property reads may see different states.
RemoteState MprisPlayerAdaptor::state() const { return m_remote.remoteState(); }

// The action runs from this object's event loop; m_changed hears its result, true only from a seek
// that moved.
void MprisPlayerAdaptor::later(std::function<bool()> action)
{
    // After the reply: a command may run a modal message box (a refused play), and the
    // caller must not wait for the user to close it.
    QMetaObject::invokeMethod(
        this,
        [this, action = std::move(action)] {
            const bool sought = action();
            if (m_changed)
                m_changed(sought);
        },
        Qt::QueuedConnection);
}

// Commands report no jump, so m_changed gets false.
void MprisPlayerAdaptor::run(RemoteCommand command)
{
    later([this, command] {
        m_remote.command(command);
        return false;
    });
}

QString MprisPlayerAdaptor::playbackStatus() const { return statusText(state().status); }

QString MprisPlayerAdaptor::loopStatus() const
{
    return state().loop ? QStringLiteral("Playlist") : QStringLiteral("None");
}

void MprisPlayerAdaptor::setLoopStatus(const QString& status)
{
    // The player repeats the whole order or nothing; "Track" is the nearest it has. Other
    // words never come here (MprisObject refuses them).
    const bool loop = status != QLatin1String("None");
    // Every word but "None" turns looping on.
    later([this, loop] {
        m_remote.setLoop(loop);
        return false;
    });
}

bool MprisPlayerAdaptor::shuffle() const { return state().shuffle; }

void MprisPlayerAdaptor::setShuffle(bool shuffle)
{
    later([this, shuffle] {
        m_remote.setShuffle(shuffle);
        return false;
    });
}

QVariantMap MprisPlayerAdaptor::metadata() const { return metadataOf(state()); }

double MprisPlayerAdaptor::volume() const { return state().volume; }

void MprisPlayerAdaptor::setVolume(double volume)
{
    later([this, volume] {
        m_remote.setVolume(volume);
        return false;
    });
}

// Asked of the player on each read, not taken from a snapshot.
qlonglong MprisPlayerAdaptor::position() const { return m_remote.positionUs(); }
bool MprisPlayerAdaptor::canGoNext() const { return state().canGoNext; }
bool MprisPlayerAdaptor::canGoPrevious() const { return state().canGoPrevious; }
bool MprisPlayerAdaptor::canPlay() const { return state().canPlay; }
bool MprisPlayerAdaptor::canPause() const { return state().canPause; }
bool MprisPlayerAdaptor::canSeek() const { return state().canSeek; }

void MprisPlayerAdaptor::Next() { run(RemoteCommand::Next); }

void MprisPlayerAdaptor::Previous() { run(RemoteCommand::Previous); }

void MprisPlayerAdaptor::Pause() { run(RemoteCommand::Pause); }

void MprisPlayerAdaptor::PlayPause() { run(RemoteCommand::PlayPause); }

void MprisPlayerAdaptor::Stop() { run(RemoteCommand::Stop); }

void MprisPlayerAdaptor::Play() { run(RemoteCommand::Play); }

void MprisPlayerAdaptor::Seek(qlonglong Offset)
{
    // Offset is in microseconds and may be negative; seekBy's answer says whether the jump is
    // announced.
    later([this, Offset] { return m_remote.seekBy(Offset); });
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& TrackId, qlonglong Position)
{
    // The track is compared when the queued action runs, against the track current then.
    later([this, TrackId, Position] {
        // A position for another track than the current one is stale and is ignored.
        const int track = state().trackNumber;
        return TrackId == trackId(track) && m_remote.seekTo(track, Position);
    });
}

// Opening by URI is accepted and does nothing.
void MprisPlayerAdaptor::OpenUri(const QString&) { }

} // namespace desktop
