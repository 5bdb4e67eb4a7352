// The output of a machine with neither a sound server nor a sound card: it pulls at the pace
// of real time and drops the frames, so positions, notices and timing stay as with sound. It
// rests (sleeps without a timer) while the mixer is dry.
#pragma once

#include "platform/audio/AudioOutput.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace audio {

class NullOutput : public AudioOutput {
public:
    NullOutput() = default;
    ~NullOutput() override;

    void start(Mixer& mixer) override;
    void wake() override;
    std::uint64_t discard() override { return 0; }
    std::uint64_t queuedFrames() const override { return 0; }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_awake = false; // guarded by m_mutex, as is m_quit
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace audio
