// The output on the sound server (PulseAudio, or PipeWire through its PulseAudio service): one
// stream for the run on libpulse's threaded main loop, fed from its write callback, corked at
// rest. While the server is gone it keeps real-time pace silently and reconnects by itself.
#pragma once

#include "platform/audio/AudioOutput.h"

#include <atomic>
#include <memory>

namespace audio {

class PulseOutput : public AudioOutput {
public:
    // UI thread. Null when no sound server answers (none is ever spawned).
    static std::unique_ptr<PulseOutput> create();
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    void start(Mixer& mixer) override;
    void wake() override;
    std::uint64_t discard() override;
    std::uint64_t queuedFrames() const override;
    std::uint64_t underruns() const override { return m_underruns.load(); }

    struct Loop; // the main loop, its context and stream; touched only under the loop's lock
    explicit PulseOutput(std::unique_ptr<Loop> loop); // use create()

private:
    std::unique_ptr<Loop> m_loop;
    std::atomic<std::uint64_t> m_underruns { 0 };
};

} // namespace audio
