// The engine's two operations on the settings file: loading the options at start and bringing
// the file to the current version.
#include "engine/DiscEngine.h"
#include "engine/SettingsFile.h"
#include "platform/profile/AtomicFile.h"
#include "platform/profile/Profile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

void DiscEngine::loadSettings()
{
    animatedIcons = readFlag(iniPath, kAnimatedKey);
    alwaysOnTop = readFlag(iniPath, kOnTopKey);
    autoStart = readFlag(iniPath, kAutoStartKey);
    autoStop = readFlag(iniPath, kAutoStopKey);
    volumeEnabled = readFlag(iniPath, kVolumeKey);
    eventSounds = readFlag(iniPath, kEventSoundsKey);
    // Kept as read: the window limits the group where it picks icons with it.
    iconGroup = static_cast<std::uint8_t>(readNumber(iniPath, kIconGroupKey, 0));
    audioChannel = static_cast<std::int16_t>(readNumber(iniPath, kAudioChannelKey, -1));
    smallFootprint = readFlag(iniPath, kWinSizeKey);
    lookupOnline = readNumber(iniPath, kOnlineLookupKey, 1) != 0;
}

int DiscEngine::checkSettingsVersion()
{
    // A file that is there but cannot be read (no permission, a directory of that name) is the
    // user's to fix: this run takes the defaults and leaves it as it is, instead of taking it
    // for a file of another version.
    // Said once, as the file is found: nothing else tells why the places are not kept.
    std::string contents;
    if (profile::readWholeFile(iniPath, contents) == profile::ReadResult::Failed) {
        // The guarded open answers EINVAL for anything but a regular file.
        const std::string why = errno == EINVAL ? "it is not a regular file" : std::strerror(errno);
        std::fprintf(stderr,
            "quibrel: %s cannot be read (%s): it is kept as it is, and this run's options and "
            "window places will not be saved\n",
            iniPath.c_str(), why.c_str());
        return kSettingsVersion;
    }
    int version = readNumber(iniPath, kVersionKey, 0);
    if (version != kSettingsVersion) {
        // A file of another version starts again from the version key alone.
        profile::deleteFile(iniPath);
        writeNumber(iniPath, kVersionKey, kSettingsVersion);
    }
    return version;
}
