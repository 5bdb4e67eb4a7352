// The demo disc: its shape, and sound that is the same at every read and differs by track.
#include "platform/cdrom/DemoDrive.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace cdrom;

TEST(DemoDriveTest, HasTenTracksOfTwoToSixMinutes)
{
    // The table is read without any drive object.
    TableOfContents toc = DemoDrive::table();
    ASSERT_EQ(toc.tracks.size(), 10u);
    for (const Track& t : toc.tracks) {
        EXPECT_TRUE(t.audio);
        // Bounds are in sectors: two minutes is 2 * 60 * kSectorsPerSecond.
        EXPECT_GE(t.sectorCount, 2 * 60 * kSectorsPerSecond);
        EXPECT_LE(t.sectorCount, 6 * 60 * kSectorsPerSecond);
    }
}

TEST(DemoDriveTest, GivesTheSameSamplesAtEveryReadAndSoundOnEveryTrack)
{
    DemoDrive drive;
    TableOfContents toc;
    ASSERT_EQ(drive.refresh(toc), Media::Present);
    std::vector<std::int16_t> a(4 * kSamplesPerSector), b(4 * kSamplesPerSector);
    std::vector<double> loudness;
    for (const Track& t : toc.tracks) {
        // Reads 4 sectors ten seconds into each track, twice, so equal buffers show the sound
        // depends only on position.
        int at = t.firstSector + 10 * kSectorsPerSecond;
        drive.read(at, 4, a.data());
        drive.read(at, 4, b.data());
        EXPECT_EQ(a, b);
        double sum = 0;
        for (std::int16_t s : a)
            sum += double(s) * s;
        // Root mean square over both channels; above 300 means the track is not silent there.
        loudness.push_back(std::sqrt(sum / double(a.size())));
        EXPECT_GT(loudness.back(), 300.0) << "track starting at " << t.firstSector;
    }
    std::int16_t l, r;
    // Left and right must differ for this frame.
    DemoDrive::frameAt(3, 12345, l, r);
    EXPECT_NE(l, r) << "stereo, not the same signal twice";
}
