// What a player offers to the desktop's media controls (media keys, the sound menu, command
// line remotes): a snapshot of its state, and the commands those controls may send. The
// program implements it; the desktop service reads and calls it on the UI thread only.
// It carries no bus types: positions are microseconds, texts are Qt strings.
#pragma once

#include <QString>
#include <cstdint>

namespace desktop {

enum class RemoteStatus { Stopped, Paused, Playing };

struct RemoteState {
    RemoteStatus status = RemoteStatus::Stopped;
    bool discPresent = false;
    int trackNumber = 0; // 1-based; 0 while there is no disc
    QString trackTitle;
    QString albumTitle;
    std::int64_t trackLengthUs = 0;
    double volume = 1.0; // 0..1
    bool volumeControl = false; // whether setVolume does anything
    bool loop = false;
    bool shuffle = false;
    bool canSwitch = false; // whether setLoop and setShuffle do anything
    bool canPlay = false;
    bool canPause = false;
    bool canSeek = false;
    bool canGoNext = false;
    bool canGoPrevious = false;

    bool operator==(const RemoteState&) const = default;
};

enum class RemoteCommand { Play, Pause, PlayPause, Stop, Next, Previous, Raise, Quit };

class MediaRemote {
public:
    virtual ~MediaRemote() = default;

    virtual RemoteState remoteState() = 0;
    // Where playback is within the current track.
    virtual std::int64_t positionUs() = 0;

    // Each acts as the player's own control for it would, refusals included.
    virtual void command(RemoteCommand command) = 0;
    // Moves by offset within the current track; past its end acts as Next. Returns whether
    // the position moved, so that the caller can announce the jump.
    virtual bool seekBy(std::int64_t offsetUs) = 0;
    // Moves to a position of the given track when it is the current one.
    virtual bool seekTo(int trackNumber, std::int64_t positionUs) = 0;
    // 0..1 (out of range is clamped); does nothing unless volumeControl.
    virtual void setVolume(double volume) = 0;
    virtual void setLoop(bool loop) = 0;
    virtual void setShuffle(bool shuffle) = 0;
};

} // namespace desktop
