// What every output plays: the CD stream under its software gain, with the current event
// sound mixed on top. Outputs call render from their own thread; everything else is set from
// the UI thread. Not an output: it never decides when frames are heard.
#pragma once

#include "platform/audio/SampleFormat.h"
#include "platform/audio/StreamBuffer.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace audio {

class Mixer {
public:
    Mixer();

    StreamBuffer& cdStream() { return m_cd; }

    // Output thread. Fills up to frames frames and returns how many hold sound; the output
    // pads the rest with silence only if it must play something at once. Never allocates and
    // never waits on I/O, but it is not lock-free: it takes the CD ring's lock (index
    // arithmetic and one or two copies), the event sound's lock (the mix of one period) and,
    // only when a range ends, the listener's lock. Each is held elsewhere just as briefly, by
    // the reader's push and by UI-thread setters, so a render waits at most for one copy.
    std::size_t render(std::int16_t* samples, std::size_t frames);

    // Output thread. Whether render has more to give, now or once the disc has been read:
    // while false, the output may rest.
    bool hasMore() const;

    // Any thread. Called on the output thread, from inside render, when the CD stream reaches
    // a limit armed with a token. The listener must hand the token on without allocating or
    // blocking (an atomic store and a wake-up).
    void setRangeListener(std::function<void(std::uint64_t token)> listener);

    // Any thread. Level of the CD stream, low word left, high word right, 0..0xFFFF each. The
    // gain moves to a new level over a few milliseconds so a change never clicks.
    void setCdLevel(std::uint32_t level);
    std::uint32_t cdLevel() const { return m_level.load(); }

    // UI thread. Plays samples (44.1 kHz stereo) over the CD, cutting off any sound still
    // playing; null stops the current sound.
    void playSound(std::shared_ptr<const std::vector<std::int16_t>> samples);
    bool soundPlaying() const;

private:
    StreamBuffer m_cd;
    std::atomic<std::uint32_t> m_level { 0xFFFF'FFFF };
    std::array<float, 2> m_gain { 1.0f, 1.0f };

    mutable std::mutex m_soundMutex;
    std::shared_ptr<const std::vector<std::int16_t>> m_sound;
    std::size_t m_soundAt = 0;

    std::mutex m_listenerMutex;
    std::function<void(std::uint64_t)> m_listener;
};

} // namespace audio
