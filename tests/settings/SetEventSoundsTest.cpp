// "Set Event Sounds": which WIN.INI entries it writes, deletes or keeps, and the applet it
// starts.
#include "FileText.h"
#include "ScopedEnv.h"
#include "ScopedProgramDirectory.h"
#include "TempDir.h"

#include "engine/DiscEngine.h"
#include "platform/profile/Profile.h"
#include "platform/system/ProgramStart.h"
#include "platform/ui/MessageBox.h"
#include "settings/SetEventSounds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

// Uses a temporary folder both as the program directory and, through QUIBREL_WININI, as the place
// of WIN.INI. Program starts are replaced by a recorder that reports success, so the tests see
// each start without running anything.
class SetEventSoundsTest : public testing::Test {
protected:
    SetEventSoundsTest()
    {
        createDiscEngine();
        platform::setProgramStartScript([this](const platform::ProgramStartCall& call) {
            starts.push_back(call);
            return true;
        });
    }
    // Removing the recorder stops it from outliving this fixture's starts vector.
    ~SetEventSoundsTest() override { platform::setProgramStartScript({}); }

    std::string winIni() const { return (dir.path() / "WIN.INI").string(); }
    // The trailing slash matters because the expected paths join file names straight onto this
    // string.
    std::string programDirectory() const { return dir.path().string() + "/"; }
    void writeWinIni(const std::string& text) const
    {
        std::ofstream(winIni(), std::ios::binary) << text;
    }
    // The default "\x01" is the marker for a key that is absent. It tells a missing entry apart
    // from one that is present but empty.
    std::optional<std::string> entry(const char* key) const
    {
        const std::string value = profile::getProfileString("sounds", key, "\x01");
        return value == "\x01" ? std::nullopt : std::optional(value);
    }

    // Members are built in declaration order. dir must come first because the two members after it
    // take its path in their initialisers.
    TempDir dir;
    ScopedProgramDirectory programDirectoryRedirect { dir.path().string() };
    ScopedEnv winIniPath { "QUIBREL_WININI", winIni().c_str() };
    std::vector<platform::ProgramStartCall> starts;
};

// On an empty WIN.INI one call writes five lower-case keys in the order play, pause, stop, eject,
// repeat. Each value is a program-directory sound plus a ", Quibrel : ..." description. It also
// starts quibrel-sounds once, with no arguments, in that directory.
TEST_F(SetEventSoundsTest, FirstPressWritesTheFiveEntriesInOrderAndStartsTheApplet)
{
    setEventSounds();
    const std::string d = programDirectory();
    EXPECT_EQ(fileText(winIni()),
        "[sounds]\n"
        "quibrelplay="
            + d + "lazer.wav, Quibrel : Play\nquibrelpause=" + d
            + "click.wav, Quibrel : Pause\nquibrelstop=" + d
            + "click.wav, Quibrel : Stop\nquibreleject=" + d
            + "boing.wav, Quibrel : Eject\nquibrelrepeat=" + d + "click.wav, Quibrel : Repeat\n");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, d + "quibrel-sounds");
    EXPECT_TRUE(starts[0].arguments.empty());
    EXPECT_EQ(starts[0].directory, d);
}

// The pause entry alone decides: all entries are rewritten only when it is absent or reads exactly
// "default". The second row shows the key itself matches without regard to case, and the last row
// shows a long value starting with "default" is kept as it is.
TEST_F(SetEventSoundsTest, TheEntriesAreWrittenOnlyWhileThePauseEntryIsMissing)
{
    const std::string d = programDirectory();
    struct {
        const char* name;
        std::string before;
        std::optional<std::string> play, pause, stop;
    } cases[] = {
        { "a second press rewrites nothing",
            "[sounds]\nquibrelplay=/mine/a.wav, Quibrel : Play\nquibrelpause=" + d
                + "click.wav, Quibrel : Pause\n",
            "/mine/a.wav, Quibrel : Play", d + "click.wav, Quibrel : Pause", std::nullopt },
        { "the user's own pause and no play stay so",
            "[sounds]\nQuibrelPause=/home/u/pause.wav, Quibrel : Pause\n", std::nullopt,
            "/home/u/pause.wav, Quibrel : Pause", std::nullopt },
        { "a pause entry reading default counts as missing",
            "[sounds]\nquibrelpause=default\nquibrelstop=/x.wav, Quibrel : Stop\n",
            d + "lazer.wav, Quibrel : Play", d + "click.wav, Quibrel : Pause",
            d + "click.wav, Quibrel : Stop" },
        { "only exactly default, case-sensitive", "[sounds]\nquibrelpause=Default\n", std::nullopt,
            "Default", std::nullopt },
        { "a long pause entry is read cut, never as default",
            "[sounds]\nquibrelpause=default" + std::string(40, 'x') + "\n", std::nullopt,
            "default" + std::string(40, 'x'), std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row adds the shuffle, next and program keys and an [other] section. The first
        // three must be deleted whatever the pause entry says, while [other] must survive
        // untouched.
        writeWinIni(c.before + "quibrelshuffle=s.wav\nquibrelnext=n.wav\nquibrelprogram=p.wav\n"
            + "[other]\nkey=value\n");
        starts.clear();
        setEventSounds();
        EXPECT_EQ(entry("quibrelplay"), c.play);
        EXPECT_EQ(entry("quibrelpause"), c.pause);
        EXPECT_EQ(entry("quibrelstop"), c.stop);
        for (const char* gone : { "quibrelshuffle", "quibrelnext", "quibrelprogram" })
            EXPECT_EQ(entry(gone), std::nullopt) << gone;
        EXPECT_EQ(profile::getProfileString("other", "key", ""), "value");
        // The applet starts once in every row, whether or not entries were written.
        EXPECT_EQ(starts.size(), 1u);
    }
}

TEST_F(SetEventSoundsTest, AnAppletThatCannotStartChangesNothingElse)
{
    // With the script cleared, the start goes to the real launcher and fails. The repeat entry
    // shows WIN.INI was still written.
    platform::setProgramStartScript({});
    setEventSounds(); // the applet is not beside the program here
    EXPECT_EQ(entry("quibrelrepeat"), programDirectory() + "click.wav, Quibrel : Repeat");
}

// WIN.INI's folder path runs through a regular file, so the write fails. One box, owned by the
// handle passed in (7), must name that path as not a folder, and no applet may start.
TEST_F(SetEventSoundsTest, AWinIniThatCannotBeWrittenIsExplainedAndNoAppletStarts)
{
    // A file stands where WIN.INI's folder should be.
    std::ofstream((dir.path() / "blocker").string()) << "x";
    const std::string winIni = (dir.path() / "blocker" / "WIN.INI").string();
    // This overrides the value the fixture's ScopedEnv set for the whole test.
    setenv("QUIBREL_WININI", winIni.c_str(), 1);
    std::vector<platform::MessageBoxCall> boxes;
    platform::setMessageBoxScript([&](const platform::MessageBoxCall& call) {
        boxes.push_back(call);
        return platform::IDOK;
    });
    setEventSounds(7);
    // The box script is cleared before the ASSERT so an early return cannot leave it installed.
    platform::setMessageBoxScript({});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, 7u);
    EXPECT_NE(boxes[0].text.find((dir.path() / "blocker").string() + " is not a folder"),
        std::string::npos)
        << boxes[0].text;
    EXPECT_TRUE(starts.empty());
}

} // namespace
