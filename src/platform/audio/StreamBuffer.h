// The CD stream between the reader thread and the output: a ring of stereo frames with a limit
// the output never plays past, so a range ends on its exact last frame while the reader
// already holds what follows. Not a mixer and not a player: it only counts and copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace audio {

class StreamBuffer {
public:
    // Stream indices count frames since construction and only grow: index i is the i-th frame
    // the output took. capacityFrames is allocated once, here.
    explicit StreamBuffer(std::size_t capacityFrames);

    // Reader thread. Appends up to frames frames (interleaved stereo) written for generation;
    // returns how many were taken: fewer when full, none when the generation is stale.
    std::size_t push(std::uint64_t generation, const std::int16_t* samples, std::size_t frames);
    // Reader thread: room left for generation (0 when stale).
    std::size_t space(std::uint64_t generation) const;

    // Output thread. Takes up to frames frames, never past the limit. When this take reaches
    // a limit armed with a token, that token is returned in reachedToken once, else 0.
    std::size_t pull(std::int16_t* samples, std::size_t frames, std::uint64_t& reachedToken);

    // UI thread. Drops every frame not yet taken and starts a new generation; pushes of older
    // generations are refused from now on. The limit is set to the read index (nothing plays).
    std::uint64_t restart();
    // UI thread. The output takes nothing more from now on; returns the read index, which
    // stays where it is until the next setLimit.
    std::uint64_t hold();
    // UI thread. The output may take frames up to (excluding) index; token 0 means quiet.
    void setLimit(std::uint64_t index, std::uint64_t token);

    // Any thread. Whether the output is still to take frames before the limit (they may not
    // have been read from the disc yet).
    bool owesFrames() const;

    std::uint64_t readIndex() const;
    std::uint64_t writeIndex() const;
    std::uint64_t generation() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    std::size_t m_capacity;
    std::uint64_t m_read = 0;
    std::uint64_t m_write = 0;
    std::uint64_t m_limit = 0;
    std::uint64_t m_limitToken = 0;
    std::uint64_t m_generation = 1;
};

} // namespace audio
