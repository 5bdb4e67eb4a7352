// The disc index: the record format byte for byte, lookups and rewrites of the engine, damaged
// and hostile files, and a rewrite that fails at every one of its steps.
#include "Fifo.h"
#include "ScopedProgramDirectory.h"
#include "TempDir.h"
#include "TwoWriters.h"

#include "engine/DiscEngine.h"
#include "engine/DiscIndexFile.h"
#include "platform/system/FileLock.h"
#include "platform/system/Process.h"
#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>

namespace {

using namespace std::string_literals;

// The example record: disc 4473 "Abc", tracks "One" and "Two".
const std::string kExample = "4473\0Abc\0"
                             "2\0One\0Two\0\x01"s;

// Builds a record in the index format: id text, NUL, disc title, NUL, track count, NUL, each track
// title with its NUL, then 0x01. For kExample that is 4+1+3+1+1+1+3+1+3+1+1 = 20 bytes.
std::string record(DiscId id, const std::string& title, const std::vector<std::string>& tracks)
{
    std::string bytes
        = std::to_string(id) + '\0' + title + '\0' + std::to_string(tracks.size()) + '\0';
    for (const auto& track : tracks)
        bytes += track + '\0';
    return bytes + '\x01';
}

class DiscIndexFileTest : public testing::Test {
protected:
    DiscIndexFileTest()
    {
        // Every message box is recorded and answered with IDOK, so a failed save never waits for a
        // user.
        platform::setMessageBoxScript([this](const platform::MessageBoxCall& call) {
            boxes.push_back(call);
            return platform::IDOK;
        });
        engine.notifyWindow = 0x42;
    }
    // Resets both hooks, so a failing or contended step set by one test never reaches the next.
    ~DiscIndexFileTest() override
    {
        platform::setMessageBoxScript({});
        DiscIndexFile::setFaultHook({});
        platform::FileLock::setContentionHook({});
    }

    // The index and the temporary file both live in the test's program directory.
    std::filesystem::path indexPath() const { return dir.path() / "cdlist.idx"; }
    std::filesystem::path tempPath() const { return dir.path() / "cdlist.tmp"; }

