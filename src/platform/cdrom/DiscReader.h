// Reads a disc's audio ahead of the output into the CD stream, on a thread of its own (or
// step by step, for tests), hiding unreadable sectors and watching whether the disc is still
// there. Not a player: where to read from is the device's decision.
#pragma once

#include "platform/cdrom/Drive.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace audio {
class StreamBuffer;
}

namespace cdrom {

class DiscReader {
public:
    enum class Mode {
        Thread, // reads and probes on its own thread
        Manual, // does nothing until step() or probe() is called
    };
    struct Listener {
        // Reader thread (or the caller of step/probe). The disc went away while reading for
        // generation; reading has stopped. Only hand it on: queue it to the UI thread.
        std::function<void(std::uint64_t generation)> driveGone;
        // Reader thread. The drive's media state changed; toc is filled when it is Present.
        std::function<void(Media media, const TableOfContents& toc)> mediaChanged;
    };

    DiscReader(
        Drive& drive, audio::StreamBuffer& stream, Listener listener, Mode mode, Media known);
    ~DiscReader(); // UI thread; waits for the current read to finish, nothing longer
    DiscReader(const DiscReader&) = delete;
    DiscReader& operator=(const DiscReader&) = delete;

    // UI thread. From now on reads for generation from the disc frame firstFrame to the end
    // of the disc (data tracks come out as silence). Returns at once.
    void start(std::uint64_t generation, std::int64_t firstFrame, const TableOfContents& toc);
    // UI thread. Stops reading; returns at once, a read under way is dropped by the stream.
    void halt();
    // UI thread. The media state the device now knows of (after a door command or a refresh),
    // so that the probe reports only real changes.
    void setKnownMedia(Media media);

    // Manual mode. One unit of work (a chunk read, or handing a held chunk to the stream).
    // Returns false when there was nothing it could do.
    bool step();
    // Manual mode: asks the drive whether the disc is still there, as the thread does each second.
    void probe();

    // Per-sector read attempts and the time they may take, per chunk, on a bad disc.
    static constexpr int kAttempts = 3;
    static constexpr std::chrono::milliseconds kRetryBudget { 40 };

private:
    struct Request {
        std::uint64_t serial = 0;
        std::uint64_t generation = 0;
        bool active = false;
        std::int64_t firstFrame = 0;
        TableOfContents toc;
    };
    void run();
    void readChunk();
    bool isAudio(int sector) const;

    Drive& m_drive;
    audio::StreamBuffer& m_stream;
    Listener m_listener;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    Request m_request; // guarded by m_mutex
    Media m_known; // guarded by m_mutex
    bool m_quit = false;

    // Reader side only.
    Request m_current;
    int m_nextSector = 0;
    int m_skipFrames = 0;
    std::vector<std::int16_t> m_chunk;
    std::size_t m_chunkFrames = 0;
    std::size_t m_chunkDone = 0;

    std::thread m_thread;
};

} // namespace cdrom
