// The frames the sound server holds for our stream, counted in the server's own stream indices:
// what was written, and what the last flush left. Not thread-safe and not a server: the output
// keeps one under its loop's lock and feeds it what the server says.
#pragma once

#include <cstdint>
#include <optional>

namespace audio {

class ServerQueue {
public:
    void wrote(std::uint64_t frames) { m_written += frames; }
    std::uint64_t written() const { return m_written; }

    // A new stream: its indices start at zero.
    void reset() { *this = ServerQueue {}; }

    // Frames written and not yet heard. heard is the server's (interpolated) read index; while
    // the server has not said yet where its ear is (a play's first moments), nothing written
    // since the last flush has been heard.
    std::uint64_t queued(std::optional<std::uint64_t> heard) const
    {
        std::uint64_t ear = heard ? *heard : m_flushedAt;
        return m_written > ear ? m_written - ear : 0;
    }

    // The stream was flushed where the server's read index stood at readIndex (exact) or was
    // believed to stand (an estimate while the server does not answer): what was thrown away.
    std::uint64_t flushed(std::uint64_t readIndex)
    {
        std::uint64_t read = readIndex < m_written ? readIndex : m_written;
        std::uint64_t dropped = m_written - read;
        m_written = read;
        m_flushedAt = read;
        return dropped;
    }

    // The server answered a flush late: it stood at readIndex, not at the estimate given to
    // flushed(). Frames written since follow the server's index, so all counts move by the
    // difference.
    void settle(std::uint64_t estimate, std::uint64_t readIndex)
    {
        m_written = m_written + readIndex - estimate;
        m_flushedAt = m_flushedAt + readIndex - estimate;
    }

private:
    std::uint64_t m_written = 0;
    std::uint64_t m_flushedAt = 0;
};

} // namespace audio
