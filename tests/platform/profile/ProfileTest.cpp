// Profile files: reading keys as text and integers, single-key writes that keep every other
// byte, atomic replacement and the WIN.INI location.
#include "platform/profile/Profile.h"
#include "platform/system/FileLock.h"
#include "platform/system/FileReplacement.h"

#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TwoWriters.h"
#include "support/Unprivileged.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Binary mode writes the bytes unchanged, and the std::string overload writes embedded NUL bytes
// too.
void writeBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened yields nullopt, which the write cases use to mean that no file
// exists.
std::optional<std::string> readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The names are sorted so that comparisons do not depend on directory order; a leftover temporary
// or lock file shows up as an extra name.
std::vector<std::string> entries(const fs::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ProfileTest : public testing::Test {
protected:
    // Every path is built from the temporary directory; an empty path would send the files into
    // the working directory.
    void SetUp() override { ASSERT_FALSE(dir.path().empty()); }
    std::string file(const char* name = "QBREL.INI") const { return (dir.path() / name).string(); }

    TempDir dir;
};

struct ReadCase {
    const char* what;
    std::optional<std::string> contents; // nullopt: no file
    const char* section;
    const char* key;
    std::string text; // expected getPrivateProfileString, default "dflt"
    int number; // expected getPrivateProfileInt, default -77
};

TEST_F(ProfileTest, ReadsStringsAndIntegers)
{
    // The first duplicate key and the first duplicate section win, and later duplicates are not
    // merged; an empty or blank value reads as "" but falls back to the integer default; numbers
    // take leading digits, and overflow clamps to INT_MAX or INT_MIN.
    const ReadCase cases[] = {
        { "plain", "[player]\nontop=1\n", "player", "ontop", "1", 1 },
        { "odd spacing", "  [ Player ]  \n\t OnTop \t=   12  \n", "player", "ontop", "12", 12 },
        { "case", "[PLAYER]\nONTOP=3\n", "player", "OnTop", "3", 3 },
        { "duplicate key", "[p]\nk=1\nk=2\n", "p", "k", "1", 1 },
        { "duplicate section, first wins", "[p]\na=1\n[q]\n[P]\na=9\n", "p", "a", "1", 1 },
        { "key only in second duplicate", "[p]\na=1\n[P]\nk=2\n", "p", "k", "dflt", -77 },
        { "CRLF", "[p]\r\nk=12\r\nj=4\r\n", "p", "k", "12", 12 },
        { "no final newline", "[p]\nk=5", "p", "k", "5", 5 },
        { "comments", "[p]\n;k=1\n  ; k=2\nk=3\n", "p", "k", "3", 3 },
        { "key outside any section", "k=1\n[p]\nj=2\n", "p", "k", "dflt", -77 },
        { "key of the next section", "[p]\n[q]\nk=1\n", "p", "k", "dflt", -77 },
        { "line without '='", "[p]\nk\nk=4\n", "p", "k", "4", 4 },
        { "word", "[p]\nk=abc\n", "p", "k", "abc", 0 },
        { "0-1", "[p]\nk=0-1\n", "p", "k", "0-1", 0 },
        { "2", "[p]\nk=2\n", "p", "k", "2", 2 },
        { "leading digits", "[p]\nk=12abc\n", "p", "k", "12abc", 12 },
        { "negative", "[p]\nk=-5\n", "p", "k", "-5", -5 },
        { "plus", "[p]\nk=+8\n", "p", "k", "+8", 8 },
        { "sign without digits", "[p]\nk=- 5\n", "p", "k", "- 5", 0 },
        { "blanks", "[p]\nk=  7  \n", "p", "k", "7", 7 },
        { "too large", "[p]\nk=99999999999\n", "p", "k", "99999999999", INT_MAX },
        { "too small", "[p]\nk=-99999999999\n", "p", "k", "-99999999999", INT_MIN },
        { "quoted", "[p]\nk=\" a b \"\n", "p", "k", " a b ", 0 },
        { "empty value", "[p]\nk=\n", "p", "k", "", -77 },
        { "blank value", "[p]\nk=   \n", "p", "k", "", -77 },
        { "value with '='", "[p]\nk=a=b\n", "p", "k", "a=b", 0 },
        { "NUL bytes", "[p]\n\0junk\nk=1\n"s, "p", "k", "1", 1 },
        { "missing section", "[p]\nk=1\n", "q", "k", "dflt", -77 },
        { "missing key", "[p]\nk=1\n", "p", "j", "dflt", -77 },
        { "missing file", std::nullopt, "p", "k", "dflt", -77 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = file();
        // One path serves every case, so the file is deleted first and each case starts with no
        // file.
        profile::deleteFile(path);
        if (c.contents)
            writeBytes(path, *c.contents);
        EXPECT_EQ(profile::getPrivateProfileString(c.section, c.key, "dflt", path), c.text);
        EXPECT_EQ(profile::getPrivateProfileInt(c.section, c.key, -77, path), c.number);
    }
}

struct WriteCase {
    const char* what;
    std::optional<std::string> before; // nullopt: no file
    const char* section;
    const char* key;
    const char* value; // null deletes
    std::optional<std::string> after;
    bool result = true;
};

TEST_F(ProfileTest, WritesOneKeyAndKeepsEveryOtherByte)
{
    // A replaced line is rewritten as key=value but keeps the key's spelling from the file; an
    // added key goes after the section's last non-blank line; a new section is preceded by a blank
    // line unless the file is empty; CRLF files get CRLF lines; replacing in an unterminated last
    // line adds no newline.
    const WriteCase cases[] = {
        { "replace in place", "[p]\n; c\n  OnTop = 0 \nx=y\n", "P", "ontop", "1",
            "[p]\n; c\nOnTop=1\nx=y\n" },
        { "add after the section's last line", "[p]\na=1\n\n[q]\nb=2\n", "p", "c", "3",
            "[p]\na=1\nc=3\n\n[q]\nb=2\n" },
        { "add after a comment", "[p]\na=1\n; end\n\n", "p", "c", "3", "[p]\na=1\n; end\nc=3\n\n" },
        { "add to an empty last section", "x=1\n[p]", "p", "c", "3", "x=1\n[p]\nc=3\n" },
        { "new section", "[p]\na=1\n", "q", "b", "2", "[p]\na=1\n\n[q]\nb=2\n" },
        { "new section after a blank line", "[p]\na=1\n\n", "q", "b", "2",
            "[p]\na=1\n\n[q]\nb=2\n" },
        { "new file", std::nullopt, "information", "version", "600",
            "[information]\nversion=600\n" },
        { "empty file", "", "q", "b", "2", "[q]\nb=2\n" },
        { "delete", "[p]\na=1\nb=2\n", "p", "A", nullptr, "[p]\nb=2\n" },
        { "delete a missing key", "[p]\na=1\n", "p", "b", nullptr, "[p]\na=1\n" },
        { "delete in a missing section", "[p]\na=1\n", "q", "a", nullptr, "[p]\na=1\n" },
        { "delete in a missing file", std::nullopt, "q", "a", nullptr, std::nullopt },
        { "CRLF add", "[p]\r\na=1\r\n", "p", "b", "2", "[p]\r\na=1\r\nb=2\r\n" },
        { "CRLF replace", "[p]\r\na=1\r\n", "p", "a", "5", "[p]\r\na=5\r\n" },
        { "CRLF new section", "[p]\r\na=1\r\n", "q", "b", "2", "[p]\r\na=1\r\n\r\n[q]\r\nb=2\r\n" },
        { "no final newline, add", "[p]\na=1", "p", "b", "2", "[p]\na=1\nb=2\n" },
        { "no final newline, new section", "[p]\na=1", "q", "b", "2", "[p]\na=1\n\n[q]\nb=2\n" },
        { "no final newline, replace", "[p]\na=1", "p", "a", "2", "[p]\na=2" },
        { "no final newline, delete", "[p]\nb=0\na=1", "p", "a", nullptr, "[p]\nb=0\n" },
        { "duplicate key, replace the first", "[p]\na=1\na=2\n", "p", "a", "3", "[p]\na=3\na=2\n" },
        { "duplicate key, delete the first", "[p]\na=1\na=2\n", "p", "a", nullptr, "[p]\na=2\n" },
        { "duplicate section, add to the first", "[p]\na=1\n[q]\n[P]\nb=2\n", "p", "b", "3",
            "[p]\na=1\nb=3\n[q]\n[P]\nb=2\n" },
        { "comments, unknown keys and spacing kept",
            "; top\nstray=1\n[p]\n  weird   =  x  \n;c\n\n\n[q]\nk=1\nother = 2\n", "q", "k", "2",
            "; top\nstray=1\n[p]\n  weird   =  x  \n;c\n\n\n[q]\nk=2\nother = 2\n" },
        { "line break in a value refused", "[p]\na=1\n", "p", "a", "2\n[x]", "[p]\na=1\n", false },
        { "'=' in a key refused", "[p]\na=1\n", "p", "a=b", "2", "[p]\na=1\n", false },
        { "']' in a section refused", "[p]\na=1\n", "p]x", "a", "2", "[p]\na=1\n", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = file();
        profile::deleteFile(path);
        if (c.before)
            writeBytes(path, *c.before);
        EXPECT_EQ(profile::writePrivateProfileString(c.section, c.key, c.value, path), c.result);
        EXPECT_EQ(readBytes(path), c.after);
        // Reading back applies only to writes that stored a value, not to deletions or refused
        // writes.
        if (c.result && c.value) {
            EXPECT_EQ(profile::getPrivateProfileString(c.section, c.key, "", path), c.value);
        }
    }
}

TEST_F(ProfileTest, ReplacementKeepsPermissionsAndLeavesNoTemporaryFile)
{
    std::string path = file();
    writeBytes(path, "[p]\na=1\n");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(profile::writePrivateProfileString("p", "a", "2", path));
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string> { "QBREL.INI" });
}

TEST_F(ProfileTest, WriteThatChangesNothingLeavesTheFileAlone)
{
    std::string path = file();
    writeBytes(path, "[p]\na=1\n");
    struct stat before, after;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    EXPECT_TRUE(profile::writePrivateProfileString("P", "A", "1", path));
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // Section and key match case-insensitively and the value is unchanged, so the same inode shows
    // the file was not replaced.
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(ProfileTest, WritingThroughASymlinkReplacesItsTarget)
{
    std::string target = file("real.ini");
    writeBytes(target, "[p]\na=1\n");
    // The link is relative to its directory, and the write must update real.ini while leaving the
    // link a link.
    fs::create_symlink("real.ini", file());
    ASSERT_TRUE(profile::writePrivateProfileString("p", "a", "2", file()));
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(readBytes(target), "[p]\na=2\n");
}

TEST_F(ProfileTest, FailedWritesLeaveTheOldStateAndNoTemporaryFile)
{
    // A missing directory is not created for private profile files.
    std::string inMissing = (dir.path() / "missing" / "QBREL.INI").string();
    EXPECT_FALSE(profile::writePrivateProfileString("p", "a", "1", inMissing));
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));

    // A path that is a directory is neither read nor replaced.
    fs::create_directories(dir.path() / "QBREL.INI" / "inside");
    // The directory at the profile's path must survive, and no temporary file may appear beside
    // it.
    EXPECT_FALSE(profile::writePrivateProfileString("p", "a", "1", file()));
    EXPECT_TRUE(fs::is_directory(dir.path() / "QBREL.INI" / "inside"));
    EXPECT_EQ(entries(dir.path()), std::vector<std::string> { "QBREL.INI" });
}

TEST_F(ProfileTest, ReadOnlyDirectoryKeepsTheOldFile)
{
    std::string path = file();
    writeBytes(path, "[p]\na=1\n");
    ::chmod(dir.path().c_str(), 0555);
    const std::optional<int> written = runUnprivileged(
        [&] { return profile::writePrivateProfileString("p", "a", "2", path) ? 1 : 0; });
    ::chmod(dir.path().c_str(), 0755);
    if (!written)
        GTEST_SKIP() << "no ordinary user to run as";
    EXPECT_EQ(*written, 0);
    EXPECT_EQ(readBytes(path), "[p]\na=1\n");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string> { "QBREL.INI" });
}

