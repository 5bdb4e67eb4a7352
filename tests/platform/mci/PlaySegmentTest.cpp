// The stream-position arithmetic of the CD-audio device: which disc frame a stream index
// carries, and which frame is heard while playing and after a stop.
#include "platform/mci/PlaySegment.h"

#include <gtest/gtest.h>

namespace {

using mci::PlaySegment;

// A segment that began at stream index 1000 with disc frame 50,000.
constexpr PlaySegment kSegment { 1000, 50'000 };

TEST(PlaySegment, StreamIndicesAndDiscFramesCorrespond)
{
    for (std::uint64_t index : { 1000u, 1001u, 45'100u }) {
        EXPECT_EQ(kSegment.frameAt(index), 50'000 + std::int64_t(index - 1000)) << index;
        EXPECT_EQ(kSegment.indexOf(kSegment.frameAt(index)), index) << index;
    }
}

TEST(PlaySegment, TheHeardFrameIsWhatWasTakenLessWhatIsQueued)
{
    struct Case {
        std::uint64_t readIndex;
        std::uint64_t queued;
        std::int64_t rangeEnd;
        std::int64_t heard;
    };
    for (const Case c : {
             Case { 1000, 0, 60'000, 50'000 }, // nothing taken yet
             Case { 5000, 1000, 60'000, 53'000 }, // taken 4000, 1000 of them unheard
             Case { 1500, 1000, 60'000, 50'000 }, // more queued than this segment gave
             Case { 12'000, 0, 55'000, 55'000 }, // held to the range's end
         })
        EXPECT_EQ(kSegment.heardFrame(c.readIndex, c.queued, c.rangeEnd), c.heard)
            << c.readIndex << " " << c.queued;
}

TEST(PlaySegment, AfterADiscardTheHeardFrameIsWhatWasNotThrownAway)
{
    struct Case {
        std::uint64_t readIndex;
        std::uint64_t discarded;
        std::int64_t rangeEnd;
        std::int64_t heard;
    };
    for (const Case c : {
             Case { 5000, 0, 60'000, 54'000 }, // all heard
             Case { 5000, 1500, 60'000, 52'500 },
             Case { 5000, 9000, 60'000, 50'000 }, // never before the segment's start
             Case { 12'000, 0, 55'000, 55'000 }, // never past the range's end
         })
        EXPECT_EQ(kSegment.heardFrameAfterDiscard(c.readIndex, c.discarded, c.rangeEnd), c.heard)
            << c.readIndex << " " << c.discarded;
}

} // namespace
