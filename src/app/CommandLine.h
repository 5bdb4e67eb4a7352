// What the player's command line asks for: `quibrel [IMAGE-OR-DEVICE]`, `--help` or
// `--version`. What it is not: an option parser for anything more; the player has no other
// options, and its settings live in its files and its dialogs.
#pragma once

#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Run, Help, Version, Misused };

    Action action = Action::Run;
    std::string source; // Run: the image or device to play, as given; empty for none
    std::string fault; // Misused: what was wrong, for standard error

    static CommandLine parse(const std::vector<std::string>& arguments);

    static std::string helpText();
    static std::string versionText();

    // The status of a run that ends because the command line was misused.
    static constexpr int kMisusedStatus = 2;
};
