// Where the mixer's frames go: the sound server, an ALSA device, a silent stand-in that keeps
// time, or a capture for tests. An output only pulls and plays; what it plays is the mixer's.
// It rests (sends nothing, wakes nothing) while the mixer has nothing to give.
#pragma once

#include <cstdint>

namespace audio {

class Mixer;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // UI thread. Begins serving mixer (44.1 kHz, 16-bit, stereo) on the output's own thread,
    // at rest until the first wake(). A second call does nothing.
    virtual void start(Mixer& mixer) = 0;

    // UI thread. The mixer has frames, or will have them soon (a play was started, a sound
    // set): leave rest and pull. The output rests again by itself once the mixer runs dry and
    // expects nothing more and what was queued has been heard.
    virtual void wake() = 0;

    // UI thread. Silences the output at once and throws away what it has taken but not yet
    // played; returns how many frames that was. The output rests until the next wake(). The
    // caller stops the mixer's CD stream first, so that the count is exact.
    virtual std::uint64_t discard() = 0;

    // Any thread. Frames taken from the mixer and not yet heard: the distance between what
    // was read and what is heard, which the device subtracts to report the heard position.
    virtual std::uint64_t queuedFrames() const = 0;

    // Any thread. Times the output ran dry while the mixer still had sound to give.
    virtual std::uint64_t underruns() const { return 0; }

    // Any thread. Commands whose wait on the sound server reached its bound, so that they
    // took effect from an estimate of what was heard.
    virtual std::uint64_t lateCommands() const { return 0; }

    // UI thread. When the last discard() took an estimate and the server has since said what it
    // really threw away: the frames the estimate fell short of the heard place (negative when
    // it ran ahead). 0 otherwise; taking it resets it.
    virtual std::int64_t lateCorrection() { return 0; }
};

} // namespace audio
