// Where the mixer's frames go: the desktop's sound server, a silent stand-in that keeps time,
// or a capture for tests. An output only pulls and plays; what it plays is the mixer's.
#pragma once

#include <cstdint>

namespace audio {

class Mixer;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // UI thread. Starts pulling from mixer (44.1 kHz, 16-bit, stereo) on the output's own
    // thread and keeps doing so until destruction. A second call does nothing.
    virtual void start(Mixer& mixer) = 0;

    // UI thread. Throws away what the output has taken but not yet played, so that a stop is
    // heard at once. Afterwards queuedFrames() is 0 until the next pull.
    virtual void discardQueued() = 0;

    // Any thread. Frames taken from the mixer and not yet heard: the distance between what
    // was read and what is heard, which the device subtracts to report the heard position.
    virtual std::uint64_t queuedFrames() const = 0;
};

} // namespace audio
