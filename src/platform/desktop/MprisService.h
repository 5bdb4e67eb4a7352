// The player on the session bus under the media-player remote protocol (MPRIS 2): the root
// and Player interfaces at /org/mpris/MediaPlayer2, answered from a MediaRemote. Without a
// session bus it stays idle and says nothing; the player runs as before.
#pragma once

#include <QString>
#include <memory>

namespace desktop {

class MediaRemote;

class MprisService {
public:
    // Registers at once as org.mpris.MediaPlayer2.<name> (or, when that name is taken, with
    // ".instance<pid>" after it). desktopEntry is the desktop file's name without ".desktop".
    MprisService(MediaRemote& remote, const QString& name, const QString& identity,
        const QString& desktopEntry);
    ~MprisService();
    MprisService(const MprisService&) = delete;
    MprisService& operator=(const MprisService&) = delete;

    // The bus name held, or empty when the service is idle.
    QString busName() const;

    // Compares the player with what the bus last heard and announces what changed
    // (PropertiesChanged; Seeked for a jump of the position). Runs by itself a few times a
    // second and at once after each command from the bus.
    void update();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace desktop
