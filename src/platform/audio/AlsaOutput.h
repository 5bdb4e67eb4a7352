// The output of a machine without a sound server: ALSA's default PCM device, written a period at
// a time from a thread of its own. It rests (waits, writes nothing) while the mixer is dry.
#pragma once

#include "platform/audio/AudioOutput.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

typedef struct _snd_pcm snd_pcm_t;

namespace audio {

class AlsaOutput : public AudioOutput {
public:
    struct PcmCloser {
        void operator()(snd_pcm_t* pcm) const;
    };
    using Pcm = std::unique_ptr<snd_pcm_t, PcmCloser>;

    // UI thread. Null when the default device cannot be opened for CD audio.
    static std::unique_ptr<AlsaOutput> create();
    AlsaOutput(Pcm pcm, std::size_t periodFrames); // use create()
    ~AlsaOutput() override;
    AlsaOutput(const AlsaOutput&) = delete;
    AlsaOutput& operator=(const AlsaOutput&) = delete;

    void start(Mixer& mixer) override;
    void wake() override;
    std::uint64_t discard() override;
    std::uint64_t queuedFrames() const override { return m_queued.load(); }
    std::uint64_t underruns() const override { return m_underruns.load(); }

private:
    void run(Mixer& mixer);
    void updateQueued();

    Pcm m_pcm;
    std::size_t m_periodFrames;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    bool m_awake = false; // guarded by m_mutex, as are the three below
    bool m_quit = false;
    bool m_discardWanted = false;
    std::uint64_t m_discarded = 0;

    std::atomic<std::uint64_t> m_queued { 0 };
    std::atomic<std::uint64_t> m_underruns { 0 };
    std::thread m_thread;
};

} // namespace audio
