// Disc geometry: how many sectors (the 1/75 s frames of packed times) a time of minutes,
// seconds and frames stands for, and back. Pure arithmetic, shared by the CD-audio device's
// answers and its parsing of positions; it knows no disc and no track.
#pragma once

#include "platform/cdrom/Drive.h"

#include <cstdint>

namespace mci {

struct Msf {
    unsigned minutes = 0;
    unsigned seconds = 0; // 0..59 in a valid time
    unsigned frames = 0; // 0..74 in a valid time
};

constexpr Msf msfOfSectors(std::int64_t sectors)
{
    const auto s = static_cast<unsigned>(sectors);
    return { s / (60 * cdrom::kSectorsPerSecond), s / cdrom::kSectorsPerSecond % 60,
        s % cdrom::kSectorsPerSecond };
}

constexpr std::int64_t sectorsOfMsf(Msf time)
{
    return (std::int64_t { time.minutes } * 60 + time.seconds) * cdrom::kSectorsPerSecond
        + time.frames;
}

// Seconds below 60 and frames below 75, as every packed time the device accepts has them.
constexpr bool isValidMsf(Msf time)
{
    return time.seconds < 60 && time.frames < unsigned(cdrom::kSectorsPerSecond);
}

} // namespace mci
