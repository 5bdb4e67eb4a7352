// A 20 ms period keeps the stop latency well under what a user notices and wakes the
// thread only 50 times a second while something plays.
#include "platform/audio/NullOutput.h"

#include "platform/audio/Mixer.h"

#include <array>
#include <chrono>

namespace audio {

namespace {
    constexpr int kPeriodMs = 20;
    // At 44.1 kHz a period is 882 frames.
    constexpr int kPeriodFrames = kSampleRate * kPeriodMs / 1000;
}

NullOutput::~NullOutput()
{
    {
        std::lock_guard lock(m_mutex);
        // m_quit is set under the mutex, so the thread cannot miss it between its check and its
        // wait. The thread may still finish a period, up to 20 ms, before the join.
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void NullOutput::start(Mixer& mixer)
{
    // A second start is ignored, and the first mixer stays.
    if (m_thread.joinable())
        return;
    m_thread = std::thread([this, &mixer] {
        std::array<std::int16_t, kPeriodFrames * 2> period;
        auto next = std::chrono::steady_clock::now();
        std::unique_lock lock(m_mutex);
        while (!m_quit) {
            if (!m_awake) {
                m_wake.wait(lock);
                // After a rest, pacing restarts from now, so sleep_until does not rush through
                // periods to catch up on time spent asleep.
                next = std::chrono::steady_clock::now();
                continue;
            }
            // The lock is released while rendering and sleeping, so wake() and the destructor are
            // not held up for a period.
            lock.unlock();
            mixer.render(period.data(), kPeriodFrames);
            next += std::chrono::milliseconds(kPeriodMs);
            std::this_thread::sleep_until(next);
            lock.lock();
            // The thread rests after a period that left the mixer dry. wake() sets m_awake again
            // to resume.
            if (!mixer.hasMore())
                m_awake = false;
        }
    });
}

void NullOutput::wake()
{
    {
        std::lock_guard lock(m_mutex);
        m_awake = true;
    }
    m_wake.notify_all();
}

} // namespace audio
