// The output of a machine without a sound server: it pulls at the pace of real time and
// drops the frames, so positions, notices and timing stay as with sound.
#pragma once

#include "platform/audio/AudioOutput.h"

#include <atomic>
#include <thread>

namespace audio {

class NullOutput : public AudioOutput {
public:
    NullOutput() = default;
    ~NullOutput() override;

    void start(Mixer& mixer) override;
    void discardQueued() override { }
    std::uint64_t queuedFrames() const override { return 0; }

private:
    std::atomic<bool> m_quit { false };
    std::thread m_thread;
};

} // namespace audio
