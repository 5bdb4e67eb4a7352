// The output on the sound server (PulseAudio, or PipeWire through its PulseAudio service): one
// stream for the run on libpulse's threaded main loop, fed from its write callback, corked at
// rest. While the server is gone, or was never there, it keeps real-time pace silently and
// looks for it again every second, moving to it when it answers, even in the middle of a play.
//
// Which calls may block, and for how long (a stopped server must not stop the caller):
// - create() waits for the server's answer at most waitMs.
// - discard() waits for the server's answer to its flush at most 40 ms; past that it takes
//   effect at once from the server's last timing and its counts are put right when the answer
//   comes.
// - start(), wake() and queuedFrames() never wait on the server: they only take the loop's
//   lock, which the loop holds for a callback's own work, never across a round trip.
#pragma once

#include "platform/audio/AudioOutput.h"

#include <atomic>
#include <memory>

namespace audio {

class PulseOutput : public AudioOutput {
public:
    // UI thread. Null only when libpulse's main loop cannot run. Without a server's answer
    // within waitMs the output starts silent and keeps looking (none is ever spawned).
    static std::unique_ptr<PulseOutput> create(int waitMs);
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Whether a server answered at create().
    bool answered() const { return m_answered; }

    void start(Mixer& mixer) override;
    void wake() override;
    std::uint64_t discard() override;
    std::uint64_t queuedFrames() const override;
    std::uint64_t underruns() const override { return m_underruns.load(); }
    std::uint64_t lateCommands() const override { return m_lateFlushes.load(); }
    std::int64_t lateCorrection() override { return m_lateCorrection.exchange(0); }

    struct Loop; // the main loop, its context and stream; touched only under the loop's lock
    explicit PulseOutput(std::unique_ptr<Loop> loop); // use create()

private:
    std::unique_ptr<Loop> m_loop;
    bool m_answered = false;
    std::atomic<std::uint64_t> m_underruns { 0 };
    std::atomic<std::uint64_t> m_lateFlushes { 0 };
    std::atomic<std::int64_t> m_lateCorrection { 0 };
};

} // namespace audio
