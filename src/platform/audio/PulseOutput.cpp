// Everything here runs on the main loop's thread or under its lock. The stream is fed from its
// write callback; when the disc reader is behind, a short timer tries again, and when the mixer
// has nothing more the stream plays out what it holds and is corked. A stop is a cork and a
// flush, after which the server's read index says exactly what was heard.
#include "platform/audio/PulseOutput.h"

#include "platform/audio/Mixer.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <array>

namespace audio {

namespace {
    // The server holds this much ahead of the ear: a loaded machine may leave the main loop's
    // thread unscheduled for tens of milliseconds, and a stop costs nothing extra because the
    // queue is flushed. It waits in the stream's queue, not in the sink: with early requests
    // the sink renders only about one request ahead, so a cork or flush takes back at most
    // that much of what was already mixed (a null sink's monitor keeps what it was given).
    constexpr pa_usec_t kTargetBufferUs = 400'000;
    // The server asks for more each time this much has been played; also the sink's latency.
    constexpr pa_usec_t kRequestUs = 10'000;
    // The disc reader has not caught up yet (the start of a play): look again this soon.
    constexpr pa_usec_t kRetryUs = 5'000;
    // After the last frame went out, cork once even the longest queue has been heard.
    constexpr pa_usec_t kRestAfterUs = kTargetBufferUs + 100'000;
    // Silent pace while the server is gone, and how often to look for it again.
    constexpr pa_usec_t kSilentPeriodUs = 20'000;
    constexpr pa_usec_t kReconnectUs = 1'000'000;
    constexpr std::size_t kSilentPeriodFrames = kSampleRate * kSilentPeriodUs / 1'000'000;

    constexpr pa_sample_spec kSpec { PA_SAMPLE_S16LE, kSampleRate, 2 };

    struct timeval inUs(pa_usec_t us)
    {
        struct timeval tv;
        pa_gettimeofday(&tv);
        return *pa_timeval_add(&tv, us);
    }
}

struct PulseOutput::Loop {
    pa_threaded_mainloop* mainloop = nullptr;
    pa_mainloop_api* api = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    Mixer* mixer = nullptr;
    std::atomic<std::uint64_t>* underruns = nullptr;

    bool resting = true; // nothing to play: the stream is (or is to be) corked
    bool corked = true;
    std::uint64_t written = 0; // frames written to the stream: its write index
    std::uint64_t writtenAtRest = 0;
    bool triggered = false;

    pa_time_event* retry = nullptr;
    pa_time_event* rest = nullptr;
    pa_time_event* pace = nullptr;
    pa_time_event* reconnect = nullptr;
    struct timeval paceDue { };
    std::array<std::int16_t, kSilentPeriodFrames * 2> silent {};

    Loop()
        : mainloop(pa_threaded_mainloop_new())
        , api(pa_threaded_mainloop_get_api(mainloop))
    {
        retry = api->time_new(api, nullptr, &Loop::onRetry, this);
        rest = api->time_new(api, nullptr, &Loop::onRest, this);
        pace = api->time_new(api, nullptr, &Loop::onPace, this);
        reconnect = api->time_new(api, nullptr, &Loop::onReconnect, this);
    }

    ~Loop()
    {
        pa_threaded_mainloop_lock(mainloop);
        dropStream();
        dropContext();
        for (pa_time_event* e : { retry, rest, pace, reconnect })
            api->time_free(e);
        pa_threaded_mainloop_unlock(mainloop);
        pa_threaded_mainloop_stop(mainloop);
        pa_threaded_mainloop_free(mainloop);
    }

    void arm(pa_time_event* e, pa_usec_t us)
    {
        struct timeval tv = inUs(us);
        api->time_restart(e, &tv);
    }
    void disarm(pa_time_event* e) { api->time_restart(e, nullptr); }

