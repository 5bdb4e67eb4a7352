// The sink and the device it pulls from live on the output thread, so the sound server is fed
// however busy the UI thread is. Everything the UI thread asks of them goes as a queued call.
#include "platform/audio/SinkOutput.h"

#include "platform/audio/Mixer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <array>
#include <cstring>

namespace audio {

namespace {
    // What the sound server holds ahead of the ear: short for a quick start, long enough that
    // a busy machine does not run it dry.
    constexpr int kSinkBufferFrames = kSampleRate / 10;
    constexpr std::size_t kPullFrames = 8192;

    class PullDevice : public QIODevice {
    public:
        PullDevice(Mixer& mixer, QAudioSink*& sink, std::atomic<std::uint64_t>& queued)
            : m_mixer(mixer)
            , m_sink(sink)
            , m_queued(queued)
        {
        }
        qint64 readData(char* data, qint64 maxlen) override
        {
            std::size_t frames
                = std::min<std::size_t>(static_cast<std::size_t>(maxlen) / 4, kPullFrames);
            std::size_t got = m_mixer.render(m_scratch.data(), frames);
            if (got == 0) {
                // Keep the stream running on silence: a stream that ran dry is restarted by the
                // server with a rewind, which costs the first milliseconds of the next sound. A
                // short read (a range ending) is not padded, so a joining track follows at once.
                got = frames;
                std::memset(m_scratch.data(), 0, got * 4);
            }
            std::memcpy(data, m_scratch.data(), got * 4);
            if (m_sink)
                m_queued.store(
                    static_cast<std::uint64_t>(m_sink->bufferSize() - m_sink->bytesFree()) / 4
                        + got,
                    std::memory_order_relaxed);
            return static_cast<qint64>(got * 4);
        }
        qint64 writeData(const char*, qint64) override { return -1; }
        bool isSequential() const override { return true; }
        qint64 bytesAvailable() const override
        {
            return kPullFrames * 4 + QIODevice::bytesAvailable();
        }

    private:
        Mixer& m_mixer;
        QAudioSink*& m_sink;
        std::atomic<std::uint64_t>& m_queued;
        std::array<std::int16_t, kPullFrames * 2> m_scratch {};
    };

    QAudioFormat cdFormat()
    {
        QAudioFormat format;
        format.setSampleRate(kSampleRate);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        return format;
    }
}

struct SinkOutput::Worker {
    QAudioSink* sink = nullptr;
    PullDevice* device = nullptr;
};

SinkOutput::SinkOutput() = default;

std::unique_ptr<SinkOutput> SinkOutput::create()
{
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(cdFormat()))
        return nullptr;
    return std::make_unique<SinkOutput>();
}

SinkOutput::~SinkOutput()
{
    if (!m_thread)
        return;
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            if (m_worker->sink)
                m_worker->sink->stop();
            delete m_context; // takes the sink and the device with it
        },
        Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
}

void SinkOutput::start(Mixer& mixer)
{
    if (m_thread)
        return;
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName("audio output");
    m_context = new QObject; // deleted on its own thread by the destructor
    m_context->moveToThread(m_thread.get());
    m_worker = new Worker;
    m_thread->start(QThread::TimeCriticalPriority);
    QMetaObject::invokeMethod(m_context, [this, &mixer] {
        m_worker->sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), cdFormat(), m_context);
        m_worker->sink->setBufferSize(kSinkBufferFrames * 4);
        m_worker->device = new PullDevice(mixer, m_worker->sink, m_queuedFrames);
        m_worker->device->setParent(m_context);
        m_worker->device->open(QIODevice::ReadOnly);
        m_worker->sink->start(m_worker->device);
    });
}

void SinkOutput::discardQueued()
{
    if (!m_thread)
        return;
    m_queuedFrames = 0;
    QMetaObject::invokeMethod(m_context, [this] {
        if (!m_worker->sink)
            return;
        m_worker->sink->reset();
        m_worker->sink->start(m_worker->device);
    });
}

} // namespace audio
