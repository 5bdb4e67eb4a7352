// The command line as a table: a disc, --help and --version, and the misuses that end the
// launch with a word on what was wrong.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

// One table row holds the words after the program name, the action expected and the source
// expected. The source stays empty for every action but Run.
struct LineCase {
    std::vector<std::string> arguments;
    Action action;
    std::string source;
};

TEST(CommandLineTest, EachLineAsksForOneThing)
{
    // In these rows "--" makes the next word a source even when it starts with a dash, and help or
    // version wins over a source on either side. Two sources, an empty word, an unknown option or
    // two words after "--" are misuse.
    const LineCase cases[] = {
        { {}, Action::Run, "" },
        { { "disc.cue" }, Action::Run, "disc.cue" },
        { { "/dev/sr0" }, Action::Run, "/dev/sr0" },
        { { "demo" }, Action::Run, "demo" },
        { { "--", "-odd name.toc" }, Action::Run, "-odd name.toc" },
        { { "-" }, Action::Run, "-" },
        { { "--help" }, Action::Help, "" },
        { { "-h", "disc.cue" }, Action::Help, "" },
        { { "disc.cue", "--version" }, Action::Version, "" },
        { { "-V" }, Action::Version, "" },
        { { "--bogus" }, Action::Misused, "" },
        { { "a.cue", "b.cue" }, Action::Misused, "" },
        { { "" }, Action::Misused, "" },
        { { "--", "--help", "x" }, Action::Misused, "" },
    };
    for (const LineCase& c : cases) {
        const CommandLine line = CommandLine::parse(c.arguments);
        std::string shown;
        for (const std::string& a : c.arguments)
            shown += "'" + a + "' ";
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.source, c.source) << shown;
        // A fault text is set exactly when the line is misused.
        EXPECT_EQ(line.fault.empty(), c.action != Action::Misused) << shown;
    }
}

} // namespace
