// The settings file QBREL.INI: the one place where its sections and keys are named, and the
// helpers that read and write them in the file's forms (flags "1"/"0", numbers by zeroPadText).
#pragma once

#include <cstdint>
#include <string>

struct SettingsKey {
    const char* section;
    const char* name;
};

inline constexpr SettingsKey kVersionKey { "information", "version" };
inline constexpr SettingsKey kAnimatedKey { "icons", "animated" };
inline constexpr SettingsKey kIconGroupKey { "icons", "icongroup" };
inline constexpr SettingsKey kOnTopKey { "player", "ontop" };
inline constexpr SettingsKey kAutoStartKey { "player", "autostart" };
inline constexpr SettingsKey kAutoStopKey { "player", "autostop" };
inline constexpr SettingsKey kVolumeKey { "noise", "volume" };
inline constexpr SettingsKey kEventSoundsKey { "noise", "eventsounds" };
inline constexpr SettingsKey kAudioChannelKey { "noise", "audiochannel" };
inline constexpr SettingsKey kWinSizeKey { "position", "winsize" };
inline constexpr SettingsKey kX1Key { "position", "x1" };
inline constexpr SettingsKey kY1Key { "position", "y1" };
inline constexpr SettingsKey kX2Key { "position", "x2" };
inline constexpr SettingsKey kY2Key { "position", "y2" };
inline constexpr SettingsKey kOnlineLookupKey { "options", "onlinelookup" };

inline constexpr int kSettingsVersion = 600;

// Reads a key of the settings file at iniPath (the engine's iniPath) as an integer;
// defaultValue when missing.
int readNumber(const std::string& iniPath, SettingsKey key, int defaultValue);
// A flag is set only when the key reads as exactly 1.
bool readFlag(const std::string& iniPath, SettingsKey key);

// Writes "1" or "0".
void writeFlag(const std::string& iniPath, SettingsKey key, bool value);
// Writes zeroPadText(value).
void writeNumber(const std::string& iniPath, SettingsKey key, std::int32_t value);
