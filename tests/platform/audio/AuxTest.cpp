// The aux calls: output 0 is the CD gain, indexes that name nothing are refused and change
// nothing, and installed fakes take the real outputs' place.
#include "platform/audio/Aux.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

using namespace audio;

namespace {

// Its name is longer than AuxCaps can hold, so the cut can be checked. Its level starts at a known
// value, so a read from the right output can be recognized.
class FakeAux : public AuxOutput {
public:
    std::string name() const override { return "A rather long name for an aux output here"; }
    std::uint16_t technology() const override { return AUXCAPS_AUXIN; }
    bool volume(std::uint32_t& level) override
    {
        level = m_level;
        return true;
    }
    bool setVolume(std::uint32_t level) override
    {
        m_level = level;
        return true;
    }
    std::uint32_t m_level = 0x1234'5678;
};

TEST(AuxTest, OutputZeroIsTheCdGain)
{
    // An empty list leaves the built-in outputs, where output 0 is the CD gain held by the process
    // mixer.
    installAuxOutputs({});
    ASSERT_GE(auxGetNumDevs(), 1u);
    AuxCaps caps;
    ASSERT_EQ(auxGetDevCaps(0, &caps, sizeof caps), 0u);
    EXPECT_STREQ(caps.productName.data(), "CD Audio");
    EXPECT_EQ(caps.technology, AUXCAPS_CDAUDIO);
    EXPECT_EQ(auxSetVolume(0, 0x3000'8000), 0u);
    EXPECT_EQ(audio::processMixer().cdLevel(), 0x3000'8000u);
    std::uint32_t level = 0;
    EXPECT_EQ(auxGetVolume(0, &level), 0u);
    EXPECT_EQ(level, 0x3000'8000u);
    // Restores full level so later tests in the same process start from it.
    auxSetVolume(0, 0xFFFF'FFFF);
}

TEST(AuxTest, RefusesIndexesThatNameNoOutputAndChangesNothing)
{
    std::vector<std::unique_ptr<AuxOutput>> fakes;
    fakes.push_back(std::make_unique<FakeAux>());
    installAuxOutputs(std::move(fakes));
    ASSERT_EQ(auxGetNumDevs(), 1u);
    // Each id lies past the single installed output, up to the largest 32-bit value. Each call
    // must return nonzero and leave level untouched.
    for (unsigned id : { 1u, 0xFFFFu, 0xFFFF'FFFFu }) {
        AuxCaps caps;
        std::uint32_t level = 77;
        EXPECT_NE(auxGetDevCaps(id, &caps, sizeof caps), 0u);
        EXPECT_NE(auxGetVolume(id, &level), 0u);
        EXPECT_EQ(level, 77u);
        EXPECT_NE(auxSetVolume(id, 0), 0u);
    }
    std::uint32_t level = 0;
    auxGetVolume(0, &level);
    EXPECT_EQ(level, 0x1234'5678u);
    AuxCaps caps;
    auxGetDevCaps(0, &caps, sizeof caps);
    // The 41-character name is cut to 31 characters and ends with a zero.
    EXPECT_EQ(std::string(caps.productName.data()).size(), 31u) << "cut to fit, zero-terminated";
    // Removing the fakes brings back the built-in outputs for later tests.
    installAuxOutputs({});
}

} // namespace
