// Disc images through libcdio: small .cue/.bin and .toc images made by the test, one with a
// data track; a path that cannot be opened reads as an empty drive and says why once.
#include "Fifo.h"

#include "platform/cdrom/CdioDrive.h"
#include "platform/cdrom/ImageFiles.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace cdrom;

namespace {

// The cue sheet starts tracks at 00:01:00 and 00:02:00, and at 75 frames a second those are
// sectors 75 and 150, so each generated track is 75 sectors long.
constexpr int kSectorsPerTrack = 75;

// Sample i of the image is its own index, so what comes back shows where it came from.
std::int16_t sampleAt(std::int64_t i) { return static_cast<std::int16_t>(i * 7 % 32000); }

// Every test gets its own temporary directory with disc.bin, disc.cue and disc.toc written by
// SetUp, so no test sees files left by another.
class CdioDriveTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream bin(path("disc.bin"), std::ios::binary);
        // Writes three tracks of samples; value i lands at byte 2 * i of disc.bin, so a sector's
        // samples can be predicted from its position.
        for (std::int64_t i = 0; i < 3 * kSectorsPerTrack * kSamplesPerSector; ++i) {
            std::int16_t s = sampleAt(i);
            bin.write(
                reinterpret_cast<const char*>(&s), 2); // little-endian hosts only, like CD audio
        }
        // Track 3 is marked MODE1/2352, a data track, so the table must show it as not audio.
        std::ofstream(path("disc.cue")) << "FILE \"disc.bin\" BINARY\n"
                                           "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                           "  TRACK 02 AUDIO\n    INDEX 01 00:01:00\n"
                                           "  TRACK 03 MODE1/2352\n    INDEX 01 00:02:00\n";
        // A relative name, read from a working directory elsewhere (the test's).
        std::ofstream(path("disc.toc")) << "CD_DA\n"
                                        << "TRACK AUDIO\nFILE \"disc.bin\" 0 00:01:00\n"
                                        << "TRACK AUDIO\nFILE \"disc.bin\" 00:01:00 00:01:00\n";
    }
    // Every file the tests make or open is named through the temporary directory, never the
    // working directory.
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

    QTemporaryDir dir;
};

TEST_F(CdioDriveTest, ReadsTheTableAndTheAudioOfACueImage)
{
    CdioDrive drive(path("disc.cue"));
    TableOfContents toc;
    ASSERT_EQ(drive.refresh(toc), Media::Present);
    ASSERT_EQ(toc.tracks.size(), 3u);
    // Track 2 begins one second, 75 sectors, after track 1, and is itself one second long.
    EXPECT_EQ(toc.tracks[1].firstSector - toc.tracks[0].firstSector, kSectorsPerTrack);
    EXPECT_EQ(toc.tracks[1].sectorCount, kSectorsPerTrack);
    EXPECT_TRUE(toc.tracks[0].audio);
    EXPECT_TRUE(toc.tracks[1].audio);
    EXPECT_FALSE(toc.tracks[2].audio);

    std::vector<std::int16_t> samples(2 * kSamplesPerSector);
    ASSERT_EQ(drive.read(toc.tracks[1].firstSector + 3, 2, samples.data()), ReadResult::Ok);
    // Reading starts 3 sectors into track 2, that is 75 + 3 = 78 sectors into disc.bin, so buffer
    // value i must equal sampleAt(78 * kSamplesPerSector + i).
    std::int64_t first = std::int64_t(kSectorsPerTrack + 3) * kSamplesPerSector;
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_EQ(samples[i], sampleAt(first + std::int64_t(i))) << i;
}

