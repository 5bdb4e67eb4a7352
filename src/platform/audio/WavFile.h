// Reads a WAV file of any common PCM layout (8/16/24/32-bit integer or 32/64-bit float, one
// or more channels, any rate) into 44.1 kHz 16-bit stereo. A file that is not such a WAV
// gives false; nothing in it can make the reader overrun or crash.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audio {

// An event sound is short: longer files are refused rather than held in memory.
inline constexpr int kMaxSoundSeconds = 30;

// Reads only a regular file, and never blocks on anything else (a FIFO is no sound).
bool loadWav(const std::string& path, std::vector<std::int16_t>& stereo44k);
bool decodeWav(const std::vector<std::uint8_t>& file, std::vector<std::int16_t>& stereo44k);

} // namespace audio
