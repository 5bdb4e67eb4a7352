// After a Setup from the menus its options show on the main window at once.
#include "FakeAuxOutput.h"
#include "PlayerFixture.h"

#include "app/ApplySetupOptions.h"
#include "resources/Resources.h"

namespace {

// Each test starts the player. TearDown installs an empty list of auxiliary outputs, so the fake
// installed by a test does not carry over to the next one.
class ApplySetupOptions : public PlayerFixture {
protected:
    void SetUp() override { start(); }
    void TearDown() override { audio::installAuxOutputs({}); }
};

TEST_F(ApplySetupOptions, TheNewOptionsTakeEffectAtOnce)
{
    auto outputs = installFakeAuxOutputs({ { "CD", audio::AUXCAPS_CDAUDIO } });
    // With channel 0 pointing at this CD output, applying the options is expected to read this
    // preset level back as volume step 3.
    outputs[0]->level = 0x3000'3000;
    engine->audioChannel = 0;
    engine->volumeEnabled = true;
    engine->iconGroup = 3;
    engine->alwaysOnTop = true;
    applySetupOptions(*window);
    EXPECT_EQ(engine->volumeLevel, 3);
    EXPECT_TRUE(enabled(kVolumeUpButton));
    EXPECT_EQ(window->iconFrames[0], resourceIcon("speaker3"));
    EXPECT_EQ(window->iconFrames[1], resourceIcon("speaker4"));
    EXPECT_TRUE(window->isTopMost());

    // Turning volume off and applying again puts the level at 16 and disables the volume buttons;
    // dropping always-on-top clears the topmost state.
    engine->volumeEnabled = false;
    engine->alwaysOnTop = false;
    applySetupOptions(*window);
    EXPECT_EQ(engine->volumeLevel, 16);
    EXPECT_FALSE(enabled(kVolumeUpButton));
    EXPECT_FALSE(window->isTopMost());
}

} // namespace
