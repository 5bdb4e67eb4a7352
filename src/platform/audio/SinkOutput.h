// The real output: a Qt Multimedia sink (PulseAudio or PipeWire underneath) on a thread of its
// own, pulling from the mixer. Not used when the machine has no output device.
#pragma once

#include "platform/audio/AudioOutput.h"

#include <atomic>
#include <memory>

class QObject;
class QThread;

namespace audio {

class SinkOutput : public AudioOutput {
public:
    // UI thread. Null when the machine offers no output device.
    static std::unique_ptr<SinkOutput> create();
    ~SinkOutput() override;

    void start(Mixer& mixer) override;
    void discardQueued() override;
    std::uint64_t queuedFrames() const override
    {
        return m_queuedFrames.load(std::memory_order_relaxed);
    }

    SinkOutput(); // use create()
    struct Worker;

private:
    std::unique_ptr<QThread> m_thread;
    QObject* m_context = nullptr; // lives in m_thread; owns the sink and the pull device
    Worker* m_worker = nullptr;
    std::atomic<std::uint64_t> m_queuedFrames { 0 };
};

} // namespace audio
