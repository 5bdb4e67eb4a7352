// The render path: a pull from the CD ring, the gain ramp, the event sound. It runs on the
// output thread every period, so it allocates nothing and holds its locks (see render) only
// for copies.
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cstring>

namespace audio {

namespace {
    // Two seconds of read-ahead: enough to ride out a slow drive, small enough to start fast.
    constexpr std::size_t kRingFrames = 2 * kSampleRate;
    // A full-scale gain change takes this many frames (about 10 ms): no click, no audible lag.
    constexpr float kGainStepPerFrame = 1.0f / 441.0f;

    float targetOf(std::uint32_t level, int channel)
    {
        return static_cast<float>(channel == 0 ? level & 0xFFFF : level >> 16) / 65535.0f;
    }
}

Mixer::Mixer()
    : m_cd(kRingFrames)
{
}

std::size_t Mixer::render(std::int16_t* samples, std::size_t frames)
{
    std::uint64_t token = 0;
    std::size_t cd = m_cd.pull(samples, frames, token);

    std::uint32_t level = m_level.load(std::memory_order_relaxed);
    for (int c = 0; c < 2; ++c) {
        float target = targetOf(level, c);
        float& gain = m_gain[c];
        if (gain == 1.0f && target == 1.0f)
            continue;
        for (std::size_t i = 0; i < cd; ++i) {
            if (gain < target)
                gain = std::min(target, gain + kGainStepPerFrame);
            else if (gain > target)
                gain = std::max(target, gain - kGainStepPerFrame);
            std::int16_t& s = samples[i * 2 + c];
            s = static_cast<std::int16_t>(static_cast<float>(s) * gain);
        }
    }

    std::size_t produced = cd;
    {
        std::lock_guard lock(m_soundMutex);
        if (m_sound) {
            std::size_t left = (m_sound->size() / 2) - m_soundAt;
            std::size_t n = std::min(left, frames);
            if (n > cd)
                std::memset(samples + cd * 2, 0, (n - cd) * kBytesPerFrame);
            const std::int16_t* from = m_sound->data() + m_soundAt * 2;
            for (std::size_t i = 0; i < n * 2; ++i)
                samples[i]
                    = static_cast<std::int16_t>(std::clamp(samples[i] + from[i], -32768, 32767));
            m_soundAt += n;
            produced = std::max(produced, n);
            if (m_soundAt * 2 >= m_sound->size())
                m_sound.reset();
        }
    }

    if (token) {
        std::lock_guard lock(m_listenerMutex);
        if (m_listener)
            m_listener(token);
    }
    return produced;
}

bool Mixer::hasMore() const { return m_cd.owesFrames() || soundPlaying(); }

void Mixer::setRangeListener(std::function<void(std::uint64_t)> listener)
{
    std::lock_guard lock(m_listenerMutex);
    m_listener = std::move(listener);
}

void Mixer::setCdLevel(std::uint32_t level) { m_level.store(level); }

void Mixer::playSound(std::shared_ptr<const std::vector<std::int16_t>> samples)
{
    std::lock_guard lock(m_soundMutex);
    m_sound.swap(samples);
    m_soundAt = 0;
    // The old sound, if any, is released here on leaving, outside the output thread.
}

bool Mixer::soundPlaying() const
{
    std::lock_guard lock(m_soundMutex);
    return m_sound != nullptr;
}

} // namespace audio
