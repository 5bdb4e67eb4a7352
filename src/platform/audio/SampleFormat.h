// The one sample format of the CD stream, the event sounds and every output: 44.1 kHz,
// stereo, signed 16-bit samples interleaved left and right.
#pragma once

#include <cstddef>
#include <cstdint>

namespace audio {

inline constexpr int kSampleRate = 44100;
inline constexpr std::size_t kChannels = 2;
inline constexpr std::size_t kBytesPerFrame = kChannels * sizeof(std::int16_t);

} // namespace audio