TEST_F(CdioDriveTest, ReadsATocImageWithItsDataBesideIt)
{
    // With the working directory elsewhere, the toc's relative "disc.bin" can be found only beside
    // the toc itself.
    ASSERT_NE(std::filesystem::current_path(), std::filesystem::path(dir.path().toStdString()));
    CdioDrive drive(path("disc.toc"));
    TableOfContents toc;
    ASSERT_EQ(drive.refresh(toc), Media::Present);
    ASSERT_EQ(toc.tracks.size(), 2u);
    // The toc's second entry starts at 00:01:00 in disc.bin and lasts 00:01:00, that is 75
    // sectors.
    EXPECT_EQ(toc.tracks[1].sectorCount, kSectorsPerTrack);
    std::vector<std::int16_t> samples(kSamplesPerSector);
    ASSERT_EQ(drive.read(toc.tracks[1].firstSector, 1, samples.data()), ReadResult::Ok);
    // Sample 5 of track 2's first sector comes from one second into disc.bin, not from its start.
    EXPECT_EQ(samples[5], sampleAt(std::int64_t(kSectorsPerTrack) * kSamplesPerSector + 5));
}

TEST_F(CdioDriveTest, HasAVirtualDoorAndNoticesADeletedImage)
{
    CdioDrive drive(path("disc.cue"));
    TableOfContents toc;
    drive.refresh(toc);
    // The door is virtual: while open, probe and refresh report DoorOpen although the image still
    // exists, and closing it brings the disc back.
    drive.openDoor();
    EXPECT_EQ(drive.probe(), Media::DoorOpen);
    EXPECT_EQ(drive.refresh(toc), Media::DoorOpen);
    drive.closeDoor();
    EXPECT_EQ(drive.refresh(toc), Media::Present);
    std::filesystem::remove(path("disc.cue"));
    // Once the cue sheet is deleted, a probe finds no medium.
    EXPECT_EQ(drive.probe(), Media::Absent);
}

TEST_F(CdioDriveTest, APathThatCannotBeOpenedIsAnEmptyDriveAndSaysSoOnce)
{
    // The output of both drives is captured together: three refreshes give two lines, one for each
    // drive, so the missing path is reported once although it is refreshed twice.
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
    // The sheet calls for three one-second tracks, while short.bin below holds only one track's
    // worth of bytes.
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
        // A bin file is written, filled with zero bytes, only for the cases that name one.
        if (c.bin)
            std::ofstream(path(c.bin), std::ios::binary) << std::string(c.binBytes, '\0');
        testing::internal::CaptureStderr();
        CdioDrive drive(path(c.cue));
        TableOfContents toc;
        EXPECT_EQ(drive.refresh(toc), Media::Absent);
        // The second refresh must add no line, so the one line counted below belongs to the first
        // refresh.
        EXPECT_EQ(drive.refresh(toc), Media::Absent);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(c.cue), std::string::npos) << said;
    }
}

