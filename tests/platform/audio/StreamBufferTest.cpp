// The CD stream's ring: frames pass in order, never past the limit, a limit's token comes back
// once, and a restart refuses what older generations push.
#include "platform/audio/StreamBuffer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using audio::StreamBuffer;

namespace {

// Frames whose left samples count up from first, right samples the negatives.
std::vector<std::int16_t> framesFrom(int first, std::size_t count)
{
    // Samples are interleaved left then right, so count frames take 2 * count values;
    // framesFrom(5, 2) gives 5, -5, 6, -6, and any frame shows where in the stream it came from.
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < count; ++i) {
        samples.push_back(static_cast<std::int16_t>(first + int(i)));
        samples.push_back(static_cast<std::int16_t>(-(first + int(i))));
    }
    return samples;
}

// Chunks of 5, 6, 7 and 3 frames, 21 in all, go through a ring of 8, so the later chunks must wrap
// past the ring's end; both indexes count every frame that has passed, not slots, and end at 21.
TEST(StreamBuffer, FramesPassInOrderAcrossTheRingsEnd)
{
    StreamBuffer ring(8);
    const std::uint64_t generation = ring.restart();
    // The limit of 1000 lies far beyond the 21 frames pushed, so only what the ring holds bounds
    // each pull.
    ring.setLimit(1000, 0);
    int next = 0;
    for (std::size_t chunk : { 5u, 6u, 7u, 3u }) {
        const auto in = framesFrom(next, chunk);
        // Each chunk is pulled out before the next is pushed, so the largest chunk, 7, always fits
        // in 8.
        ASSERT_EQ(ring.push(generation, in.data(), chunk), chunk);
        std::vector<std::int16_t> out(chunk * 2);
        std::uint64_t token = 0;
        ASSERT_EQ(ring.pull(out.data(), chunk, token), chunk);
        EXPECT_EQ(out, in) << "chunk from " << next;
        next += int(chunk);
    }
    EXPECT_EQ(ring.readIndex(), 21u);
    EXPECT_EQ(ring.writeIndex(), 21u);
}

TEST(StreamBuffer, PushesStopWhenFullAndPullsWhenEmpty)
{
    struct Case {
        std::size_t capacity;
        std::size_t pushed;
        std::size_t taken;
    };
    for (const Case c :
        { Case { 4, 3, 3 }, Case { 4, 4, 4 }, Case { 4, 9, 4 }, Case { 1, 2, 1 } }) {
        StreamBuffer ring(c.capacity);
        const std::uint64_t generation = ring.restart();
        const auto in = framesFrom(1, c.pushed);
        EXPECT_EQ(ring.push(generation, in.data(), c.pushed), c.taken) << c.capacity;
        EXPECT_EQ(ring.space(generation), c.capacity - c.taken) << c.capacity;
        // The limit is set only after the push and lies above every case, so a pull of 10 returns
        // exactly what the push took.
        ring.setLimit(100, 0);
        std::vector<std::int16_t> out(2 * 10);
        std::uint64_t token = 0;
        EXPECT_EQ(ring.pull(out.data(), 10, token), c.taken) << c.capacity;
    }
}

TEST(StreamBuffer, TheLimitStopsThePullAndItsTokenComesBackOnce)
{
    StreamBuffer ring(16);
    const std::uint64_t generation = ring.restart();
    const auto in = framesFrom(0, 10);
    ring.push(generation, in.data(), 10);
    // With the limit at 6, the pull of 4 takes frames 0 to 3 and leaves the token unset; the next
    // pull of 10 stops at 2 (frames 4 and 5), out[0] == 4 shows it carries on in order, and only
    // that pull reports 42.
    ring.setLimit(6, 42);
    std::vector<std::int16_t> out(2 * 10);
    std::uint64_t token = 0;
    EXPECT_EQ(ring.pull(out.data(), 4, token), 4u);
    EXPECT_EQ(token, 0u);
    EXPECT_TRUE(ring.owesFrames());
    EXPECT_EQ(ring.pull(out.data(), 10, token), 2u) << "never past the limit";
    EXPECT_EQ(token, 42u);
    EXPECT_EQ(out[0], 4);
    EXPECT_FALSE(ring.owesFrames());
    token = 0;
    EXPECT_EQ(ring.pull(out.data(), 10, token), 0u);
    EXPECT_EQ(token, 0u) << "once";
}

TEST(StreamBuffer, HoldAndRestart)
{
    StreamBuffer ring(16);
    const std::uint64_t old = ring.restart();
    const auto in = framesFrom(0, 8);
    ring.push(old, in.data(), 8);
    ring.setLimit(8, 0);
    std::vector<std::int16_t> out(2 * 8);
    std::uint64_t token = 0;
    ring.pull(out.data(), 3, token);

    // After 3 frames were pulled, hold answers 3.
    EXPECT_EQ(ring.hold(), 3u);
    EXPECT_EQ(ring.pull(out.data(), 8, token), 0u) << "held: nothing more leaves";

    // A restart hands out a new generation: pushes under the old one are refused, frames not yet
    // pulled are dropped, and pulls give nothing until a new limit is set.
    const std::uint64_t fresh = ring.restart();
    EXPECT_NE(fresh, old);
    EXPECT_EQ(ring.generation(), fresh);
    EXPECT_EQ(ring.push(old, in.data(), 8), 0u) << "a stale generation is refused";
    EXPECT_EQ(ring.space(old), 0u);
    EXPECT_EQ(ring.readIndex(), ring.writeIndex()) << "what was not taken is dropped";
    EXPECT_EQ(ring.pull(out.data(), 8, token), 0u) << "the limit is the read index";
}

} // namespace
