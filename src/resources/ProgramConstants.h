// The values that several parts of the program share and that belong to no one of them: the
// help file and its topics, and the volume steps. A leaf: it includes nothing of the program,
// so that any folder may include it.
#pragma once

// The player's help file, beside the program.
inline constexpr const char* kHelpFile = "quibrel.hlp";

// The help file's topics by context number, one per window with a Help command.
enum HelpContext : unsigned long {
    kPlayerHelp = 2, // the main window, and the Jump dialog that its topic explains
    kCdIndexHelp = 3,
    kProgramHelp = 4,
    kDiscInfoHelp = 5,
    kSetupHelp = 6,
};

// Volume steps run from 0 (silent) to this one (the output's full level); the volume bar has
// one segment per step.
inline constexpr int kTopVolumeStep = 16;
