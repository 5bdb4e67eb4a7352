// Everything here runs on the main loop's thread or under its lock. The stream is fed from its
// write callback; when the disc reader is behind, a short timer tries again, and when the mixer
// has nothing more the stream plays out what it holds and is corked. A stop is a cork and a
// flush, after which the server's read index says exactly what was heard; the caller waits for
// that answer only a bounded time.
#include "platform/audio/PulseOutput.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/ServerQueue.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace audio {

namespace {
    // The sink renders this far ahead of the ear. It is what a stop costs where the sink cannot
    // take back what it rendered (a null sink's monitor; PipeWire's graph, whose quantum this
    // becomes), and how often the sink's timer wakes: 1024 frames keep a stop under 50 ms
    // there while never asking PipeWire for a quantum below 1024 frames at 48 kHz.
    constexpr std::uint32_t kSinkLatencyFrames = 1024;
    // The server asks for more each time this much has been played: the player and the server
    // wake about twice a second for the stream, not a hundred times.
    constexpr std::uint32_t kRequestFrames = kSampleRate / 2;
    // Without early requests and without latency adjustment the server gives the sink the
    // target length less two requests; the rest waits in the stream's queue, which a cork and
    // a flush empty at once, so its length costs a command nothing.
    constexpr std::uint32_t kTargetFrames = 2 * kRequestFrames + kSinkLatencyFrames;
    static_assert(kSinkLatencyFrames * 48000 >= 1024 * std::uint64_t(kSampleRate),
        "the stream must not drive PipeWire's graph below a 1024/48000 quantum");
    // Sound starts once this much is queued: a play is heard at once, and a slow disc still
    // gets a cushion before the sink begins.
    constexpr std::uint32_t kPrebufFrames = 4 * kSinkLatencyFrames;
    // The disc reader has not caught up yet (the start of a play): look again this soon.
    constexpr pa_usec_t kRetryUs = 5'000;
    // Silent pace while the server is gone, and how often to look for it again.
    constexpr pa_usec_t kSilentPeriodUs = 20'000;
    constexpr pa_usec_t kReconnectUs = 1'000'000;
    // A server that accepts the connection and then says nothing (stopped) is given up on.
    constexpr pa_usec_t kConnectTimeoutUs = 2'000'000;
    // The longest a command waits for the server on the caller's thread.
    constexpr auto kCommandWait = std::chrono::milliseconds(40);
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
    std::atomic<std::uint64_t>* lateFlushes = nullptr;
    std::atomic<std::int64_t>* lateCorrection = nullptr;

    bool resting = true; // nothing to play: the stream is (or is to be) corked
    bool corked = true;
    ServerQueue queue;
    std::uint64_t writtenAtRest = 0;
    bool triggered = false;

    pa_time_event* retry = nullptr;
    pa_time_event* pace = nullptr;
    pa_time_event* reconnect = nullptr;
    struct timeval paceDue { };

    // A discard's flush, answered by the server's read index after it. The caller waits for
    // the answer on flushWait (not on the loop's lock, so the loop runs meanwhile) until a
    // bound; an answer that comes later settles the queue's counts.
    enum class Flush { None, Waiting, Answered, Late };
    Flush flush = Flush::None;
    int flushesUnanswered = 0;
    std::uint64_t flushRead = 0;
    std::uint64_t flushEstimate = 0;
    std::mutex flushMutex;
    std::condition_variable flushWait;
    bool flushSignalled = false; // guarded by flushMutex
    std::array<std::int16_t, kSilentPeriodFrames * 2> silent {};

    Loop()
        : mainloop(pa_threaded_mainloop_new())
        , api(pa_threaded_mainloop_get_api(mainloop))
    {
        retry = api->time_new(api, nullptr, &Loop::onRetry, this);
        pace = api->time_new(api, nullptr, &Loop::onPace, this);
        reconnect = api->time_new(api, nullptr, &Loop::onReconnect, this);
    }

