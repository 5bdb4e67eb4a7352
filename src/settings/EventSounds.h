// The event sounds of the transport actions: each plays its alias from WIN.INI's [sounds],
// only while event sounds are switched on.
#pragma once

inline constexpr const char* kPlaySound = "QUIBRELPlay";
inline constexpr const char* kPauseSound = "QUIBRELPause";
inline constexpr const char* kStopSound = "QUIBRELStop";
inline constexpr const char* kRepeatSound = "QUIBRELRepeat";
inline constexpr const char* kEjectSound = "QUIBRELEJECT";

// Starts the sound and returns at once; a missing entry or file is silent.
void playEventSound(const char* alias);