    // Blocks (under the lock) until op has finished; false when it failed or was cancelled.
    bool await(pa_operation* op)
    {
        if (!op)
            return false;
        while (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
            pa_threaded_mainloop_wait(mainloop);
        bool done = pa_operation_get_state(op) == PA_OPERATION_DONE;
        pa_operation_unref(op);
        return done;
    }
    static void onSuccess(pa_stream*, int, void* self)
    {
        pa_threaded_mainloop_signal(static_cast<Loop*>(self)->mainloop, 0);
    }

    bool streamReady() const { return stream && pa_stream_get_state(stream) == PA_STREAM_READY; }

    bool connectContext()
    {
        context = pa_context_new(api, "Quibrel");
        if (!context)
            return false;
        pa_context_set_state_callback(context, &Loop::onContextState, this);
        return pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
    }
    void dropContext()
    {
        if (!context)
            return;
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    void makeStream()
    {
        stream = pa_stream_new(context, "CD audio", &kSpec, nullptr);
        if (!stream)
            return;
        pa_stream_set_state_callback(stream, &Loop::onStreamState, this);
        pa_stream_set_write_callback(stream, &Loop::onWrite, this);
        pa_stream_set_underflow_callback(stream, &Loop::onUnderflow, this);
        pa_buffer_attr attr;
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kTargetBufferUs, &kSpec));
        attr.prebuf = static_cast<std::uint32_t>(-1);
        attr.minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(kRequestUs, &kSpec));
        attr.fragsize = static_cast<std::uint32_t>(-1);
        auto flags
            = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_INTERPOLATE_TIMING
                | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_EARLY_REQUESTS);
        written = 0;
        corked = true;
        if (pa_stream_connect_playback(stream, nullptr, &attr, flags, nullptr, nullptr) < 0)
            dropStream();
    }
    void dropStream()
    {
        if (!stream)
            return;
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
        corked = true;
        written = 0;
    }

    // The server is gone or refused us: keep time in silence, look for it again later.
    void lost()
    {
        dropStream();
        disarm(retry);
        disarm(rest);
        if (!resting)
            startPace();
        arm(reconnect, kReconnectUs);
    }

    void startPace()
    {
        pa_gettimeofday(&paceDue);
        api->time_restart(pace, &paceDue);
    }

    // Leaves rest: uncorks and writes what the server asks for.
    void play()
    {
        resting = false;
        disarm(rest);
        if (!streamReady()) {
            if (!context || pa_context_get_state(context) != PA_CONTEXT_READY)
                startPace();
            return;
        }
        if (corked) {
            pa_operation* op = pa_stream_cork(stream, 0, nullptr, nullptr);
            if (op)
                pa_operation_unref(op);
            corked = false;
        }
        fill(pa_stream_writable_size(stream));
    }

    void fill(std::size_t bytes)
    {
        if (!mixer || resting || !streamReady())
            return;
        std::size_t startWritten = written;
        while (bytes >= kBytesPerFrame) {
            void* data = nullptr;
            std::size_t size = bytes;
            if (pa_stream_begin_write(stream, &data, &size) < 0 || size < kBytesPerFrame)
                break;
            std::size_t frames = std::min(size, bytes) / kBytesPerFrame;
            std::size_t got = mixer->render(static_cast<std::int16_t*>(data), frames);
            if (got == 0) {
                pa_stream_cancel_write(stream);
                break;
            }
            pa_stream_write(stream, data, got * kBytesPerFrame, nullptr, 0, PA_SEEK_RELATIVE);
            written += got;
            bytes -= got * kBytesPerFrame;
            if (got < frames)
                break;
        }
        if (written != startWritten)
            triggered = false;
        if (bytes >= kBytesPerFrame)
            starved();
    }

    // The server wants more than the mixer gave.
    void starved()
    {
        if (mixer->hasMore()) {
            arm(retry, kRetryUs);
            return;
        }
        // A tail shorter than the prebuffer would wait for more that never comes.
        if (!triggered) {
            pa_operation* op = pa_stream_trigger(stream, nullptr, nullptr);
            if (op)
                pa_operation_unref(op);
            triggered = true;
        }
        writtenAtRest = written;
        arm(rest, kRestAfterUs);
    }

    static void onRetry(pa_mainloop_api*, pa_time_event* e, const struct timeval*, void* self)
    {
        auto* loop = static_cast<Loop*>(self);
        loop->disarm(e);
        if (loop->streamReady())
            loop->fill(pa_stream_writable_size(loop->stream));
    }

    static void onRest(pa_mainloop_api*, pa_time_event* e, const struct timeval*, void* self)
    {
        auto* loop = static_cast<Loop*>(self);
        loop->disarm(e);
        if (loop->written != loop->writtenAtRest || loop->mixer->hasMore())
            return;
        loop->resting = true;
        if (loop->streamReady() && !loop->corked) {
            pa_operation* op = pa_stream_cork(loop->stream, 1, nullptr, nullptr);
            if (op)
                pa_operation_unref(op);
            loop->corked = true;
        }
    }

    static void onPace(pa_mainloop_api*, pa_time_event* e, const struct timeval*, void* self)
    {
        auto* loop = static_cast<Loop*>(self);
        if (loop->streamReady() || !loop->mixer || loop->resting) {
            loop->disarm(e);
            return;
        }
        loop->mixer->render(loop->silent.data(), kSilentPeriodFrames);
        if (!loop->mixer->hasMore()) {
            loop->resting = true;
            loop->disarm(e);
            return;
        }
        pa_timeval_add(&loop->paceDue, kSilentPeriodUs);
        loop->api->time_restart(e, &loop->paceDue);
    }

    static void onReconnect(pa_mainloop_api*, pa_time_event* e, const struct timeval*, void* self)
    {
        auto* loop = static_cast<Loop*>(self);
        loop->disarm(e);
        loop->dropStream();
        loop->dropContext();
        if (!loop->connectContext())
            loop->arm(e, kReconnectUs);
    }

    static void onContextState(pa_context* c, void* self)
    {
        auto* loop = static_cast<Loop*>(self);
        switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY:
            if (loop->mixer && !loop->stream)
                loop->makeStream();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            if (loop->mixer)
                loop->lost();
            break;
        default:
            break;
        }
        pa_threaded_mainloop_signal(loop->mainloop, 0);
    }

    static void onStreamState(pa_stream* s, void* self)
    {
        auto* loop = static_cast<Loop*>(self);
        switch (pa_stream_get_state(s)) {
        case PA_STREAM_READY:
            loop->disarm(loop->pace);
            if (!loop->resting)
                loop->play();
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            loop->lost();
            break;
        default:
            break;
        }
        pa_threaded_mainloop_signal(loop->mainloop, 0);
    }

    static void onWrite(pa_stream*, std::size_t bytes, void* self)
    {
        static_cast<Loop*>(self)->fill(bytes);
    }

    static void onUnderflow(pa_stream*, void* self)
    {
        auto* loop = static_cast<Loop*>(self);
        if (!loop->corked && loop->mixer && loop->mixer->hasMore())
            ++*loop->underruns;
    }
};

