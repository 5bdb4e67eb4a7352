// The server's queue as the output counts it: what is still to be heard at a play's start,
// after a flush, and after a flush the server answered late.
#include "platform/audio/ServerQueue.h"

#include <gtest/gtest.h>

using namespace audio;

namespace {

// Before the server's first timing of a play, nothing written since the last flush has been
// heard: the position must not run ahead by the whole queue.
TEST(ServerQueueTest, WithoutTimingEverythingSinceTheLastFlushIsQueued)
{
    ServerQueue queue;
    queue.wrote(45000);
    EXPECT_EQ(queue.queued(std::nullopt), 45000u);
    EXPECT_EQ(queue.queued(1000), 44000u);
    EXPECT_EQ(queue.queued(50000), 0u) << "an ear past the write index hears nothing more";

    EXPECT_EQ(queue.flushed(30000), 15000u);
    queue.wrote(20000);
    EXPECT_EQ(queue.queued(std::nullopt), 20000u);
    EXPECT_EQ(queue.queued(30500), 19500u);
}

// The server stopped answering: the flush takes effect at an estimate at once, and when the
// answer comes the counts follow the server's real index, frames written since included.
TEST(ServerQueueTest, ALateAnswerMovesTheCountsToTheServersIndex)
{
    for (std::uint64_t real : { 9000u, 11000u }) {
        ServerQueue queue;
        queue.wrote(40000);
        EXPECT_EQ(queue.flushed(10000), 30000u);
        queue.wrote(5000);
        queue.settle(10000, real);
        EXPECT_EQ(queue.written(), real + 5000);
        EXPECT_EQ(queue.queued(std::nullopt), 5000u);
        EXPECT_EQ(queue.queued(real + 1000), 4000u);
    }
}

}