    // Opened in binary so the NUL, 0x01 and 0x1A bytes reach the file unchanged.
    void writeIndex(const std::string& bytes) const
    {
        std::ofstream(indexPath(), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string readIndex() const
    {
        std::ifstream in(indexPath(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Looks the disc up and gives slot 0..trackCount.
    std::vector<std::string> lookup(DiscId id, std::uint8_t trackCount, bool* found = nullptr)
    {
        engine.discId = id;
        engine.trackCount = trackCount;
        // lookupTitles fills the slots either from the record or with defaults, and returns
        // whether it found a record.
        bool result = engine.lookupTitles();
        if (found)
            *found = result;
        std::vector<std::string> titles;
        // Stops at kTitleSlots so that a large track count reads no slot past the table. Each
        // slot's last byte must be NUL, which shows that no title ran past its slot.
        for (int i = 0; i <= trackCount && i < kTitleSlots; ++i) {
            EXPECT_EQ(engine.titles[i].back(), '\0') << "slot " << i;
            titles.emplace_back(engine.titles[i].data());
        }
        return titles;
    }

    bool save(DiscId id, const std::string& title, const std::vector<std::string>& tracks)
    {
        // Sets the disc id, track count and titles as the engine would hold them, cutting each
        // title through setTitle, then lets writeDiscRecord rewrite the index.
        engine.discId = id;
        engine.trackCount = static_cast<std::uint8_t>(tracks.size());
        setTitle(engine.titles[0], title);
        for (std::size_t i = 0; i < tracks.size(); ++i)
            setTitle(engine.titles[i + 1], tracks[i]);
        return engine.writeDiscRecord();
    }

    TempDir dir;
    ScopedProgramDirectory programDirectory { dir.path().string() };
    DiscEngine engine;
    std::vector<platform::MessageBoxCall> boxes;
};

using Titles = std::vector<std::string>;

TEST_F(DiscIndexFileTest, TheExampleRecordReadsAndWritesExactly)
{
    ASSERT_TRUE(save(4473, "Abc", { "One", "Two" }));
    EXPECT_EQ(readIndex(), kExample);
    EXPECT_EQ(kExample.size(), 20u);

    bool found = false;
    EXPECT_EQ(lookup(4473, 2, &found), (Titles { "Abc", "One", "Two" }));
    EXPECT_TRUE(found);
    // On success the temporary file has been renamed onto the index, so none is left.
    EXPECT_FALSE(std::filesystem::exists(tempPath()));
}

TEST_F(DiscIndexFileTest, DiscsNotInTheIndexGetDefaultTitles)
{
    // A disc without a record gets "Unknown" and "Track k". found starts true so the test sees
    // lookup set it to false.
    const Titles defaults { "Unknown", "Track 1", "Track 2", "Track 3" };
    struct {
        const char* name;
        // nullopt leaves the index absent. A lone 0x1A ends the file before any record.
        std::optional<std::string> index;
    } cases[] = {
        { "missing", std::nullopt },
        { "empty", "" },
        { "only 0x1A", "\x1A" },
        { "other discs", record(100, "A", { "x", "y", "z" }) + record(200, "B", {}) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(indexPath());
        if (c.index)
            writeIndex(*c.index);
        bool found = true;
        EXPECT_EQ(lookup(4473, 3, &found), defaults);
        EXPECT_FALSE(found);
    }
}

TEST_F(DiscIndexFileTest, FindsTheRecordWhereverItStandsAndByValue)
{
    const std::string a = record(100, "First", { "a1" });
    const std::string b = record(300, "Last", { "b1", "b2" });
    // Ids are matched by number, so leading zeros, leading spaces and a 13-byte field all find
    // 4473. The stored count of 7 is not used; only the two requested tracks are read.
    struct {
        const char* name;
        std::string index;
    } cases[] = {
        { "first", kExample + a + b },
        { "middle", a + kExample + b },
        { "last", a + b + kExample },
        { "leading zeros",
            a
                + "004473\0Abc\0"
                  "2\0One\0Two\0\x01"s },
        { "leading spaces",
            a
                + "  4473\0Abc\0"
                  "2\0One\0Two\0\x01"s },
        { "13-byte id field",
            "0000000004473\0Abc\0"
            "2\0One\0Two\0\x01"s },
        { "stored count differs",
            "4473\0Abc\0"
            "7\0One\0Two\0Three\0\x01"s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeIndex(c.index);
        EXPECT_EQ(lookup(4473, 2), (Titles { "Abc", "One", "Two" }));
    }

    // An id text with anything after its digits is no number, and reads as disc 0.
    for (const char* id : { "4473abc", "4473 ", "4473.0" }) {
        // Any text after the digits makes the id read as 0. The record then no longer matches
        // 4473, but it does match a lookup of disc 0.
        SCOPED_TRACE(id);
        writeIndex(id
            + "\0Abc\0"
              "2\0One\0Two\0\x01"s);
        bool found = true;
        lookup(4473, 2, &found);
        EXPECT_FALSE(found);
        writeIndex(id
            + "\0Zero\0"
              "0\0\x01"s);
        EXPECT_EQ(lookup(0, 0, &found), Titles { "Zero" });
        EXPECT_TRUE(found);
    }

    // A record with empty titles is still found, and its titles stay empty rather than taking
    // defaults.
    writeIndex(a + record(4473, "", { "", "Two" }));
    EXPECT_EQ(lookup(4473, 2), (Titles { "", "", "Two" })) << "empty titles stay empty";
}

TEST_F(DiscIndexFileTest, SavingReplacesTheRecordAsTheLastAndKeepsTheOthersByteForByte)
{
    // Hand-written records of other discs, with leading zeros and odd bytes, keep every byte.
    const std::string a = "0100\0A\xE9\0"
                          "1\0a1\0\x01"s;
    // Records a and b differ from record()'s output: a leading zero, a leading space, a byte above
    // 0x7F, an empty track title. They show that the rewrite copies other records as bytes.
    const std::string b = " 300\0B\0"
                          "2\0b1\0\0\x01"s;
    // Two records for 4473 stand in the old index. The save drops both and appends the new record
    // after every other one.
    writeIndex(a + kExample + b + record(4473, "Old again", { "x" }));

    ASSERT_TRUE(save(4473, "New", { "N1", "N2", "N3" }));
    EXPECT_EQ(readIndex(), a + b + record(4473, "New", { "N1", "N2", "N3" }));
    EXPECT_EQ(lookup(4473, 3), (Titles { "New", "N1", "N2", "N3" }));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DiscIndexFileTest, ByteOneAEndsTheFileForBothOperations)
{
    // 0x1A stops the lookup before the kExample record behind it. The rewrite keeps only the
    // records before the 0x1A, so kExample disappears from the file.
    writeIndex(record(100, "A", { "a" }) + "\x1A" + kExample);
    bool found = true;
    lookup(4473, 2, &found);
    EXPECT_FALSE(found);

    ASSERT_TRUE(save(200, "B", { "b" }));
    EXPECT_EQ(readIndex(), record(100, "A", { "a" }) + record(200, "B", { "b" }));
}

TEST_F(DiscIndexFileTest, TitlesNeverHoldTheBytesThatEndAFieldRecordOrFile)
{
    engine.discId = 4473;
    engine.trackCount = 1;
    // 0x01 ends a record and 0x1A ends the file, so the save strips both bytes from the title and
    // writes "Abc".
    setTitle(engine.titles[0],
        "A\x01"
        "b\x1A"
        "c");
    setTitle(engine.titles[1], "One");
    ASSERT_TRUE(engine.writeDiscRecord());
    EXPECT_EQ(readIndex(), record(4473, "Abc", { "One" }));
}

// Damaged and hostile files: nothing is read past a slot, a record or the file, and the good
// record among them still reads right; a save keeps them readable as they were.
TEST_F(DiscIndexFileTest, BadFilesAreReadSafely)
{
    const std::string longTitle(200, 'D');
    const std::string longTrack(500, 'T');
    // A fixed seed gives the same noise on every run; the case expects no record for 4473 in it.
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (auto& byte : noise)
        byte = static_cast<char>(random());

    // Each case gives the file's bytes, whether 4473 is found, and its slots. Overlong titles are
    // cut to 49 characters. A missing title, or one cut off by the end of the file, takes its
    // default. A record ending inside the disc title is found but keeps every default. Runs of
    // 0x00 and a record ending inside its id are skipped.
    struct {
        const char* name;
        std::string index;
        bool found;
        Titles titles;
    } cases[] = {
        { "id field of 20 digits",
            "00000000000000004473\0Bad\0"
            "2\0b\0b\0\x01"s
                + kExample,
            true, { "Abc", "One", "Two" } },
        { "id with letters",
            "44x73\0Bad\0"
            "2\0b\0b\0\x01"s
                + "abcd\0Bad\0"
                  "1\0b\0\x01"s
                + kExample,
            true, { "Abc", "One", "Two" } },
        { "disc title of 200 characters",
            "4473\0"s + longTitle
                + "\0"
                  "2\0One\0Two\0\x01"s,
            true, { std::string(49, 'D'), "One", "Two" } },
        { "track title of 500 characters",
            "4473\0Abc\0"
            "2\0"s
                + longTrack + "\0Two\0\x01"s,
            true, { "Abc", std::string(49, 'T'), "Two" } },
        { "record with fewer titles", record(4473, "Abc", { "One" }) + record(9, "X", { "x", "y" }),
            true, { "Abc", "One", "Track 2" } },
        { "record without its 0x01 at the end of the file",
            "4473\0Abc\0"
            "2\0One\0"s,
            true, { "Abc", "One", "Track 2" } },
        { "file ending inside a title",
            "4473\0Abc\0"
            "2\0On"s,
            true, { "Abc", "Track 1", "Track 2" } },
        { "file ending inside the disc title", "4473\0Ab"s, true,
            { "Unknown", "Track 1", "Track 2" } },
        { "stray 0x00 runs", "\0\0\0"s + record(9, "X", { "x" }) + "\0\0"s + kExample + "\0\0\0"s,
            true, { "Abc", "One", "Two" } },
        { "record ending inside its id field", "12\x01"s + kExample, true,
            { "Abc", "One", "Two" } },
        { "random bytes", noise, false, { "Unknown", "Track 1", "Track 2" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeIndex(c.index);
        // found starts at the wrong answer, so a lookup that never sets it fails.
        bool found = !c.found;
        EXPECT_EQ(lookup(4473, 2, &found), c.titles);
        EXPECT_EQ(found, c.found);

        // Another disc's save keeps what the file said about this one.
        ASSERT_TRUE(save(15555, "Saved", { "s" }));
        EXPECT_EQ(lookup(4473, 2), c.titles);
        EXPECT_EQ(lookup(15555, 1), (Titles { "Saved", "s" }));
    }
}

TEST_F(DiscIndexFileTest, MoreTracksThanSlotsStayInsideTheSlots)
{
    // 255 tracks exceed the slot table. Both the write and the lookup must stay inside it, and the
    // last slot still reads back.
    engine.discId = 4473;
    engine.trackCount = 255;
    for (auto& slot : engine.titles)
        setTitle(slot, "t");
    ASSERT_TRUE(engine.writeDiscRecord());
    EXPECT_TRUE(engine.lookupTitles());
    EXPECT_STREQ(engine.titles[99].data(), "t");
}

// The rewrite fails at each of its steps in turn: cdlist.idx is the old index, whole, at every
// step and afterwards, the temporary file is gone and the user is told which file and why.
TEST_F(DiscIndexFileTest, AFailedRewriteKeepsTheOldIndexWhole)
{
    // Big enough for several block writes.
    std::string old;
    // Grows the index past 300 KiB, so copying it into the temporary file takes several WriteTemp
    // steps.
    for (int id = 1; old.size() < 300 * 1024; ++id)
        old += record(id, "Disc " + std::to_string(id), Titles(12, std::string(30, 'x')));
    const std::string expectedNew = old + record(99999, "New", { "n" });

    std::vector<IndexStep> steps;
    writeIndex(old);
    // The hook runs before each step: returning 0 lets the step go on, and an errno value fails
    // it. This first pass only records the sequence of steps and checks that the index is
    // untouched up to each one.
    DiscIndexFile::setFaultHook([&](IndexStep step) {
        steps.push_back(step);
        EXPECT_EQ(readIndex(), old);
        return 0;
    });
    ASSERT_TRUE(save(99999, "New", { "n" }));
    ASSERT_EQ(readIndex(), expectedNew);
    ASSERT_GT(std::count(steps.begin(), steps.end(), IndexStep::WriteTemp), 2);
    ASSERT_EQ(steps.front(), IndexStep::CreateTemp);
    ASSERT_EQ(steps.back(), IndexStep::Rename);

    // Fails each recorded step in turn with ENOSPC. Each time, the save must return false, leave
    // the old bytes, remove the temporary file and show exactly one box.
    for (std::size_t failing = 0; failing < steps.size(); ++failing) {
        SCOPED_TRACE(failing);
        writeIndex(old);
        boxes.clear();
        std::size_t step = 0;
        DiscIndexFile::setFaultHook([&](IndexStep) {
            EXPECT_EQ(readIndex(), old);
            return step++ == failing ? ENOSPC : 0;
        });
        EXPECT_FALSE(save(99999, "New", { "n" }));
        EXPECT_EQ(readIndex(), old);
        EXPECT_FALSE(std::filesystem::exists(tempPath()));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Quibrel");
        EXPECT_EQ(boxes[0].owner, 0x42u);
        EXPECT_EQ(boxes[0].style, platform::MB_OK);
        EXPECT_NE(boxes[0].text.find(std::strerror(ENOSPC)), std::string::npos) << boxes[0].text;
        // The message names the index itself when reading it or renaming onto it fails, and the
        // temporary file for every other step.
        const std::string file
            = steps[failing] == IndexStep::Rename || steps[failing] == IndexStep::ReadIndex
            ? indexPath().string()
            : tempPath().string();
        EXPECT_NE(boxes[0].text.find(file), std::string::npos) << boxes[0].text;
    }
}

TEST_F(DiscIndexFileTest, ADirectoryThatCannotHoldTheTemporaryFileIsReported)
{
    writeIndex(kExample);
    // Creating the temporary file fails, so the save stops before the index is touched.
    std::filesystem::create_directory(tempPath()); // in the way of the temporary file
    EXPECT_FALSE(save(200, "B", { "b" }));
    EXPECT_EQ(readIndex(), kExample);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(tempPath().string()), std::string::npos) << boxes[0].text;
}

TEST_F(DiscIndexFileTest, AnIndexThatCannotBeReadIsNotReplaced)
{
    // An index that exists but cannot be read as a file is left in place rather than replaced.
    std::filesystem::create_directory(indexPath()); // exists, but cannot be read as a file
    EXPECT_FALSE(save(200, "B", { "b" }));
    EXPECT_TRUE(std::filesystem::is_directory(indexPath()));
    EXPECT_FALSE(std::filesystem::exists(tempPath()));
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(DiscIndexFileTest, ATemporaryFileLeftBehindIsReplaced)
{
    // This text is longer than kExample, so an exact match afterwards shows the stale file was
    // truncated rather than partly overwritten.
    std::ofstream(tempPath()) << "left over from a crash, longer than the new index";
    ASSERT_TRUE(save(4473, "Abc", { "One", "Two" }));
    EXPECT_EQ(readIndex(), kExample);
    EXPECT_FALSE(std::filesystem::exists(tempPath()));
}

TEST_F(DiscIndexFileTest, AFifoIndexIsNeitherReadNorReplaced)
{
    // returnsWithoutWriter checks that the call comes back while nobody writes to the fifo, so
    // neither lookup nor save may block on opening it. Lookup gives the defaults and save refuses.
    ASSERT_TRUE(makeFifo(indexPath().string()));
    Titles titles;
    bool saved = true;
    EXPECT_TRUE(returnsWithoutWriter(indexPath().string(), [&] { titles = lookup(4473, 1); }));
    EXPECT_EQ(titles, (Titles { "Unknown", "Track 1" }));
    EXPECT_TRUE(
        returnsWithoutWriter(indexPath().string(), [&] { saved = save(4473, "Abc", { "One" }); }));
    EXPECT_FALSE(saved);
    EXPECT_TRUE(std::filesystem::is_fifo(indexPath()));
    EXPECT_FALSE(std::filesystem::exists(tempPath()));
}

TEST_F(DiscIndexFileTest, ARewriteKeepsALinkedIndexAndItsMode)
{
    const auto shared = dir.path() / "shared";
    std::filesystem::create_directory(shared);
    const auto target = shared / "discs.idx";
    std::ofstream(target, std::ios::binary) << kExample;
    // The rewrite goes through the link. The link stays, the target gets the new bytes and keeps
    // mode 0640, and no temporary file is left beside either one.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    std::filesystem::create_symlink(target, indexPath());

    ASSERT_TRUE(save(200, "B", { "b" }));
    EXPECT_TRUE(std::filesystem::is_symlink(indexPath()));
    EXPECT_EQ(readIndex(), kExample + record(200, "B", { "b" }));
    struct stat info { };
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_FALSE(std::filesystem::exists(tempPath()));
    EXPECT_FALSE(std::filesystem::exists(shared / "cdlist.tmp"));
}

// Two players naming their discs at the same moment: each rewrite reads the index again under
// the lock, so neither loses the other's titles.
TEST_F(DiscIndexFileTest, TwoWritersAtOnceKeepEveryTitle)
{
    // Each process saves its own ids, 1000*(writer+1)+round: round 7 is disc 1007 for writer 0 and
    // 2007 for writer 1, so no two saves share a disc.
    constexpr int kRounds = 50;
    writeIndex(kExample);
    const std::string directory = dir.path().string() + "/";
    ASSERT_TRUE(writeFromTwoProcesses(kRounds, [&](int writer, int round) {
        TitleSlots titles {};
        setTitle(titles[0], "Writer " + std::to_string(writer) + " round " + std::to_string(round));
        setTitle(titles[1], "t");
        // The lambda reports success when rewrite returns 0.
        return !DiscIndexFile(directory).rewrite(1000 * (writer + 1) + round, 1, titles);
    }));
    for (int writer = 0; writer < 2; ++writer) {
        for (int round = 0; round < kRounds; ++round) {
            bool found = false;
            EXPECT_EQ(lookup(1000 * (writer + 1) + round, 1, &found)[0],
                "Writer " + std::to_string(writer) + " round " + std::to_string(round));
            EXPECT_TRUE(found);
        }
    }
    // The starting record and every writer's record all survive, and the lock file is removed
    // afterwards.
    EXPECT_EQ(lookup(4473, 2), (Titles { "Abc", "One", "Two" }));
    EXPECT_FALSE(std::filesystem::exists(tempPath()));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "cdlist.idx.lock"));
}

// Another program that keeps the lock past the wait: the save fails like any other step, with
// the index as it was and a message that says why.
TEST_F(DiscIndexFileTest, ALockHeldTooLongFailsTheSaveAndKeepsTheIndex)
{
    writeIndex(kExample);
    // A second lock on the same index, held for the whole save.
    platform::FileLock other(indexPath().string());
    ASSERT_EQ(other.acquire(), 0);
    int waits = 0;
    // The save goes on waiting while the hook returns 0 and gives up at the EWOULDBLOCK, so
    // exactly three waits are seen.
    platform::FileLock::setContentionHook([&](const std::string&) {
        return ++waits == 3 ? EWOULDBLOCK : 0; // the wait running out, without waiting
    });
    // The failure leaves the index as it was, no temporary file, and one box naming the index.
    EXPECT_FALSE(save(200, "B", { "b" }));
    EXPECT_EQ(waits, 3);
    EXPECT_EQ(readIndex(), kExample);
    EXPECT_FALSE(std::filesystem::exists(tempPath()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(
        boxes[0].text.find(indexPath().string() + ": another program is saving"), std::string::npos)
        << boxes[0].text;
}

} // namespace