std::unique_ptr<PulseOutput> PulseOutput::create()
{
    auto loop = std::make_unique<Loop>();
    if (!loop->mainloop || pa_threaded_mainloop_start(loop->mainloop) < 0)
        return nullptr;
    pa_threaded_mainloop_lock(loop->mainloop);
    bool ready = false;
    if (loop->connectContext()) {
        for (;;) {
            pa_context_state_t state = pa_context_get_state(loop->context);
            if (state == PA_CONTEXT_READY) {
                ready = true;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(state))
                break;
            pa_threaded_mainloop_wait(loop->mainloop);
        }
    }
    pa_threaded_mainloop_unlock(loop->mainloop);
    if (!ready)
        return nullptr;
    return std::make_unique<PulseOutput>(std::move(loop));
}

PulseOutput::PulseOutput(std::unique_ptr<Loop> loop)
    : m_loop(std::move(loop))
{
}

PulseOutput::~PulseOutput() = default;

void PulseOutput::start(Mixer& mixer)
{
    pa_threaded_mainloop_lock(m_loop->mainloop);
    if (!m_loop->mixer) {
        m_loop->mixer = &mixer;
        m_loop->underruns = &m_underruns;
        if (m_loop->context && pa_context_get_state(m_loop->context) == PA_CONTEXT_READY)
            m_loop->makeStream();
        else
            m_loop->lost();
    }
    pa_threaded_mainloop_unlock(m_loop->mainloop);
}

void PulseOutput::wake()
{
    pa_threaded_mainloop_lock(m_loop->mainloop);
    if (m_loop->mixer)
        m_loop->play();
    pa_threaded_mainloop_unlock(m_loop->mainloop);
}

std::uint64_t PulseOutput::discard()
{
    Loop& loop = *m_loop;
    pa_threaded_mainloop_lock(loop.mainloop);
    loop.resting = true;
    loop.disarm(loop.retry);
    loop.disarm(loop.rest);
    std::uint64_t discarded = 0;
    if (loop.streamReady()) {
        // The cork makes the sink take back what it has not played; after the flush the read
        // index is where the ear is, to within what the sink had mixed ahead.
        loop.corked = true;
        // The server may go away during any of the waits, and the stream with it.
        bool known = loop.await(pa_stream_cork(loop.stream, 1, &Loop::onSuccess, &loop))
            && loop.stream && loop.await(pa_stream_flush(loop.stream, &Loop::onSuccess, &loop))
            && loop.stream
            && loop.await(pa_stream_update_timing_info(loop.stream, &Loop::onSuccess, &loop))
            && loop.stream;
        const pa_timing_info* timing = known ? pa_stream_get_timing_info(loop.stream) : nullptr;
        if (timing && !timing->read_index_corrupt && timing->read_index >= 0) {
            auto read = static_cast<std::uint64_t>(timing->read_index) / kBytesPerFrame;
            discarded = loop.written > read ? loop.written - read : 0;
            loop.written = read;
        }
    }
    pa_threaded_mainloop_unlock(loop.mainloop);
    return discarded;
}

std::uint64_t PulseOutput::queuedFrames() const
{
    Loop& loop = *m_loop;
    std::uint64_t queued = 0;
    pa_threaded_mainloop_lock(loop.mainloop);
    pa_usec_t heardUs = 0;
    if (loop.streamReady() && !loop.corked && pa_stream_get_time(loop.stream, &heardUs) >= 0) {
        std::uint64_t heard = heardUs * kSampleRate / 1'000'000;
        queued = loop.written > heard ? loop.written - heard : 0;
    }
    pa_threaded_mainloop_unlock(loop.mainloop);
    return queued;
}

} // namespace audio