// Every source that cannot be played, each with the one line that names it and says why, and
// none of them blocking: FIFOs are opened only without blocking, and never by libcdio.
TEST_F(CdioDriveTest, EveryBadSourceSaysWhyInOneLineWithoutHanging)
{
    const std::string track = "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
    // fifo.bin serves as the named-pipe data file of two sheets and is also the pipe handed to
    // returnsWithoutWriter, which must return true for every case.
    ASSERT_TRUE(makeFifo(path("fifo.bin")));
    ASSERT_TRUE(makeFifo(path("fifo.cue")));
    // A directory named like a data file, for the case that points a sheet at a folder.
    std::filesystem::create_directory(path("folder.bin"));
    std::ofstream(path("fifo-data.cue")) << "FILE \"fifo.bin\" BINARY\n" << track;
    std::ofstream(path("folder-data.cue")) << "FILE \"folder.bin\" BINARY\n" << track;
    std::ofstream(path("missing-data.cue")) << "FILE \"gone.bin\" BINARY\n" << track;
    std::ofstream(path("fifo-data.toc")) << "CD_DA\nTRACK AUDIO\nFILE \"fifo.bin\" 0 00:01:00\n";
    std::ofstream(path("empty.cue")) << "";
    std::ofstream(path("no-tracks.cue")) << "FILE \"disc.bin\" BINARY\n";
    std::ofstream(path("plain.txt")) << "no disc";
    struct Case {
        std::string source;
        std::string reason;
    } cases[] = {
        { "/dev/zero", "a character device, not a CD drive" },
        { "/dev/null", "a character device, not a CD drive" },
        { path("folder.bin"), "is a directory, not a file" },
        { path("fifo.cue"), "is a named pipe, not a file" },
        { path("fifo-data.cue"), "its data file " + path("fifo.bin") + " is a named pipe" },
        { path("fifo-data.toc"), "its data file " + path("fifo.bin") + " is a named pipe" },
        { path("folder-data.cue"), "its data file " + path("folder.bin") + " is a directory" },
        { path("missing-data.cue"), "its data file " + path("gone.bin") + " does not exist" },
        { path("empty.cue"), "the cue sheet is empty" },
        { path("no-tracks.cue"), "the cue sheet holds no tracks" },
        { path("plain.txt"), "a file but no disc image" },
        { path("nothing.toc"), "does not exist" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        testing::internal::CaptureStderr();
        // Starting at Present means a body that never assigns media fails the Absent check.
        Media media = Media::Present;
        EXPECT_TRUE(returnsWithoutWriter(path("fifo.bin"), [&] {
            CdioDrive drive(c.source);
            TableOfContents toc;
            media = drive.refresh(toc);
            drive.refresh(toc);
        }));
        EXPECT_EQ(media, Media::Absent);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // rfind at position 0 checks for a prefix: the line must open with the fixed words and the
        // source itself, followed by ": " and then the reason.
        EXPECT_EQ(said.rfind("quibrel: cannot open CD drive or image " + c.source + ": ", 0), 0u)
            << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    }
}

TEST(ImageSheet, OnlyTheNamesOfDataFilesChange)
{
    // Wrapping each name in angle brackets shows exactly which spans the rewrite touched.
    const auto upper = [](const std::string& name) { return "<" + name + ">"; };
    SheetFiles cue
        = rewriteSheet("REM FILE \"not.bin\"\r\n  file  \"a b.bin\" BINARY\r\n"
                       "TITLE \"FILE\"\nFILE bare.bin WAVE\n  TRACK 01 AUDIO\nFILE \"open",
            SheetKind::Cue, upper);
    // Only FILE lines in the body are rewritten: the lowercase "file" counts, REM and TITLE lines
    // stay as they are, a bare name gets quotes, and an unclosed quote is left untouched.
    EXPECT_EQ(cue.text,
        "REM FILE \"not.bin\"\r\n  file  \"<a b.bin>\" BINARY\r\n"
        "TITLE \"FILE\"\nFILE \"<bare.bin>\" WAVE\n  TRACK 01 AUDIO\nFILE \"open");
    EXPECT_EQ(cue.names, (std::vector<std::string> { "a b.bin", "bare.bin" }));
    EXPECT_EQ(cue.trackCount, 1);

    // In a toc, AUDIOFILE, DATAFILE and FILE are rewritten but the comment line is not, and each
    // TRACK line counts toward the two tracks.
    SheetFiles toc = rewriteSheet("CD_DA\n// FILE \"x\"\nTRACK AUDIO\nAUDIOFILE \"a.wav\" 0\n"
                                  "TRACK MODE1\nDATAFILE \"d.bin\"\nFILE \"f.bin\" 0 00:01:00\n",
        SheetKind::Toc, upper);
    EXPECT_EQ(toc.text,
        "CD_DA\n// FILE \"x\"\nTRACK AUDIO\nAUDIOFILE \"<a.wav>\" 0\n"
        "TRACK MODE1\nDATAFILE \"<d.bin>\"\nFILE \"<f.bin>\" 0 00:01:00\n");
    EXPECT_EQ(toc.trackCount, 2);
}

} // namespace