TEST_F(ProfileTest, FullDiskKeepsTheOldFile)
{
    // A file size limit makes the temporary file's write fail, even for root.
    std::string path = file();
    writeBytes(path, "[p]\na=1\n");
    std::string big(4096, 'x');
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Past RLIMIT_FSIZE the kernel raises SIGXFSZ, which would kill the process; ignored, the
    // write fails instead, and the 4096-byte value surely exceeds the 1024-byte limit.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = profile::writePrivateProfileString("p", "a", big.c_str(), path);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes(path), "[p]\na=1\n");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string> { "QBREL.INI" });
}

// A writer killed before each step of its write: the file stays whole, at most the one
// temporary file of the fixed name is left (and the lock file of the writer killed holding it),
// and the next write takes them over.
TEST_F(ProfileTest, KilledWritersLeaveNoPileOfTemporaryFiles)
{
    using platform::ReplaceStep;
    const std::string path = file();
    writeBytes(path, "[p]\na=7\n");
    const std::string big(64 * 1024, '9');
    for (ReplaceStep step : { ReplaceStep::Create, ReplaceStep::Write, ReplaceStep::Sync,
             ReplaceStep::Close, ReplaceStep::Rename }) {
        SCOPED_TRACE(static_cast<int>(step));
        // Each step gets its own child, killed by SIGKILL at that step; the _exit(0) after the
        // write runs only if the hook never fired.
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The hook returns 0 for every step other than the chosen one.
            platform::setReplaceFaultHook([step](ReplaceStep now) {
                if (now == step)
                    ::raise(SIGKILL);
                return 0;
            });
            profile::writePrivateProfileString("p", "a", big.c_str(), path);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        // The child must have died by the signal, not by finishing the write.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_EQ(readBytes(path), "[p]\na=7\n");
        std::vector<std::string> left = entries(dir.path());
        std::erase(left, "QBREL.INI.lock");
        // The lock file of the killed writer is set aside; at most the profile and one temporary
        // file may remain.
        EXPECT_LE(left.size(), 2u);
    }
    // A later write succeeds and leaves only the profile, with no temporary or lock file.
    ASSERT_TRUE(profile::writePrivateProfileString("p", "a", "1", path));
    EXPECT_EQ(entries(dir.path()), std::vector<std::string> { "QBREL.INI" });
}

