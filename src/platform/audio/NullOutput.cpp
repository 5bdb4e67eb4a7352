// A 10 ms period keeps the stop latency and the CPU cost both small.
#include "platform/audio/NullOutput.h"

#include "platform/audio/Mixer.h"

#include <array>
#include <chrono>

namespace audio {

namespace {
    constexpr int kPeriodFrames = kSampleRate / 100;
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
            next += std::chrono::milliseconds(10);
            std::this_thread::sleep_until(next);
        }
    });
}

} // namespace audio
