// The write loop: a period goes out whenever the device has room for one; the device's delay
// says what is queued. A discard is done by the loop itself between two periods (ALSA's calls
// on one device are not to be mixed across threads), so it waits at most one period.
#include "platform/audio/AlsaOutput.h"

#include "platform/audio/Mixer.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace audio {

namespace {
    constexpr unsigned kPeriodUs = 20'000;
    // Enough to ride out a loaded machine; a stop is a drop, so it costs no latency.
    constexpr unsigned kBufferUs = 300'000;
    // The disc reader has not caught up yet: look again this soon.
    constexpr auto kRetry = std::chrono::milliseconds(5);
    constexpr int kWaitMs = 2 * kPeriodUs / 1000;

    // libasound prints its own complaints (no card, no server behind its plugin) to standard
    // error; a device that does not open is no error for us, and our one line says what plays.
    void quietAlsa(const char*, int, const char*, int, const char*, ...) { }

    bool configure(snd_pcm_t* pcm, snd_pcm_uframes_t& period)
    {
        snd_pcm_hw_params_t* hw = nullptr;
        snd_pcm_hw_params_alloca(&hw);
        unsigned rate = kSampleRate;
        unsigned periodUs = kPeriodUs;
        unsigned bufferUs = kBufferUs;
        int dir = 0;
        if (snd_pcm_hw_params_any(pcm, hw) < 0
            || snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED) < 0
            || snd_pcm_hw_params_set_format(pcm, hw, SND_PCM_FORMAT_S16_LE) < 0
            || snd_pcm_hw_params_set_channels(pcm, hw, 2) < 0
            || snd_pcm_hw_params_set_rate(pcm, hw, rate, 0) < 0
            || snd_pcm_hw_params_set_period_time_near(pcm, hw, &periodUs, &dir) < 0
            || snd_pcm_hw_params_set_buffer_time_near(pcm, hw, &bufferUs, &dir) < 0
            || snd_pcm_hw_params(pcm, hw) < 0)
            return false;
        snd_pcm_uframes_t buffer = 0;
        snd_pcm_hw_params_get_period_size(hw, &period, &dir);
        snd_pcm_hw_params_get_buffer_size(hw, &buffer);

        snd_pcm_sw_params_t* sw = nullptr;
        snd_pcm_sw_params_alloca(&sw);
        // Sound starts with the first period: a play is heard at once.
        return snd_pcm_sw_params_current(pcm, sw) >= 0
            && snd_pcm_sw_params_set_start_threshold(pcm, sw, period) >= 0
            && snd_pcm_sw_params_set_avail_min(pcm, sw, period) >= 0
            && snd_pcm_sw_params(pcm, sw) >= 0 && period > 0 && buffer >= period;
    }
}

void AlsaOutput::PcmCloser::operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }

std::unique_ptr<AlsaOutput> AlsaOutput::create()
{
    snd_lib_error_set_handler(quietAlsa);
    snd_pcm_t* opened = nullptr;
    if (snd_pcm_open(&opened, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return nullptr;
    Pcm pcm(opened);
    snd_pcm_uframes_t period = 0;
    if (!configure(pcm.get(), period))
        return nullptr;
    return std::make_unique<AlsaOutput>(std::move(pcm), period);
}

AlsaOutput::AlsaOutput(Pcm pcm, std::size_t periodFrames)
    : m_pcm(std::move(pcm))
    , m_periodFrames(periodFrames)
{
}

AlsaOutput::~AlsaOutput()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    snd_pcm_drop(m_pcm.get());
}

void AlsaOutput::start(Mixer& mixer)
{
    if (!m_thread.joinable())
        m_thread = std::thread([this, &mixer] { run(mixer); });
}

void AlsaOutput::wake()
{
    {
        std::lock_guard lock(m_mutex);
        m_awake = true;
    }
    m_wake.notify_all();
}

std::uint64_t AlsaOutput::discard()
{
    std::unique_lock lock(m_mutex);
    if (!m_thread.joinable())
        return 0;
    m_discardWanted = true;
    m_wake.notify_all();
    m_done.wait(lock, [this] { return !m_discardWanted; });
    return m_discarded;
}

void AlsaOutput::updateQueued()
{
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_delay(m_pcm.get(), &delay) < 0 || delay < 0)
        delay = 0;
    m_queued = static_cast<std::uint64_t>(delay);
}

void AlsaOutput::run(Mixer& mixer)
{
    snd_pcm_t* pcm = m_pcm.get();
    std::vector<std::int16_t> period(m_periodFrames * 2);
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            if (m_discardWanted) {
                updateQueued();
                m_discarded = m_queued;
                snd_pcm_drop(pcm);
                snd_pcm_prepare(pcm);
                m_queued = 0;
                m_awake = false;
                m_discardWanted = false;
                m_done.notify_all();
            }
            if (m_quit)
                return;
            if (!m_awake) {
                m_wake.wait(lock);
                continue;
            }
        }

        snd_pcm_sframes_t room = snd_pcm_avail_update(pcm);
        if (room < 0) {
            if (mixer.hasMore())
                ++m_underruns;
            snd_pcm_recover(pcm, static_cast<int>(room), 1);
            continue;
        }
        if (static_cast<std::size_t>(room) < m_periodFrames) {
            snd_pcm_wait(pcm, kWaitMs);
            updateQueued();
            continue;
        }
        std::size_t got = mixer.render(period.data(), m_periodFrames);
        if (got == 0) {
            updateQueued();
            if (mixer.hasMore()) {
                std::this_thread::sleep_for(kRetry);
            } else if (snd_pcm_state(pcm) == SND_PCM_STATE_PREPARED && m_queued > 0) {
                snd_pcm_start(pcm); // a tail shorter than the start threshold
            } else if (m_queued == 0 || snd_pcm_state(pcm) != SND_PCM_STATE_RUNNING) {
                // Everything has been heard: rest until the next wake.
                snd_pcm_drop(pcm);
                snd_pcm_prepare(pcm);
                m_queued = 0;
                std::lock_guard lock(m_mutex);
                if (!mixer.hasMore())
                    m_awake = false;
            } else {
                snd_pcm_wait(pcm, kWaitMs);
            }
            continue;
        }
        // Once taken from the mixer a period is played whole, even after an underrun.
        for (std::size_t at = 0; at < got;) {
            snd_pcm_sframes_t done = snd_pcm_writei(pcm, period.data() + at * 2, got - at);
            if (done < 0) {
                ++m_underruns;
                if (snd_pcm_recover(pcm, static_cast<int>(done), 1) < 0)
                    break;
                continue;
            }
            at += static_cast<std::size_t>(done);
        }
        updateQueued();
    }
}

} // namespace audio