TEST_F(ProfileTest, RandomBytesAndHugeLinesAreText)
{
    std::string noise;
    unsigned state = 12345;
    // A fixed-seed linear congruential sequence makes the same 64 KiB of noise on every run.
    for (int i = 0; i < 65536; ++i) {
        state = state * 1103515245 + 12345;
        noise += char(state >> 16);
    }
    std::string path = file();
    writeBytes(path, noise);
    profile::getPrivateProfileInt("p", "a", 0, path);
    ASSERT_TRUE(profile::writePrivateProfileString("zz", "a", "1", path));
    std::string after = *readBytes(path);
    // The new section is appended after the noise, which stays byte for byte as the file's prefix.
    EXPECT_EQ(after.substr(0, noise.size()), noise);
    EXPECT_EQ(profile::getPrivateProfileInt("zz", "a", 0, path), 1);

    // An 8 MiB value: the integer clamps to INT_MAX and the string comes back whole.
    std::string huge = "[p]\nk=" + std::string(8 << 20, '7') + "\n";
    writeBytes(path, huge);
    EXPECT_EQ(profile::getPrivateProfileInt("p", "k", 0, path), INT_MAX);
    EXPECT_EQ(profile::getPrivateProfileString("p", "k", "", path).size(), size_t(8 << 20));
}

