// The wave files made at build time: 16-bit PCM, short, audible, and played by the event-sound
// call when a [sounds] entry names them.
#include "ScopedEnv.h"
#include "TempDir.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/EventSound.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Reads the whole file as raw bytes.
std::vector<std::uint8_t> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Reads a little-endian unsigned field of size bytes at offset at, shifting the highest byte in
// first; bytes 10 00 give 16. bytes.at throws past the end.
unsigned field(const std::vector<std::uint8_t>& bytes, std::size_t at, int size)
{
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes.at(at + i);
    return value;
}

TEST(WaveFiles, EachIsShortAudible16BitPcmAndPlaysByAlias)
{
    TempDir dir;
    const ScopedEnv audio("QUIBREL_AUDIO", "null");
    const ScopedEnv winIni("QUIBREL_WININI", (dir.path() / "WIN.INI").c_str());
    for (const char* name : { "lazer.wav", "click.wav", "boing.wav" }) {
        SCOPED_TRACE(name);
        const std::string path = std::string(QUIBREL_BUILD_DIR) + "/" + name;
        const std::vector<std::uint8_t> bytes = readBytes(path);
        // 44 bytes is the canonical WAV header, so the fixed offsets below fall inside the file.
        ASSERT_GE(bytes.size(), 44u);
        // Offset 8 holds WAVE and the fmt chunk id, offset 20 the format tag (1 for PCM), and
        // offset 34 the bits per sample.
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(field(bytes, 20, 2), 1u) << "PCM";
        EXPECT_EQ(field(bytes, 34, 2), 16u) << "bits per sample";

        std::vector<std::int16_t> samples;
        ASSERT_TRUE(audio::loadWav(path, samples));
        EXPECT_GT(samples.size(), 0u);
        // The sample count is halved before the comparison, so fewer than kSampleRate/2 pairs of
        // samples pass.
        EXPECT_LT(samples.size() / 2, static_cast<std::size_t>(audio::kSampleRate / 2));
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        // The peak magnitude, of either sign, must exceed 8000.
        EXPECT_GT(std::max(-int(*low), int(*high)), 8000) << "loud enough to hear";

        // Each pass rewrites WIN.INI with one entry under a lower-case key; playing it as
        // QUIBRELPlay needs a lookup that ignores case.
        std::ofstream(dir.path() / "WIN.INI", std::ios::binary)
            << "[sounds]\nquibrelplay=" << path << ", Quibrel : Play\n";
        EXPECT_TRUE(audio::sndPlaySound("QUIBRELPlay", audio::SND_ASYNC | audio::SND_NODEFAULT));
        EXPECT_TRUE(audio::processMixer().soundPlaying());
    }
    // As with the Windows call of this name, a null name stops the sound still playing.
    audio::sndPlaySound(nullptr, 0);
}

} // namespace
