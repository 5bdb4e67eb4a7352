// The read loop. Chunks of a few sectors keep each drive call short, so a door command on
// the UI thread never waits long for the drive; a bad chunk is re-read sector by sector
// within a time budget and whatever stays unreadable is played as silence, on time.
#include "platform/cdrom/DiscReader.h"

#include "platform/audio/StreamBuffer.h"

#include <algorithm>
#include <cstring>

namespace cdrom {

namespace {
    constexpr int kChunkSectors = 8; // about 107 ms of sound
    constexpr auto kProbeInterval = std::chrono::seconds(1);
    constexpr auto kIdleWait = std::chrono::milliseconds(100); // the ring holds 2 s: no hurry
}

DiscReader::DiscReader(
    Drive& drive, audio::StreamBuffer& stream, Listener listener, Mode mode, Media known)
    : m_drive(drive)
    , m_stream(stream)
    , m_listener(std::move(listener))
    , m_known(known)
    , m_chunk(kChunkSectors * kSamplesPerSector)
{
    // The thread starts only in the body, after every member has been initialised.
    if (mode == Mode::Thread)
        m_thread = std::thread([this] { run(); });
}

DiscReader::~DiscReader()
{
    {
        std::lock_guard lock(m_mutex);
        // m_quit is set under the lock so that run, waiting on m_wake, sees it as soon as it
        // wakes. The join waits only for the current step or probe.
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void DiscReader::start(
    std::uint64_t generation, std::int64_t firstFrame, const TableOfContents& toc)
{
    {
        std::lock_guard lock(m_mutex);
        // Bumping the serial makes the reader take up even a request identical to the last,
        // restarting from firstFrame.
        m_request.serial++;
        m_request.generation = generation;
        m_request.active = true;
        m_request.firstFrame = firstFrame;
        m_request.toc = toc;
    }
    m_wake.notify_all();
}

// There is no notify: the reader sees the change at its next loop, after at most one wait of
// kIdleWait or kProbeInterval.
void DiscReader::halt()
{
    std::lock_guard lock(m_mutex);
    m_request.serial++;
    m_request.active = false;
}

void DiscReader::setKnownMedia(Media media)
{
    std::lock_guard lock(m_mutex);
    m_known = media;
}

// A sector outside every track counts as not audio and is later filled with silence.
bool DiscReader::isAudio(int sector) const
{
    for (const Track& t : m_current.toc.tracks) {
        if (sector >= t.firstSector && sector < t.firstSector + t.sectorCount)
            return t.audio;
    }
    return false;
}

bool DiscReader::step()
{
    {
        std::lock_guard lock(m_mutex);
        // The request is copied under the lock; the rest of step works on m_current without it.
        // For example, firstFrame = 2 * kFramesPerSector + 5 starts at sector 2 and skips 5
        // frames.
        if (m_request.serial != m_current.serial) {
            m_current = m_request;
            m_nextSector = static_cast<int>(m_current.firstFrame / kFramesPerSector);
            m_skipFrames = static_cast<int>(m_current.firstFrame % kFramesPerSector);
            m_chunkFrames = m_chunkDone = 0;
        }
    }
    if (!m_current.active)
        return false;

    if (m_chunkDone == m_chunkFrames) {
        if (m_nextSector >= m_current.toc.endSector())
            return false;
        // A new chunk is read only when the stream has room for all of it.
        if (m_stream.space(m_current.generation)
            < static_cast<std::size_t>(kChunkSectors * kFramesPerSector))
            return false;
        readChunk();
        // readChunk clears active when the drive is gone; that still counts as work done.
        if (!m_current.active)
            return true;
    }
    // Offsets are in frames, times two for interleaved stereo. A partly pushed chunk is finished
    // by later steps before another read.
    std::size_t pushed = m_stream.push(
        m_current.generation, m_chunk.data() + m_chunkDone * 2, m_chunkFrames - m_chunkDone);
    m_chunkDone += pushed;
    return pushed > 0;
}

void DiscReader::readChunk()
{
    int first = m_nextSector;
    // The last chunk of the disc can be shorter than kChunkSectors.
    int count = std::min(kChunkSectors, m_current.toc.endSector() - first);
    bool allAudio = true;
    for (int s = first; s < first + count; ++s)
        allAudio = allAudio && isAudio(s);

    ReadResult result
        = allAudio ? m_drive.read(first, count, m_chunk.data()) : ReadResult::BadSector;
    if (result == ReadResult::BadSector) {
        // One sector at a time, so a scratch costs only the sectors it covers.
        auto deadline = std::chrono::steady_clock::now() + kRetryBudget;
        // The deadline covers the whole chunk. Once it has passed, each remaining sector gets a
        // single attempt.
        for (int i = 0; i < count && result != ReadResult::Gone; ++i) {
            std::int16_t* at = m_chunk.data() + i * kSamplesPerSector;
            result = ReadResult::BadSector;
            if (isAudio(first + i)) {
                for (int attempt = 0; attempt < kAttempts; ++attempt) {
                    result = m_drive.read(first + i, 1, at);
                    if (result != ReadResult::BadSector
                        || std::chrono::steady_clock::now() >= deadline)
                        break;
                }
            }
            // Data sectors and sectors that stay unreadable both become silence, so the timing of
            // what follows is kept.
            if (result == ReadResult::BadSector)
                std::memset(at, 0, kSamplesPerSector * sizeof(std::int16_t));
        }
    }
    // On Gone the chunk is dropped and m_nextSector is left where it was.
    if (result == ReadResult::Gone) {
        m_current.active = false;
        if (m_listener.driveGone)
            m_listener.driveGone(m_current.generation);
        return;
    }
    m_nextSector = first + count;
    // m_skipFrames applies only to the first chunk after a start, trimming frames before
    // firstFrame.
    m_chunkDone = static_cast<std::size_t>(m_skipFrames);
    m_chunkFrames = static_cast<std::size_t>(count) * kFramesPerSector;
    m_skipFrames = 0;
}

void DiscReader::probe()
{
    Media media = m_drive.probe();
    Media known;
    {
        std::lock_guard lock(m_mutex);
        known = m_known;
        // m_known takes the probe's answer even if refresh below downgrades it.
        m_known = media;
    }
    if (media == known)
        return;
    TableOfContents toc;
    // What refresh returns, not what probe said, is what the listener hears.
    if (media == Media::Present)
        media = m_drive.refresh(toc);
    if (media != Media::Present && m_current.active) {
        m_current.active = false;
        if (m_listener.driveGone)
            m_listener.driveGone(m_current.generation);
    }
    if (m_listener.mediaChanged)
        m_listener.mediaChanged(media, toc);
}

void DiscReader::run()
{
    auto lastProbe = std::chrono::steady_clock::now();
    for (;;) {
        bool worked = step();
        if (std::chrono::steady_clock::now() - lastProbe >= kProbeInterval) {
            probe();
            lastProbe = std::chrono::steady_clock::now();
        }
        std::unique_lock lock(m_mutex);
        if (m_quit)
            return;
        // Sleeps only when step did nothing and no new request is waiting; start's notify ends the
        // wait early.
        if (!worked && m_request.serial == m_current.serial)
            m_wake.wait_for(lock,
                m_current.active
                    ? kIdleWait
                    : std::chrono::duration_cast<std::chrono::milliseconds>(kProbeInterval));
    }
}

} // namespace cdrom