TEST_F(ProfileTest, WinIniLocation)
{
    struct Case {
        const char* override;
        const char* config;
        const char* home;
        std::string expected;
    };
    // An override that is not empty wins; otherwise XDG_CONFIG_HOME is used when not empty, else
    // HOME/.config, each with quibrel/WIN.INI appended.
    const Case cases[] = {
        { "/x/WIN.INI", "/cfg", "/home/u", "/x/WIN.INI" },
        { "", "/cfg", "/home/u", "/cfg/quibrel/WIN.INI" },
        { nullptr, "", "/home/u", "/home/u/.config/quibrel/WIN.INI" },
        { nullptr, nullptr, "/home/u", "/home/u/.config/quibrel/WIN.INI" },
    };
    for (const auto& c : cases) {
        ScopedEnv a("QUIBREL_WININI", c.override), b("XDG_CONFIG_HOME", c.config),
            h("HOME", c.home);
        EXPECT_EQ(profile::winIniPath(), c.expected);
    }
}

TEST_F(ProfileTest, WinIniDirectoryIsCreatedOnFirstWrite)
{
    ScopedEnv a("QUIBREL_WININI", nullptr), b("XDG_CONFIG_HOME", dir.path().c_str());
    // Deleting from a missing file succeeds without creating the directory; only the first real
    // write creates it.
    EXPECT_TRUE(profile::writeProfileString("sounds", "quibrelnext", nullptr));
    EXPECT_FALSE(fs::exists(dir.path() / "quibrel"));
    EXPECT_TRUE(
        profile::writeProfileString("sounds", "quibrelplay", "/d/lazer.wav, Quibrel : Play"));
    EXPECT_EQ(readBytes(dir.path() / "quibrel" / "WIN.INI"),
        "[sounds]\nquibrelplay=/d/lazer.wav, Quibrel : Play\n");
    // Section and key are looked up case-insensitively.
    EXPECT_EQ(profile::getProfileString("SOUNDS", "QUIBRELPLAY", "default"),
        "/d/lazer.wav, Quibrel : Play");
}

