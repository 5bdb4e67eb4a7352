// The desktop's remote on the player: seeks by any offset stay inside the track (past its end
// acts as Next) without overflowing, positions outside the track are refused, and a volume
// from 0 to 1 lands on the nearest of the 17 steps.
#include "FakeAuxOutput.h"
#include "ImagePlayerFixture.h"
#include "playback/RemoteControl.h"

#include "platform/audio/Aux.h"

#include <limits>

namespace {

// The int64 extremes check that adding an offset to the current position clamps instead of
// overflowing.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

class RemoteSeek : public ImagePlayerFixture {
protected:
    void SetUp() override
    {
        start();
        remote = std::make_unique<RemoteControl>(*window);
        // Each test starts at 2 s into track 1; the ASSERT stops the test if that seek is refused.
        ASSERT_TRUE(remote->seekTo(1, 2'000'000));
    }
    std::unique_ptr<RemoteControl> remote;
};

TEST_F(RemoteSeek, OffsetsSaturate)
{
    struct Case {
        std::int64_t offsetUs;
        bool moved;
        int track;
        std::int64_t positionUs;
    };
    // kMin and kMin + 1 clamp to 0, and -1 s gives 1 s. kMax runs past the end, so seekBy reports
    // false and the player moves on to track 2 at 0.
    const Case cases[] = {
        { kMin, true, 1, 0 }, { kMin + 1, true, 1, 0 }, { -1'000'000, true, 1, 1'000'000 },
        { kMax, false, 2, 0 }, // past the end: Next
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(remote->seekTo(1, 2'000'000)) << c.offsetUs;
        // After the past-the-end case the player sits on track 2, so Previous brings it back to
        // track 1 and the start seek is repeated.
        if (engine->currentTrack != 1) {
            window->onCommand(kPreviousButton);
            ASSERT_TRUE(remote->seekTo(1, 2'000'000));
        }
        EXPECT_EQ(remote->seekBy(c.offsetUs), c.moved) << c.offsetUs;
        EXPECT_EQ(engine->currentTrack, c.track) << c.offsetUs;
        EXPECT_EQ(remote->positionUs(), c.positionUs) << c.offsetUs;
    }
}

TEST_F(RemoteSeek, PositionsOutsideTheTrackAreRefused)
{
    // 3'600'000'000 µs is one hour. Each refused position leaves the player at the earlier 2 s.
    for (const std::int64_t at : { kMax, kMin, std::int64_t(-1), std::int64_t(3'600'000'000) }) {
        EXPECT_FALSE(remote->seekTo(1, at)) << at;
        EXPECT_EQ(remote->positionUs(), 2'000'000) << at;
    }
}

class RemoteVolume : public PlayerFixture {
protected:
    void SetUp() override
    {
        // One fake aux output that writes to level, with fails available to make it fail; the
        // output vector is moved into the audio layer.
        std::vector<std::unique_ptr<audio::AuxOutput>> outputs;
        outputs.push_back(std::make_unique<SharedLevelAuxOutput>(&level, &fails));
        audio::installAuxOutputs(std::move(outputs));
        device.trackCount = 3;
        start();
        engine->audioChannel = 0;
        engine->volumeEnabled = true;
        // Channel 0 with volume enabled, and a refresh so the window picks up the new output
        // before any volume is set.
        window->refreshVolumeControls();
    }
    // Removes the fake outputs so later tests do not write into this fixture's fields.
    void TearDown() override { audio::installAuxOutputs({}); }
    std::uint32_t level = 0;
    bool fails = false;
};

TEST_F(RemoteVolume, VolumeLandsOnTheNearestOfSeventeenSteps)
{
    RemoteControl remote(*window);
    // The step is the volume times 16, rounded, and clamped to 0..16. For example 0.03 gives 0.48,
    // which rounds to 0; 0.04 gives 0.64, which rounds to 1; 0.97 gives 15.52, which rounds to 16.
    // Values of 5.0 and -2.0 clamp to 16 and 0.
    const std::pair<double, int> cases[] = { { 0.0, 0 }, { 0.03, 0 }, { 0.04, 1 }, { 0.5, 8 },
        { 0.97, 16 }, { 1.0, 16 }, { 5.0, 16 }, { -2.0, 0 }, { 0.25, 4 } };
    for (const auto& [volume, step] : cases) {
        remote.setVolume(volume);
        EXPECT_EQ(engine->volumeLevel, step) << volume;
        // The remote reports the step back as step / 16, so 0.03 reads back as 0.
        EXPECT_DOUBLE_EQ(remote.remoteState().volume, step / 16.0) << volume;
    }
}

} // namespace