    ~Loop()
    {
        pa_threaded_mainloop_lock(mainloop);
        dropStream();
        dropContext();
        for (pa_time_event* e : { retry, pace, reconnect })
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

    bool streamReady() const { return stream && pa_stream_get_state(stream) == PA_STREAM_READY; }

    bool connectContext()
    {
        context = pa_context_new(api, "Quibrel");
        if (!context)
            return false;
        pa_context_set_state_callback(context, &Loop::onContextState, this);
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        arm(reconnect, kConnectTimeoutUs);
        return true;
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
        attr.tlength = kTargetFrames * kBytesPerFrame;
        attr.prebuf = kPrebufFrames * kBytesPerFrame;
        attr.minreq = kRequestFrames * kBytesPerFrame;
        attr.fragsize = static_cast<std::uint32_t>(-1);
        auto flags = static_cast<pa_stream_flags_t>(
            PA_STREAM_START_CORKED | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
        queue.reset();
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
        queue.reset();
        if (flush == Flush::Waiting)
            answerFlush();
        flush = Flush::None;
        flushesUnanswered = 0;
    }

    // The server is gone or refused us: keep time in silence, look for it again later.
    void lost()
    {
        dropStream();
        disarm(retry);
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
        std::uint64_t startWritten = queue.written();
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
            queue.wrote(got);
            bytes -= got * kBytesPerFrame;
            if (got < frames)
                break;
        }
        if (queue.written() != startWritten)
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
        // The stream rests once the server has played out what it holds, however long its
        // queue is (PipeWire's is longer than asked for). A drain also starts a tail shorter
        // than the prebuffer, and makes PipeWire play a tail shorter than its quantum.
        writtenAtRest = queue.written();
        if (!triggered) {
            pa_operation* op = pa_stream_drain(stream, &Loop::onDrained, this);
            if (op)
                pa_operation_unref(op);
            triggered = true;
        }
    }

    // The ear's place now, as the server's timing last said and the clock since; without an
    // answer yet, where the last flush left it.
    std::optional<std::uint64_t> heard() const
    {
        pa_usec_t heardUs = 0;
        if (!streamReady() || pa_stream_get_time(stream, &heardUs) < 0)
            return std::nullopt;
        return heardUs * kSampleRate / 1'000'000;
    }

    void answerFlush()
    {
        {
            std::lock_guard lock(flushMutex);
            flushSignalled = true;
        }
        flushWait.notify_all();
    }

    // The answer to the timing update sent right after a discard's flush: the server's read
    // index there. Only the last flush's answer counts; earlier ones are outdated by it.
    static void onFlushTiming(pa_stream* s, int success, void* self)
    {
        auto* loop = static_cast<Loop*>(self);
        if (s != loop->stream || --loop->flushesUnanswered > 0)
            return;
        const pa_timing_info* timing = success ? pa_stream_get_timing_info(s) : nullptr;
        bool known = timing && !timing->read_index_corrupt && timing->read_index >= 0;
        std::uint64_t read = known ? std::uint64_t(timing->read_index) / kBytesPerFrame : 0;
        if (loop->flush == Flush::Waiting) {
            loop->flush = known ? Flush::Answered : Flush::None;
            loop->flushRead = read;
            loop->answerFlush();
        } else if (loop->flush == Flush::Late) {
            loop->flush = Flush::None;
            if (known) {
                loop->queue.settle(loop->flushEstimate, read);
                loop->lateCorrection->store(static_cast<std::int64_t>(read)
                    - static_cast<std::int64_t>(loop->flushEstimate));
            }
        }
    }

    static void onRetry(pa_mainloop_api*, pa_time_event* e, const struct timeval*, void* self)
    {
        auto* loop = static_cast<Loop*>(self);
        loop->disarm(e);
        if (loop->streamReady())
            loop->fill(pa_stream_writable_size(loop->stream));
    }

    static void onDrained(pa_stream* s, int success, void* self)
    {
        auto* loop = static_cast<Loop*>(self);
        if (!success || s != loop->stream || loop->queue.written() != loop->writtenAtRest
            || loop->mixer->hasMore())
            return;
        loop->resting = true;
        if (!loop->corked) {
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
            loop->disarm(loop->reconnect);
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

std::unique_ptr<PulseOutput> PulseOutput::create(int waitMs)
{
    auto loop = std::make_unique<Loop>();
    if (!loop->mainloop || pa_threaded_mainloop_start(loop->mainloop) < 0)
        return nullptr;
    // The loop thread signals each change of the context's state; the wait is bounded by
    // polling the state at short steps, as the threaded loop's wait has no time limit.
    pa_threaded_mainloop_lock(loop->mainloop);
    bool connecting = loop->connectContext();
    pa_threaded_mainloop_unlock(loop->mainloop);
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    bool ready = false;
    while (connecting) {
        pa_threaded_mainloop_lock(loop->mainloop);
        pa_context_state_t state = pa_context_get_state(loop->context);
        pa_threaded_mainloop_unlock(loop->mainloop);
        ready = state == PA_CONTEXT_READY;
        if (ready || !PA_CONTEXT_IS_GOOD(state) || std::chrono::steady_clock::now() >= until)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    auto output = std::make_unique<PulseOutput>(std::move(loop));
    output->m_answered = ready;
    return output;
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
        m_loop->lateFlushes = &m_lateFlushes;
        m_loop->lateCorrection = &m_lateCorrection;
        if (m_loop->context && pa_context_get_state(m_loop->context) == PA_CONTEXT_READY)
            m_loop->makeStream();
        else if (!m_loop->context || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_loop->context)))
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
    loop.disarm(loop.pace);
    if (!loop.streamReady()) {
        pa_threaded_mainloop_unlock(loop.mainloop);
        return 0;
    }
    loop.lateCorrection->store(0);
    // Where the ear is now, should the server not answer in time. The cork makes the sink take
    // back what it has not played; after the flush the read index is where the ear stopped,
    // to within what the sink had rendered ahead.
    std::uint64_t estimate = loop.queue.written()
        - loop.queue.queued(loop.corked ? std::optional(loop.queue.written()) : loop.heard());
    loop.corked = true;
    for (pa_operation* op : { pa_stream_cork(loop.stream, 1, nullptr, nullptr),
             pa_stream_flush(loop.stream, nullptr, nullptr),
             pa_stream_update_timing_info(loop.stream, &Loop::onFlushTiming, &loop) }) {
        if (op)
            pa_operation_unref(op);
    }
    ++loop.flushesUnanswered;
    loop.flush = Loop::Flush::Waiting;
    {
        std::lock_guard lock(loop.flushMutex);
        loop.flushSignalled = false;
    }
    pa_threaded_mainloop_unlock(loop.mainloop);
    {
        std::unique_lock lock(loop.flushMutex);
        loop.flushWait.wait_for(lock, kCommandWait, [&loop] { return loop.flushSignalled; });
    }
    pa_threaded_mainloop_lock(loop.mainloop);
    std::uint64_t discarded = 0;
    if (loop.flush == Loop::Flush::Answered) {
        discarded = loop.queue.flushed(loop.flushRead);
        loop.flush = Loop::Flush::None;
    } else if (loop.flush == Loop::Flush::Waiting) {
        // The server is slow or stopped: the command takes effect here at once, and the counts
        // are put right when the answer comes.
        discarded = loop.queue.flushed(estimate);
        loop.flushEstimate = loop.queue.written();
        loop.flush = Loop::Flush::Late;
        ++*loop.lateFlushes;
    }
    pa_threaded_mainloop_unlock(loop.mainloop);
    return discarded;
}

std::uint64_t PulseOutput::queuedFrames() const
{
    Loop& loop = *m_loop;
    std::uint64_t queued = 0;
    pa_threaded_mainloop_lock(loop.mainloop);
    if (loop.streamReady() && !loop.corked)
        queued = loop.queue.queued(loop.heard());
    pa_threaded_mainloop_unlock(loop.mainloop);
    return queued;
}

} // namespace audio
