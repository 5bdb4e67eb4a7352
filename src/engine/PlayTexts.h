// The words for the play state and the play mode, as the main window and the Disc Info dialog
// show them; indexed by playState and playMode.
#pragma once

#include <array>

inline constexpr std::array<const char*, 4> kPlayStateTexts { "Stopped", "Paused", "Playing",
    "No Disc" };
inline constexpr std::array<const char*, 3> kPlayModeReadouts { "[N]", "[S]", "[P]" };
inline constexpr std::array<const char*, 3> kPlayModeNames { "Normal", "Shuffled", "Programmed" };
