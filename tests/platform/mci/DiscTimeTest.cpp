// Disc geometry: sectors to minutes, seconds and frames and back.
#include "platform/mci/DiscTime.h"

#include <gtest/gtest.h>

namespace {

using mci::Msf;

TEST(DiscTime, SectorsAndMinutesSecondsFramesAgree)
{
    // Each case pairs a sector count with its minutes, seconds and frames.
    struct Case {
        std::int64_t sectors;
        Msf time;
    };
    // A second holds 75 frames and a minute 4500; for example, 13,578 = 3 * 4500 + 1 * 75 + 3,
    // giving 3:01:03.
    for (const Case c : { Case { 0, { 0, 0, 0 } }, Case { 74, { 0, 0, 74 } },
             Case { 75, { 0, 1, 0 } }, Case { 4499, { 0, 59, 74 } }, Case { 4500, { 1, 0, 0 } },
             Case { 13'578, { 3, 1, 3 } }, Case { 74 * 4500 + 59 * 75 + 74, { 74, 59, 74 } } }) {
        const Msf time = mci::msfOfSectors(c.sectors);
        EXPECT_EQ(time.minutes, c.time.minutes) << c.sectors;
        EXPECT_EQ(time.seconds, c.time.seconds) << c.sectors;
        EXPECT_EQ(time.frames, c.time.frames) << c.sectors;
        // The conversion must also run backwards from the time to the same sector count.
        EXPECT_EQ(mci::sectorsOfMsf(c.time), c.sectors) << c.sectors;
        EXPECT_TRUE(mci::isValidMsf(time)) << c.sectors;
    }
}

TEST(DiscTime, SecondsFromSixtyAndFramesFromSeventyFiveAreInvalid)
{
    struct Case {
        Msf time;
        bool valid;
    };
    // Seconds must stay in 0 to 59 and frames in 0 to 74; minutes of 99 still count as valid.
    for (const Case c :
        { Case { { 0, 59, 74 }, true }, Case { { 0, 60, 0 }, false }, Case { { 0, 0, 75 }, false },
            Case { { 99, 0, 0 }, true }, Case { { 0, 255, 255 }, false } })
        EXPECT_EQ(mci::isValidMsf(c.time), c.valid)
            << c.time.minutes << ":" << c.time.seconds << ":" << c.time.frames;
}

} // namespace
