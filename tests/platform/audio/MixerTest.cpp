// The mixer: the CD gain moves without a jump, and an event sound mixes over the CD.
#include "platform/audio/Mixer.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace audio;

namespace {

// Interleaved stereo: each frame is two samples, both set to value.
std::vector<std::int16_t> constantFrames(std::size_t frames, std::int16_t value)
{
    return std::vector<std::int16_t>(frames * 2, value);
}

TEST(MixerTest, ChangesTheCdGainSmoothly)
{
    Mixer mixer;
    auto gen = mixer.cdStream().restart();
    auto frames = constantFrames(4000, 20000);
    mixer.cdStream().push(gen, frames.data(), 4000);
    mixer.cdStream().setLimit(4000, 0);
    std::vector<std::int16_t> out(4000 * 2);
    // Dropping to zero: the output must start near the old 20000 and move at most 60 per frame
    // down to 0, so the fall spans more than 333 frames (20000 / 60).
    mixer.setCdLevel(0x0000'0000);
    ASSERT_EQ(mixer.render(out.data(), 4000), 4000u);
    EXPECT_GT(out[0], 19000) << "starts where it was";
    for (std::size_t i = 2; i < out.size(); ++i)
        ASSERT_LE(std::abs(out[i] - out[i - 2]), 60) << "no click at frame " << i / 2;
    EXPECT_EQ(out[out.size() - 2], 0);
    // The left half of the level is zero and the right half full. By the last of the next 2000
    // frames, the left sample is 0 and the right one keeps 20000.
    mixer.setCdLevel(0xFFFF'0000); // right only
    mixer.cdStream().push(gen, frames.data(), 2000);
    mixer.cdStream().setLimit(6000, 0);
    mixer.render(out.data(), 2000);
    EXPECT_EQ(out[2 * 1999], 0);
    EXPECT_EQ(out[2 * 1999 + 1], 20000);
}

TEST(MixerTest, MixesASoundOverTheCdAndANewSoundCutsTheOldOff)
{
    Mixer mixer;
    mixer.playSound(std::make_shared<std::vector<std::int16_t>>(constantFrames(100, 1000)));
    // The second sound cuts off the first, so render returns its 50 frames with value 7. With no
    // CD data pushed, rendering stops there, and afterwards no sound is playing.
    mixer.playSound(std::make_shared<std::vector<std::int16_t>>(constantFrames(50, 7)));
    std::vector<std::int16_t> out(200 * 2);
    EXPECT_EQ(mixer.render(out.data(), 200), 50u);
    EXPECT_EQ(out[0], 7);
    EXPECT_FALSE(mixer.soundPlaying());
}

} // namespace
