// Volume steps: 17 steps, 0 to 16, on the chosen auxiliary output.
#include "engine/DiscEngine.h"

#include "platform/audio/Aux.h"
#include "resources/ProgramConstants.h"

namespace {
constexpr std::uint32_t kLevelPerStep = 4096;
constexpr std::uint32_t kFullLevel = 0xFFFF;

// The device index the program passes: -1 (none chosen) arrives as 0xFFFF, naming no output.
unsigned auxDevice(std::int16_t channel) { return static_cast<std::uint16_t>(channel); }
}

void DiscEngine::setVolume(std::uint8_t step)
{
    const std::uint32_t level = step < kTopVolumeStep ? step * kLevelPerStep : kFullLevel;
    audio::auxSetVolume(auxDevice(audioChannel), level | level << 16);
    volumeLevel = step;
}

void DiscEngine::readVolume()
{
    std::uint32_t value = 0;
    // An output that cannot be read leaves the step as it was, untouched.
    if (audio::auxGetVolume(auxDevice(audioChannel), &value) != 0)
        return;
    const std::uint32_t right = value >> 16;
    std::uint8_t step;
    if (right == 0)
        step = 0;
    else if (right > 15 * kLevelPerStep)
        step = kTopVolumeStep;
    else
        step = static_cast<std::uint8_t>((right + kLevelPerStep - 1) / kLevelPerStep);
    setVolume(step);
}
