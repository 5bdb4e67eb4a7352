// Fuzzes the WAV reader: any bytes as a file must decode to nothing or to whole 44.1 kHz stereo
// frames within the length limit, never read or write out of bounds (the sanitizers watch).
#include "platform/audio/Mixer.h"
#include "platform/audio/WavFile.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> file(data, data + size);
    std::vector<std::int16_t> samples;
    const bool decoded = audio::decodeWav(file, samples);
    constexpr std::size_t kMaxSamples
        = std::size_t { audio::kMaxSoundSeconds } * audio::kSampleRate * 2;
    if (decoded && (samples.empty() || samples.size() % 2 != 0 || samples.size() > kMaxSamples))
        std::abort();
    if (!decoded && !samples.empty())
        std::abort();
    return 0;
}
