// QBREL.INI: loading the options into the engine, the version check, and the written forms
// of flags and numbers.
#include "ScopedProgramDirectory.h"
#include "TempDir.h"
#include "Unprivileged.h"

#include "engine/DiscEngine.h"
#include "engine/SettingsFile.h"
#include "platform/profile/Profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>

namespace {

// The options loadSettings sets, gathered so one comparison checks them all. The defaults equal
// what a missing or empty file gives: audioChannel -1, every other field false or 0.
struct Options {
    bool animated = false;
    bool onTop = false;
    bool autoStart = false;
    bool autoStop = false;
    bool volume = false;
    bool eventSounds = false;
    int iconGroup = 0;
    int audioChannel = -1;
    bool smallFootprint = false;

    bool operator==(const Options&) const = default;
};

// Lets gtest print an Options on a failed EXPECT_EQ, with each field labelled by its file key.
std::ostream& operator<<(std::ostream& out, const Options& o)
{
    return out << "{animated " << o.animated << ", ontop " << o.onTop << ", autostart "
               << o.autoStart << ", autostop " << o.autoStop << ", volume " << o.volume
               << ", sounds " << o.eventSounds << ", icongroup " << o.iconGroup << ", channel "
               << o.audioChannel << ", winsize " << o.smallFootprint << "}";
}

// The values must follow the field order of Options, since the braces initialize by position.
Options optionsOf(const DiscEngine& e)
{
    return { e.animatedIcons, e.alwaysOnTop, e.autoStart, e.autoStop, e.volumeEnabled,
        e.eventSounds, e.iconGroup, e.audioChannel, e.smallFootprint };
}

// Each test gets a fresh temporary directory that also serves as the program directory, so
// DiscEngine finds its QBREL.INI there.
class SettingsFileTest : public testing::Test {
protected:
    std::string iniPath() const { return (dir.path() / "QBREL.INI").string(); }
    void writeIni(const std::string& text) const
    {
        // Binary mode keeps "\r\n" exactly as written, which the CRLF case depends on.
        std::ofstream(iniPath(), std::ios::binary) << text;
    }
    std::string readIni() const
    {
        std::ifstream in(iniPath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempDir dir;
    // Declared after dir because members are built in declaration order, and this one takes dir's
    // path.
    ScopedProgramDirectory programDirectory { dir.path().string() };
};

TEST_F(SettingsFileTest, TheSettingsFileLiesInTheProgramDirectory)
{
    EXPECT_EQ(DiscEngine().iniPath, iniPath());
}

TEST_F(SettingsFileTest, LoadSettingsReadsEachOptionByTheFileRules)
{
    const std::string allSet
        = "[icons]\nanimated=1\nicongroup=05\n[player]\nontop=1\nautostart=1\nautostop=1\n"
          "[noise]\nvolume=1\neventsounds=1\naudiochannel=02\n[position]\nwinsize=1\n";
    // The cases trace the reading rules. A flag is on only when its number is 1, so "01" turns it
    // on but "2", "-1", "yes" and "true" do not. A word read as a number gives 0, while an empty
    // audiochannel keeps the default -1. Only the low byte of icongroup is kept, so 300 becomes
    // 300 & 0xFF = 44. The first of two equal sections counts, and section and key names match
    // without regard to case.
    struct {
        const char* name;
        std::optional<std::string> ini;
        Options options;
    } cases[] = {
        { "missing file", std::nullopt, {} },
        { "empty file", "", {} },
        { "every option set", allSet, { true, true, true, true, true, true, 5, 2, true } },
        { "CRLF lines", "[icons]\r\nanimated=1\r\nicongroup=03\r\n[noise]\r\naudiochannel=01\r\n",
            { true, false, false, false, false, false, 3, 1, false } },
        { "words for numbers",
            "[player]\nontop=yes\nautostart=true\n[icons]\nicongroup=three\n[noise]\naudiochannel="
            "none\n",
            { false, false, false, false, false, false, 0, 0, false } },
        { "a flag is set only by 1", "[icons]\nanimated=2\n[player]\nontop=01\nautostop=-1\n",
            { false, true, false, false, false, false, 0, -1, false } },
        { "icongroup kept as read", "[icons]\nicongroup=9\n",
            { false, false, false, false, false, false, 9, -1, false } },
        { "icongroup keeps its low byte", "[icons]\nicongroup=300\n",
            { false, false, false, false, false, false, 300 & 0xFF, -1, false } },
        { "audiochannel written from -1", "[noise]\naudiochannel=0-1\n",
            { false, false, false, false, false, false, 0, 0, false } },
        { "audiochannel empty takes the default", "[noise]\naudiochannel=\n",
            { false, false, false, false, false, false, 0, -1, false } },
        { "duplicate sections: the first counts",
            "[player]\nontop=1\n[icons]\nanimated=1\n[player]\nontop=0\n",
            { true, true, false, false, false, false, 0, -1, false } },
        { "names without regard to case", "[PLAYER]\nOnTop=1\n",
            { false, true, false, false, false, false, 0, -1, false } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file first makes each case start from what it writes, and lets the
        // missing-file case see no file at all.
        std::filesystem::remove(iniPath());
        if (c.ini)
            writeIni(*c.ini);
        // A new engine for each case, so no option carries over from the previous load.
        DiscEngine engine;
        engine.loadSettings();
        EXPECT_EQ(optionsOf(engine), c.options);
    }
}

TEST_F(SettingsFileTest, AVersionOtherThan600LeavesOnlyTheVersionKey)
{
    // read is what checkSettingsVersion returns: the version found, or 0 when there is no file, no
    // version key, or a word in place of a number.
    struct {
        const char* name;
        std::optional<std::string> ini;
        int read;
    } cases[] = {
        { "no file", std::nullopt, 0 },
        { "older version", "[information]\nversion=599\n[player]\nontop=1\n", 599 },
        { "no version key", "[player]\nontop=1\n", 0 },
        { "a word", "[information]\nversion=six\n", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(iniPath());
        if (c.ini)
            writeIni(*c.ini);
        DiscEngine engine;
        engine.loadSettings();
        EXPECT_EQ(engine.checkSettingsVersion(), c.read);
        // Whatever the old file held, afterwards version=600 is its single key, which the count of
        // one '=' confirms.
        EXPECT_EQ(profile::getPrivateProfileString("information", "version", "", iniPath()), "600");
        std::string text = readIni();
        EXPECT_EQ(std::count(text.begin(), text.end(), '='), 1) << text;
        // loadSettings ran before the check rewrote the file, so this run still sees ontop=1 from
        // the old file.
        if (c.ini && c.ini->find("ontop=1") != std::string::npos) {
            EXPECT_TRUE(engine.alwaysOnTop) << "the options of this run come from the old file";
        }
    }
}

// A file the user cannot read (or a directory in its place) is never deleted or replaced: the
// program runs with its defaults and leaves it as it is.
TEST_F(SettingsFileTest, AnUnreadableSettingsFileIsKeptByteForByte)
{
    const std::string kept = "[information]\nversion=600\n[player]\nontop=1\n";
    writeIni(kept);
    // Mode 0 makes the file unreadable to an ordinary user. The check therefore runs unprivileged,
    // through runUnprivileged.
    ASSERT_EQ(::chmod(iniPath().c_str(), 0), 0);
    // The ordinary user must reach the file through its directory.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    // runUnprivileged gives no value when there is no ordinary user, and the test is then skipped.
    // The lambda returns 1 only if ontop=1 was read.
    const std::optional<int> status = runUnprivileged([] {
        DiscEngine engine;
        engine.checkSettingsVersion();
        engine.loadSettings();
        return engine.alwaysOnTop ? 1 : 0;
    });
    if (!status)
        GTEST_SKIP() << "no ordinary user to run as";
    EXPECT_EQ(*status, 0) << "an unreadable file gives the defaults";
    // Restoring read permission lets the test read the file back and compare it with what was
    // written.
    ASSERT_EQ(::chmod(iniPath().c_str(), 0644), 0);
    EXPECT_EQ(readIni(), kept);
    // The directory must still hold exactly one entry, so nothing was written beside the kept
    // file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                  std::filesystem::directory_iterator()),
        1)
        << "no file beside it either";

    std::filesystem::remove(iniPath());
    // A directory in the file's place. The check must leave it there and report once on stderr, in
    // a single line that names the path.
    std::filesystem::create_directory(iniPath());
    DiscEngine engine;
    testing::internal::CaptureStderr();
    engine.checkSettingsVersion();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::filesystem::is_directory(iniPath())) << "a directory of that name stays";
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(iniPath()
                  + " cannot be read (it is not a regular file): it is kept as "
                    "it is, and this run's options and window places will not "
                    "be saved"),
        std::string::npos)
        << said;
}

// A version-600 file comes back byte for byte after the check, and the version is returned as
// read.
TEST_F(SettingsFileTest, Version600IsLeftAlone)
{
    const std::string ini = "[information]\nversion=600\n[player]\nontop=1\n";
    writeIni(ini);
    DiscEngine engine;
    EXPECT_EQ(engine.checkSettingsVersion(), 600);
    EXPECT_EQ(readIni(), ini);
}

// The written forms checked below: flags as "1" or "0", icongroup 3 as "03", audiochannel 12 as
// "12", -1 as "0-1", and 600 as "600".
TEST_F(SettingsFileTest, WritersUseTheFileForms)
{
    DiscEngine engine;
    writeFlag(engine.iniPath, kOnTopKey, true);
    writeFlag(engine.iniPath, kAutoStopKey, false);
    writeNumber(engine.iniPath, kIconGroupKey, 3);
    writeNumber(engine.iniPath, kAudioChannelKey, 12);
    writeNumber(engine.iniPath, kX1Key, -1);
    writeNumber(engine.iniPath, kVersionKey, 600);

    // "?" as the default tells a missing key apart from any value the writers produce.
    auto value = [&](SettingsKey key) {
        return profile::getPrivateProfileString(key.section, key.name, "?", iniPath());
    };
    EXPECT_EQ(value(kOnTopKey), "1");
    EXPECT_EQ(value(kAutoStopKey), "0");
    EXPECT_EQ(value(kIconGroupKey), "03");
    EXPECT_EQ(value(kAudioChannelKey), "12");
    EXPECT_EQ(value(kX1Key), "0-1");
    EXPECT_EQ(value(kVersionKey), "600");

    EXPECT_TRUE(readFlag(engine.iniPath, kOnTopKey));
    EXPECT_FALSE(readFlag(engine.iniPath, kAutoStopKey));
    EXPECT_EQ(readNumber(engine.iniPath, kIconGroupKey, 0), 3);
    // kY2Key was never written, so the default that was passed in, 77, comes back.
    EXPECT_EQ(readNumber(engine.iniPath, kY2Key, 77), 77);
}

} // namespace
