// A 20 ms period keeps the stop latency well under what a user notices and wakes the
// thread only 50 times a second.
#include "platform/audio/NullOutput.h"

#include "platform/audio/Mixer.h"

#include <array>
#include <chrono>

namespace audio {

namespace {
    constexpr int kPeriodMs = 20;
    constexpr int kPeriodFrames = kSampleRate * kPeriodMs / 1000;
}

NullOutput::~NullOutput()
{
    m_quit = true;
    if (m_thread.joinable())
        m_thread.join();
}

void NullOutput::start(Mixer& mixer)
{
    if (m_thread.joinable())
        return;
    m_thread = std::thread([this, &mixer] {
        std::array<std::int16_t, kPeriodFrames * 2> period;
        auto next = std::chrono::steady_clock::now();
        while (!m_quit) {
            mixer.render(period.data(), kPeriodFrames);
            next += std::chrono::milliseconds(kPeriodMs);
            std::this_thread::sleep_until(next);
        }
    });
}

} // namespace audio
