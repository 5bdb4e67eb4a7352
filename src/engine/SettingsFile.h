// The settings file QBREL.INI: the one place where its sections and keys are named, and the
// helpers that read and write them in the file's forms (flags "1"/"0", numbers by zeroPadText).
#pragma once

#include <cstdint>
#include <string>

namespace settings {

struct Key {
    const char* section;
    const char* name;
};

inline constexpr Key kVersion { "information", "version" };
inline constexpr Key kAnimated { "icons", "animated" };
inline constexpr Key kIconGroup { "icons", "icongroup" };
inline constexpr Key kOnTop { "player", "ontop" };
inline constexpr Key kAutoStart { "player", "autostart" };
inline constexpr Key kAutoStop { "player", "autostop" };
inline constexpr Key kVolume { "noise", "volume" };
inline constexpr Key kEventSounds { "noise", "eventsounds" };
inline constexpr Key kAudioChannel { "noise", "audiochannel" };
inline constexpr Key kWinSize { "position", "winsize" };
inline constexpr Key kX1 { "position", "x1" };
inline constexpr Key kY1 { "position", "y1" };
inline constexpr Key kX2 { "position", "x2" };
inline constexpr Key kY2 { "position", "y2" };
inline constexpr Key kOnlineLookup { "options", "onlinelookup" };

inline constexpr int kSettingsVersion = 600;

// Reads a key of the settings file at iniPath (the engine's iniPath) as an integer;
// defaultValue when missing.
int readNumber(const std::string& iniPath, Key key, int defaultValue);
// A flag is set only when the key reads as exactly 1.
bool readFlag(const std::string& iniPath, Key key);

// Writes "1" or "0".
void writeFlag(const std::string& iniPath, Key key, bool value);
// Writes zeroPadText(value).
void writeNumber(const std::string& iniPath, Key key, std::int32_t value);

} // namespace settings
