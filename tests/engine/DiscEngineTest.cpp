// The engine's construction and the utilities the whole program uses.
#include "ScopedEnv.h"

#include "ScopedProgramDirectory.h"
#include "TempDir.h"
#include "engine/DiscEngine.h"
#include "engine/Random.h"

#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>

namespace {

TEST(ZeroPadText, PadsValuesBelowTen)
{
    // Only values below 10 get a leading '0', so negative values get one too: -1 becomes "0-1".
    // Values of 10 and up print unchanged.
    const std::pair<int, const char*> cases[] { { 0, "00" }, { 9, "09" }, { 10, "10" },
        { 262, "262" }, { 600, "600" }, { 15555, "15555" }, { -1, "0-1" }, { -12, "0-12" } };
    for (auto [value, text] : cases)
        EXPECT_EQ(zeroPadText(value), text) << value;
}

TEST(ProgramDir, EndsInSlashAndIsTheExecutablesDirectory)
{
    // Without redirection, this is the directory of the running executable.
    const std::string dir = programDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    ScopedProgramDirectory redirected("/");
    EXPECT_EQ(programDir(), "/");
    // A trailing slash is added when missing: "/opt/quibrel" gives "/opt/quibrel/", while "/"
    // stays as it is.
    redirected.set("/opt/quibrel");
    EXPECT_EQ(programDir(), "/opt/quibrel/");
    const TempDir writable;
    redirected.set(writable.path().string());
    // The engine builds its ini path from programDir when it is constructed.
    EXPECT_EQ(DiscEngine().iniPath, writable.path().string() + "/QBREL.INI");
}

TEST(WindowsNt, DecidedFromTheOsVariableWithoutRegardToCase)
{
    struct Case {
        const char* name;
        const char* value;
        bool expected;
    };
    // Both the variable's name and its value are matched ignoring case, but the value must match
    // whole. A trailing space, another value, or the name OSX all give false.
    for (const Case c : { Case { "OS", "WINDOWS_NT", true }, Case { "os", "windows_nt", true },
             Case { "Os", "Windows_Nt", true }, Case { "OS", "Linux", false },
             Case { "OS", "WINDOWS_NT ", false }, Case { "OSX", "WINDOWS_NT", false } }) {
        const ScopedEnv os(c.name, c.value);
        EXPECT_EQ(DiscEngine().isWindowsNT, c.expected) << c.name << "=" << c.value;
    }
}

TEST(DiscEngine, StartsWithNoDiscAndEmptySlots)
{
    const DiscEngine engine;
    EXPECT_EQ(engine.discId, 0);
    EXPECT_EQ(engine.trackCount, 0);
    // audioChannel starts at -1, and every title slot starts empty.
    EXPECT_EQ(engine.audioChannel, -1);
    EXPECT_EQ(engine.notifyWindow, platform::kNoWindow);
    for (const auto& slot : engine.titles)
        EXPECT_EQ(slot[0], '\0');
}

TEST(SetTitle, CutsToFortyNineCharacters)
{
    TitleSlot slot;
    setTitle(slot, std::string(80, 'x'));
    EXPECT_EQ(std::string(slot.data()), std::string(49, 'x'));
    // Writing a shorter title clears the rest of the slot, so slot[10] reads NUL even though 49
    // 'x' stood there before.
    setTitle(slot, "Abc");
    EXPECT_EQ(std::string(slot.data()), "Abc");
    EXPECT_EQ(slot[10], '\0');
}

TEST(ShuffleOrder, FollowsTheDraws)
{
    DiscEngine engine;
    engine.trackCount = 5;
    // Each draw is asked for a range that falls from trackCount down to 1. With draws 0, 0, 2, 0,
    // 0 the order must come out as 2, 4, 3, 5, 1, and the position resets to 1.
    std::deque<int> draws { 0, 0, 2, 0, 0 };
    std::vector<int> ranges;
    setRandomDraws([&](int n) {
        ranges.push_back(n);
        int r = draws.front();
        draws.pop_front();
        return r;
    });
    engine.shuffleOrder();
    // Restores the default random source for later tests.
    setRandomDraws({});
    EXPECT_EQ(ranges, (std::vector<int> { 5, 4, 3, 2, 1 }));
    EXPECT_EQ(engine.orderCount, 5);
    EXPECT_EQ(engine.orderPos, 1);
    const std::vector<int> order(engine.playOrder.begin() + 1, engine.playOrder.begin() + 6);
    EXPECT_EQ(order, (std::vector<int> { 2, 4, 3, 5, 1 }));
}

TEST(ShuffleOrder, IsAPermutationOfEveryTrack)
{
    DiscEngine engine;
    // n = 0 checks an empty disc. seen.at throws on a track number above n, so each entry must lie
    // in 1..n and occur exactly once.
    for (int n : { 0, 1, 12, 99 }) {
        engine.trackCount = static_cast<std::uint8_t>(n);
        engine.shuffleOrder();
        std::vector<int> seen(n + 1, 0);
        for (int k = 1; k <= n; ++k)
            ++seen.at(engine.playOrder[k]);
        for (int t = 1; t <= n; ++t)
            EXPECT_EQ(seen[t], 1) << "track " << t << " of " << n;
        EXPECT_EQ(engine.orderCount, n);
    }
}

}
