// The engine's volume steps over the sound card's CD output: the step written as a level on
// both channels, and read back to the nearest step.
#include "FakeAuxOutput.h"

#include "engine/DiscEngine.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class VolumeOperations : public testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::unique_ptr<audio::AuxOutput>> outputs;
        outputs.push_back(std::make_unique<SharedLevelAuxOutput>(&level, &fails));
        audio::installAuxOutputs(std::move(outputs));
        engine->audioChannel = 0;
        engine->volumeEnabled = true;
    }
    void TearDown() override { audio::installAuxOutputs({}); }

    std::uint32_t level = 0;
    bool fails = false;
    std::unique_ptr<DiscEngine> owned = std::make_unique<DiscEngine>();
    DiscEngine* engine = owned.get();
};

TEST_F(VolumeOperations, StepsToLevelsAndBack)
{
    const std::pair<int, std::uint32_t> writes[] { { 16, 0xFFFFFFFF }, { 15, 0xF000F000 },
        { 1, 0x10001000 }, { 0, 0 } };
    for (auto [step, expected] : writes) {
        engine->setVolume(static_cast<std::uint8_t>(step));
        EXPECT_EQ(level, expected) << step;
    }
    const std::pair<std::uint32_t, int> reads[] { { 0x20018000, 3 }, { 0xF0000000, 15 },
        { 0xF0010000, 16 }, { 0, 0 }, { 0x10000000, 1 }, { 0x10010000, 2 } };
    for (auto [device, step] : reads) {
        level = device;
        engine->readVolume();
        EXPECT_EQ(engine->volumeLevel, step) << std::hex << device;
    }
    level = 0x20018000;
    engine->readVolume();
    EXPECT_EQ(level, 0x30003000u); // both channels set to the exact level of the step
}

TEST_F(VolumeOperations, AnOutputThatFailsKeepsTheStep)
{
    engine->volumeLevel = 9;
    fails = true;
    engine->readVolume();
    EXPECT_EQ(engine->volumeLevel, 9);
    engine->audioChannel = -1; // names no output
    fails = false;
    engine->readVolume();
    EXPECT_EQ(engine->volumeLevel, 9);
}

}
