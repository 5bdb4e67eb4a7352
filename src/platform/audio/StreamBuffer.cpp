// The locked ring: the lock is held only for index arithmetic and one or two memcpy calls, so
// neither side waits for more than a copy.
#include "platform/audio/StreamBuffer.h"

#include "platform/audio/SampleFormat.h"

#include <algorithm>
#include <cstring>

namespace audio {

// Stream indices grow without bound and a frame's slot is its index modulo the capacity; the
// vector holds two samples for each frame.
StreamBuffer::StreamBuffer(std::size_t capacityFrames)
    : m_samples(capacityFrames * 2)
    , m_capacity(capacityFrames)
{
}

std::size_t StreamBuffer::push(
    std::uint64_t generation, const std::int16_t* samples, std::size_t frames)
{
    std::lock_guard lock(m_mutex);
    if (generation != m_generation)
        return 0;
    // The room left is the capacity minus the frames held, which is m_write minus m_read. With
    // capacity 1000, write 1200 and read 500, 700 frames are held, so at most 300 are taken.
    std::size_t n = std::min<std::size_t>(frames, m_capacity - (m_write - m_read));
    std::size_t at = m_write % m_capacity;
    // A copy that reaches the end of the ring is split in two. With capacity 1000, at 900 and n
    // 300, 100 frames go to the end and 200 go to the start; without a wrap the second memcpy
    // copies nothing.
    std::size_t first = std::min(n, m_capacity - at);
    std::memcpy(&m_samples[at * 2], samples, first * kBytesPerFrame);
    std::memcpy(&m_samples[0], samples + first * 2, (n - first) * kBytesPerFrame);
    m_write += n;
    return n;
}

std::size_t StreamBuffer::space(std::uint64_t generation) const
{
    std::lock_guard lock(m_mutex);
    return generation == m_generation ? m_capacity - (m_write - m_read) : 0;
}

std::size_t StreamBuffer::pull(
    std::int16_t* samples, std::size_t frames, std::uint64_t& reachedToken)
{
    std::lock_guard lock(m_mutex);
    reachedToken = 0;
    // The take ends at the write index or the limit, whichever comes first. The max with m_read
    // keeps a limit that lies behind the read index from making end - m_read wrap around.
    std::uint64_t end = std::min(m_write, std::max(m_limit, m_read));
    std::size_t n = std::min<std::size_t>(frames, end - m_read);
    std::size_t at = m_read % m_capacity;
    std::size_t first = std::min(n, m_capacity - at);
    std::memcpy(samples, &m_samples[at * 2], first * kBytesPerFrame);
    std::memcpy(samples + first * 2, &m_samples[0], (n - first) * kBytesPerFrame);
    m_read += n;
    // Clearing the token makes it come back exactly once; later pulls at the limit report 0.
    if (m_limitToken && m_read >= m_limit) {
        reachedToken = m_limitToken;
        m_limitToken = 0;
    }
    return n;
}

std::uint64_t StreamBuffer::restart()
{
    std::lock_guard lock(m_mutex);
    // Moving the write index back to the read index drops the unread frames without touching
    // memory, and the new generation makes pending pushes stale.
    m_write = m_read;
    m_limit = m_read;
    m_limitToken = 0;
    return ++m_generation;
}

std::uint64_t StreamBuffer::hold()
{
    std::lock_guard lock(m_mutex);
    m_limit = m_read;
    m_limitToken = 0;
    return m_read;
}

void StreamBuffer::setLimit(std::uint64_t index, std::uint64_t token)
{
    std::lock_guard lock(m_mutex);
    m_limit = index;
    m_limitToken = token;
}

bool StreamBuffer::owesFrames() const
{
    std::lock_guard lock(m_mutex);
    // This stays true while the limit lies ahead of the read index, even when the writer has not
    // filled those frames yet.
    return m_limit > m_read;
}

std::uint64_t StreamBuffer::readIndex() const
{
    std::lock_guard lock(m_mutex);
    return m_read;
}

std::uint64_t StreamBuffer::writeIndex() const
{
    std::lock_guard lock(m_mutex);
    return m_write;
}

std::uint64_t StreamBuffer::generation() const
{
    std::lock_guard lock(m_mutex);
    return m_generation;
}

} // namespace audio