TEST_F(ProfileTest, DeleteFileIgnoresMissingFiles)
{
    std::string path = file();
    // Deleting a missing file must be harmless, and deleting an existing one removes it.
    profile::deleteFile(path);
    writeBytes(path, "x");
    profile::deleteFile(path);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ProfileTest, ListsTheKeysOfAWinIniSection)
{
    ScopedEnv winIni("QUIBREL_WININI", file("WIN.INI").c_str());
    EXPECT_TRUE(profile::getProfileKeys("sounds").empty()) << "no file";
    writeBytes(file("WIN.INI"),
        "[other]\nx=1\n[Sounds]\r\n; a comment\r\nSystemStart=a.wav, Start\r\n\r\n"
        "quibrelplay = b.wav\r\nnot a key\r\nQUIBRELPLAY=c.wav\r\n[sounds]\nlater=d.wav\n");
    // Only the first section matching case-insensitively counts; comments and lines without '='
    // are skipped, keys are trimmed, and a duplicate key in another case is listed once, in its
    // first spelling.
    EXPECT_EQ(profile::getProfileKeys("sounds"),
        (std::vector<std::string> { "SystemStart", "quibrelplay" }));
    EXPECT_TRUE(profile::getProfileKeys("missing").empty());
}

// Two programs writing keys of one file at once (two players leaving, the player and the sound
// applet): each write reads the file again under the lock, so no key is lost.
TEST_F(ProfileTest, TwoWritersAtOnceKeepEveryKey)
{
    constexpr int kRounds = 50;
    const std::string path = file();
    writeBytes(path, "; kept\n[position]\nx1=1\n");
    // Each writer stores 50 keys of its own, so a write that lost another's key would show up
    // below.
    ASSERT_TRUE(writeFromTwoProcesses(kRounds, [&](int writer, int round) {
        const std::string key = "w" + std::to_string(writer) + "k" + std::to_string(round);
        return profile::writePrivateProfileString("keys", key, std::to_string(round).c_str(), path);
    }));
    for (int writer = 0; writer < 2; ++writer) {
        for (int round = 0; round < kRounds; ++round) {
            const std::string key = "w" + std::to_string(writer) + "k" + std::to_string(round);
            EXPECT_EQ(profile::getPrivateProfileString("keys", key, "missing", path),
                std::to_string(round))
                << key;
        }
    }
    // rfind from position 0 checks that the original lines are still the file's prefix.
    EXPECT_EQ(readBytes(path)->rfind("; kept\n[position]\nx1=1\n", 0), 0u);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string> { "QBREL.INI" });
}

// The wait for another writer's lock has a bound; past it the write fails, says so once, and
// leaves the file as it was. Released, the lock is taken at once.
TEST_F(ProfileTest, ALockHeldTooLongFailsTheWriteOnce)
{
    const std::string path = file();
    writeBytes(path, "[p]\na=1\n");
    auto other = std::make_unique<platform::FileLock>(path);
    ASSERT_EQ(other->acquire(), 0);
    // With the lock held elsewhere, a zero-length wait answers EWOULDBLOCK.
    EXPECT_EQ(platform::FileLock(path).acquire(std::chrono::milliseconds(0)), EWOULDBLOCK);
    // With the hook answering EWOULDBLOCK, both writes below fail; stderr must hold exactly one
    // line, naming the path, so the second failure is not reported again.
    platform::FileLock::setContentionHook([](const std::string&) { return EWOULDBLOCK; });
    testing::internal::CaptureStderr();
    EXPECT_FALSE(profile::writePrivateProfileString("p", "a", "2", path));
    EXPECT_FALSE(profile::writePrivateProfileString("p", "b", "2", path));
    const std::string said = testing::internal::GetCapturedStderr();
    // The hook is cleared before the lock is released, so the final write takes the lock normally.
    platform::FileLock::setContentionHook({});
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_EQ(readBytes(path), "[p]\na=1\n");

    other.reset();
    // Once the other holder releases the lock, no lock file is left beside the profile.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string> { "QBREL.INI" });
    EXPECT_TRUE(profile::writePrivateProfileString("p", "a", "2", path));
    EXPECT_EQ(readBytes(path), "[p]\na=2\n");
}

} // namespace
