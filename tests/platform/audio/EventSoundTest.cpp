// Event sounds: the WIN.INI lookup, WAV files of the common layouts, and files that are not
// WAV files at all, none of which may crash.
#include "Fifo.h"
#include "ScopedEnv.h"
#include "TempDir.h"

#include "platform/audio/EventSound.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WavFile.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

using namespace audio;

namespace {

// Builds a WAV file with a 44-byte header: the RIFF size is 36 plus the data, followed by a
// 16-byte fmt chunk and a data chunk of frames*channels*bits/8 bytes filled with a repeating
// pattern. For example, wav(1, 2, 44100, 16, 500) has 2000 data bytes, so the file is 2044 bytes
// and the data size field sits at bytes 40 to 43.
std::vector<std::uint8_t> wav(int format, int channels, int rate, int bits, int frames)
{
    std::vector<std::uint8_t> f;
    // Writes lowest byte first, since RIFF fields are little-endian.
    auto u32 = [&f](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            f.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto u16 = [&f](std::uint16_t v) {
        f.push_back(std::uint8_t(v));
        f.push_back(std::uint8_t(v >> 8));
    };
    int bytes = frames * channels * bits / 8;
    f.insert(f.end(), { 'R', 'I', 'F', 'F' });
    u32(std::uint32_t(36 + bytes));
    f.insert(f.end(), { 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ' });
    u32(16);
    u16(std::uint16_t(format));
    u16(std::uint16_t(channels));
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate * channels * bits / 8));
    u16(std::uint16_t(channels * bits / 8));
    u16(std::uint16_t(bits));
    f.insert(f.end(), { 'd', 'a', 't', 'a' });
    u32(std::uint32_t(bytes));
    for (int i = 0; i < bytes; ++i)
        f.push_back(std::uint8_t(i * 37));
    return f;
}

TEST(WavFileTest, DecodesTheCommonLayoutsTo44kStereo)
{
    struct Layout {
        int format, channels, rate, bits;
    };
    // Each layout holds a tenth of a second (rate/10 frames), so output at 44.1 kHz stereo holds
    // about 4410 frames whatever the input rate, channel count or sample size. Formats 1 and 3
    // cover integer and floating-point samples.
    for (Layout l : { Layout { 1, 1, 8000, 8 }, { 1, 2, 44100, 16 }, { 1, 2, 48000, 24 },
             { 1, 6, 22050, 32 }, { 3, 2, 44100, 32 }, { 3, 1, 96000, 64 } }) {
        std::vector<std::int16_t> out;
        ASSERT_TRUE(audio::decodeWav(wav(l.format, l.channels, l.rate, l.bits, l.rate / 10), out))
            << l.bits;
        // The output interleaves two samples per frame, so half its size is the frame count. Two
        // frames of slack allow for rounding in the rate conversion.
        EXPECT_NEAR(double(out.size()) / 2, 4410.0, 2.0);
    }
    std::vector<std::int16_t> out;
    // Format 2 with 4-bit samples must be refused, not decoded as PCM.
    EXPECT_FALSE(audio::decodeWav(wav(2, 2, 44100, 4, 100), out))
        << "compressed formats are not PCM";
}

TEST(WavFileTest, SurvivesCorruptFiles)
{
    std::vector<std::int16_t> out;
    std::vector<std::uint8_t> good = wav(1, 2, 44100, 16, 500);
    // A fixed seed makes the 2000 corrupted files the same on every run.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::uint8_t> bad = good;
        // Cuts the file to a random length from 0 to its full size, then changes up to four random
        // bytes.
        bad.resize(random() % (good.size() + 1));
        for (int i = 0; i < 4 && !bad.empty(); ++i)
            bad[random() % bad.size()] = std::uint8_t(random());
        audio::decodeWav(bad, out); // only must not crash or overrun (run under ASan to see)
    }
    std::vector<std::uint8_t> huge = good;
    // Bytes 40 to 43 are the data chunk's size field in the layout that wav() writes.
    huge[40] = huge[41] = huge[42] = huge[43] = 0xFF; // data chunk claims 4 GB
    EXPECT_TRUE(audio::decodeWav(huge, out)) << "plays what the file really holds";
    // 500 stereo frames already at 44.1 kHz give 1000 samples: the 2000 bytes the file actually
    // holds, not the size it claims.
    EXPECT_EQ(out.size(), 1000u);
}

TEST(WavFileTest, RefusesSoundsLongerThanTheLimit)
{
    constexpr int kRate = 8000;
    std::vector<std::int16_t> out;
    // One second under kMaxSoundSeconds is accepted and one second over is refused.
    EXPECT_TRUE(audio::decodeWav(wav(1, 1, kRate, 8, (audio::kMaxSoundSeconds - 1) * kRate), out));
    EXPECT_FALSE(audio::decodeWav(wav(1, 1, kRate, 8, (audio::kMaxSoundSeconds + 1) * kRate), out));
    // A single frame at 96 kHz converts to less than one frame at 44.1 kHz, so nothing is left to
    // play.
    EXPECT_FALSE(audio::decodeWav(wav(1, 1, 96000, 8, 1), out))
        << "one frame at a high rate is less than one output frame: no sound";
    EXPECT_TRUE(out.empty());
}

TEST(WavFileTest, AFifoIsNoSoundAndDoesNotBlock)
{
    TempDir dir;
    const std::string fifo = (dir.path() / "click.wav").string();
    // A FIFO with no writer would hold up an ordinary open. returnsWithoutWriter checks that
    // loadWav comes back anyway, and it must report no sound.
    ASSERT_TRUE(makeFifo(fifo));
    bool loaded = true;
    std::vector<std::int16_t> out;
    EXPECT_TRUE(returnsWithoutWriter(fifo, [&] { loaded = audio::loadWav(fifo, out); }));
    EXPECT_FALSE(loaded);
}

TEST(EventSoundTest, PlaysTheFileNamedInWinIniWithoutRegardToCase)
{
    QTemporaryDir dir;
    std::string ini = dir.filePath("WIN.INI").toStdString();
    std::string click = dir.filePath("click.wav").toStdString();
    // Points the WIN.INI lookup at the file written in this test's directory.
    const ScopedEnv winIni("QUIBREL_WININI", ini.c_str());
    std::vector<std::uint8_t> bytes = wav(1, 1, 22050, 16, 22050);
    std::ofstream(click, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::ofstream(dir.filePath("broken.wav").toStdString()) << "RIFF....WAVEjunk";
    // Each entry maps an alias to "file, description". The keys differ in case from the names
    // played below, which must still match them.
    std::ofstream(ini) << "[Sounds]\nQuibrelPlay=" << click << ", Quibrel : Play\nquibrelstop="
                       << dir.filePath("broken.wav").toStdString() << ", Quibrel : Stop\n";

    audio::Mixer& mixer = audio::processMixer();
    // With SND_NODEFAULT, a sound that cannot be played stays silent instead of falling back to
    // the chime.
    EXPECT_TRUE(sndPlaySound("QUIBRELPLAY", SND_ASYNC | SND_NODEFAULT));
    EXPECT_TRUE(mixer.soundPlaying());
    // A null name stops whatever sound is playing.
    EXPECT_TRUE(sndPlaySound(nullptr, SND_ASYNC));
    EXPECT_FALSE(mixer.soundPlaying());
    EXPECT_FALSE(sndPlaySound("QUIBRELStop", SND_ASYNC | SND_NODEFAULT))
        << "malformed file: silent";
    EXPECT_FALSE(sndPlaySound("QUIBRELEject", SND_ASYNC | SND_NODEFAULT))
        << "missing alias: silent";
    EXPECT_FALSE(mixer.soundPlaying());
    // Without SND_NODEFAULT, a missing alias plays the default chime, so a sound is then playing.
    EXPECT_TRUE(sndPlaySound("QUIBRELEject", SND_ASYNC))
        << "without the no-default flag: the chime";
    EXPECT_TRUE(mixer.soundPlaying());
    // Stops the chime so it does not outlast the test.
    sndPlaySound(nullptr, SND_ASYNC);
}

} // namespace
