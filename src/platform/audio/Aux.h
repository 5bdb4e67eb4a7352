// The auxiliary outputs and their volume, with the old calls' meaning: output 0 is "CD Audio",
// the software gain on our own CD stream; the others are the playback volume elements of the
// default ALSA card. Results are 0 or one of the AUXERR codes; nothing else changes on error.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

// The 44-byte capabilities record of an output.
struct AuxCaps {
    std::uint16_t manufacturerId = 0;
    std::uint16_t productId = 0;
    std::uint16_t driverVersion = 0;
    std::array<char, 32> productName {}; // zero-terminated, at most 31 characters
    std::uint16_t technology = 0;
    std::uint32_t support = 0;
};
static_assert(sizeof(AuxCaps) == 44);

constexpr std::uint16_t AUXCAPS_CDAUDIO = 1;
constexpr std::uint16_t AUXCAPS_AUXIN = 2;
constexpr std::uint32_t AUXCAPS_VOLUME = 1;
constexpr std::uint32_t AUXCAPS_LRVOLUME = 2;

constexpr unsigned AUXERR_BAD_DEVICE_ID = 2; // the index names no output (also -1, 0xFFFF)
constexpr unsigned AUXERR_NOT_SUPPORTED = 8; // the output refused (a mixer that went away)
constexpr unsigned AUXERR_INVALID_PARAM = 11; // a null pointer or a record too small

// One output. Called on the UI thread.
class AuxOutput {
public:
    virtual ~AuxOutput() = default;
    virtual std::string name() const = 0;
    virtual std::uint16_t technology() const = 0;
    // Level: low word left, high word right, 0..0xFFFF each. False when the output failed.
    virtual bool volume(std::uint32_t& level) = 0;
    virtual bool setVolume(std::uint32_t level) = 0;
};

unsigned auxGetNumDevs();
unsigned auxGetDevCaps(unsigned id, AuxCaps* caps, unsigned size);
unsigned auxGetVolume(unsigned id, std::uint32_t* level);
unsigned auxSetVolume(unsigned id, std::uint32_t level);

// For tests: the outputs the calls above reach from now on, in index order. An empty
// installation restores the real ones (built again on next use).
void installAuxOutputs(std::vector<std::unique_ptr<AuxOutput>> outputs);
// For tests: no outputs at all until the next installation.
void removeAuxOutputs();

} // namespace audio
