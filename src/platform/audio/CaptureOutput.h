// An output for tests and measurements that plays on command: advance() hears a number of
// frames and records them, silence included where the stream ran dry. It queues like a sound
// server does (queueFrames ahead), so notices come a little before the end is heard.
#pragma once

#include "platform/audio/AudioOutput.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace audio {

class CaptureOutput : public AudioOutput {
public:
    explicit CaptureOutput(std::size_t queueFrames = 1024);

    void start(Mixer& mixer) override { m_mixer = &mixer; }
    void wake() override { }
    std::uint64_t discard() override
    {
        std::uint64_t frames = m_queue.size() / 2;
        m_queue.clear();
        return frames;
    }
    std::uint64_t queuedFrames() const override { return m_queue.size() / 2; }

    // Caller's thread (the test's UI thread). Tops the queue up from the mixer, then hears
    // frames frames from it: recorded, and padded with silence where the queue ran dry.
    void advance(std::size_t frames);
    // Tops the queue up without hearing anything.
    void fill();

    const std::vector<std::int16_t>& recorded() const { return m_recorded; }
    void clearRecorded() { m_recorded.clear(); }

private:
    Mixer* m_mixer = nullptr;
    std::size_t m_queueFrames;
    std::vector<std::int16_t> m_queue;
    std::vector<std::int16_t> m_scratch;
    std::vector<std::int16_t> m_recorded;
};

} // namespace audio
