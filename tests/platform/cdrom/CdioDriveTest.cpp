// Disc images through libcdio: small .cue/.bin and .toc images made by the test, one with a
// data track; a path that cannot be opened reads as an empty drive and says why once.
#include "platform/cdrom/CdioDrive.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace cdrom;

namespace {

constexpr int kSectorsPerTrack = 75;

// Sample i of the image is its own index, so what comes back shows where it came from.
std::int16_t sampleAt(std::int64_t i) { return static_cast<std::int16_t>(i * 7 % 32000); }

class CdioDriveTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream bin(path("disc.bin"), std::ios::binary);
        for (std::int64_t i = 0; i < 3 * kSectorsPerTrack * kSamplesPerSector; ++i) {
            std::int16_t s = sampleAt(i);
            bin.write(
                reinterpret_cast<const char*>(&s), 2); // little-endian hosts only, like CD audio
        }
        std::ofstream(path("disc.cue")) << "FILE \"disc.bin\" BINARY\n"
                                           "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                           "  TRACK 02 AUDIO\n    INDEX 01 00:01:00\n"
                                           "  TRACK 03 MODE1/2352\n    INDEX 01 00:02:00\n";
        // libcdio takes a .toc file's data file names from the current directory: say it in full.
        std::ofstream(path("disc.toc"))
            << "CD_DA\n"
            << "TRACK AUDIO\nFILE \"" << path("disc.bin") << "\" 0 00:01:00\n"
            << "TRACK AUDIO\nFILE \"" << path("disc.bin") << "\" 00:01:00 00:01:00\n";
    }
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

    QTemporaryDir dir;
};

TEST_F(CdioDriveTest, ReadsTheTableAndTheAudioOfACueImage)
{
    CdioDrive drive(path("disc.cue"));
    TableOfContents toc;
    ASSERT_EQ(drive.refresh(toc), Media::Present);
    ASSERT_EQ(toc.tracks.size(), 3u);
    EXPECT_EQ(toc.tracks[1].firstSector - toc.tracks[0].firstSector, kSectorsPerTrack);
    EXPECT_EQ(toc.tracks[1].sectorCount, kSectorsPerTrack);
    EXPECT_TRUE(toc.tracks[0].audio);
    EXPECT_TRUE(toc.tracks[1].audio);
    EXPECT_FALSE(toc.tracks[2].audio);

    std::vector<std::int16_t> samples(2 * kSamplesPerSector);
    ASSERT_EQ(drive.read(toc.tracks[1].firstSector + 3, 2, samples.data()), ReadResult::Ok);
    std::int64_t first = std::int64_t(kSectorsPerTrack + 3) * kSamplesPerSector;
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_EQ(samples[i], sampleAt(first + std::int64_t(i))) << i;
}

TEST_F(CdioDriveTest, ReadsATocImage)
{
    CdioDrive drive(path("disc.toc"));
    TableOfContents toc;
    ASSERT_EQ(drive.refresh(toc), Media::Present);
    ASSERT_EQ(toc.tracks.size(), 2u);
    EXPECT_EQ(toc.tracks[1].sectorCount, kSectorsPerTrack);
    std::vector<std::int16_t> samples(kSamplesPerSector);
    ASSERT_EQ(drive.read(toc.tracks[1].firstSector, 1, samples.data()), ReadResult::Ok);
    EXPECT_EQ(samples[5], sampleAt(std::int64_t(kSectorsPerTrack) * kSamplesPerSector + 5));
}

TEST_F(CdioDriveTest, HasAVirtualDoorAndNoticesADeletedImage)
{
    CdioDrive drive(path("disc.cue"));
    TableOfContents toc;
    drive.refresh(toc);
    drive.openDoor();
    EXPECT_EQ(drive.probe(), Media::DoorOpen);
    EXPECT_EQ(drive.refresh(toc), Media::DoorOpen);
    drive.closeDoor();
    EXPECT_EQ(drive.refresh(toc), Media::Present);
    std::filesystem::remove(path("disc.cue"));
    EXPECT_EQ(drive.probe(), Media::Absent);
}

TEST_F(CdioDriveTest, APathThatCannotBeOpenedIsAnEmptyDriveAndSaysSoOnce)
{
    testing::internal::CaptureStderr();
    CdioDrive missing(path("nothing.cue"));
    TableOfContents toc;
    EXPECT_EQ(missing.refresh(toc), Media::Absent);
    EXPECT_EQ(missing.refresh(toc), Media::Absent);
    std::ofstream(path("junk.cue")) << "this is no cue sheet\n";
    CdioDrive junk(path("junk.cue"));
    EXPECT_EQ(junk.refresh(toc), Media::Absent);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    EXPECT_NE(said.find("nothing.cue"), std::string::npos);
}

TEST_F(CdioDriveTest, AnUnusableImageSaysOnceWhatIsWrong)
{
    const std::string threeTracks = "FILE \"short.bin\" BINARY\n"
                                    "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                    "  TRACK 02 AUDIO\n    INDEX 01 00:01:00\n"
                                    "  TRACK 03 AUDIO\n    INDEX 01 00:02:00\n";
    struct Case {
        const char* name;
        const char* cue;
        std::string cueText;
        const char* bin;
        std::size_t binBytes;
    } cases[] = {
        { "empty cue", "empty.cue", "", nullptr, 0 },
        { "empty bin", "hollow.cue",
            "FILE \"hollow.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n", "hollow.bin",
            0 },
        { "bin shorter than its cue", "short.cue", threeTracks, "short.bin",
            std::size_t { kSectorsPerTrack } * kSamplesPerSector * 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path(c.cue)) << c.cueText;
        if (c.bin)
            std::ofstream(path(c.bin), std::ios::binary) << std::string(c.binBytes, '\0');
        testing::internal::CaptureStderr();
        CdioDrive drive(path(c.cue));
        TableOfContents toc;
        EXPECT_EQ(drive.refresh(toc), Media::Absent);
        EXPECT_EQ(drive.refresh(toc), Media::Absent);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(c.cue), std::string::npos) << said;
    }
}

} // namespace
