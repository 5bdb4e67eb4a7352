// Default event-sound entries and the start of the sound applet.
#include "settings/SetEventSounds.h"

#include "engine/DiscEngine.h"
#include "platform/profile/Profile.h"
#include "platform/profile/WriteProblem.h"
#include "platform/system/ProgramStart.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <array>
#include <string>

namespace {
struct SoundEntry {
    const char* key;
    const char* fileAndDescription; // follows the program's directory
};

// In the order they are written.
constexpr std::array<SoundEntry, 5> kDefaultEntries { {
    { "quibrelplay", "lazer.wav, Quibrel : Play" },
    { "quibrelpause", "click.wav, Quibrel : Pause" },
    { "quibrelstop", "click.wav, Quibrel : Stop" },
    { "quibreleject", "boing.wav, Quibrel : Eject" },
    { "quibrelrepeat", "click.wav, Quibrel : Repeat" },
} };

constexpr std::array<const char*, 3> kFormerKeys { "quibrelshuffle", "quibrelnext",
    "quibrelprogram" };

constexpr const char* kMissing = "default";
// The pause entry is read into a buffer of this size, terminator included.
constexpr std::size_t kPauseEntryBytes = 33;
}

void setEventSounds(platform::WindowHandle owner)
{
    const std::string dir = programDir();
    std::array<char, kPauseEntryBytes> pause {};
    const std::string read = profile::getProfileString("sounds", "quibrelpause", kMissing);
    std::copy_n(read.begin(), std::min(read.size(), pause.size() - 1), pause.begin());

    bool written = true;
    for (const char* key : kFormerKeys)
        written = profile::writeProfileString("sounds", key, nullptr) && written;
    if (std::string(pause.data()) == kMissing) {
        for (const SoundEntry& entry : kDefaultEntries)
            written = profile::writeProfileString(
                          "sounds", entry.key, (dir + entry.fileAndDescription).c_str())
                && written;
    }
    if (!written) {
        const std::string path = profile::winIniPath();
        platform::messageBox(owner,
            "The event sounds cannot be set up: " + profile::writeProblem(path) + ".",
            "Set Event Sounds", platform::MB_OK);
        return;
    }
    // Both kinds of system get the same applet; one that cannot start simply does not open.
    platform::startProgram({ dir + kSoundAppletName, {}, dir });
}
