// The Volume dialog's handlers: the thumb moves first and the volume follows it; Cancel puts
// the opening step back; OK keeps the volume and writes nothing.
#include "FakeAuxOutput.h"
#include "FakeDialogControls.h"
#include "TempDir.h"

#include "engine/DiscEngine.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Notifications.h"
#include "settings/VolumeHandlers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace platform;

class VolumeHandlersTest : public testing::Test {
protected:
    VolumeHandlersTest()
    {
        // The INI path is in the temp dir, so the OK test can check that no file appears there.
        engine.iniPath = (dir.path() / "QBREL.INI").string();
        // One CD output, used as channel 0, starting at step 5.
        output = installFakeAuxOutputs({ { "CD", audio::AUXCAPS_CDAUDIO } })[0];
        engine.audioChannel = 0;
        engine.setVolume(5);
    }
    // Replaces the installed outputs with none, so the next test starts without this fake.
    ~VolumeHandlersTest() override { audio::installAuxOutputs({}); }

    // Both channels at one step's level.
    static std::uint32_t levelOf(std::uint32_t step)
    {
        // Steps below 16 scale by 4096 and step 16 saturates at 0xFFFF, and the word is copied
        // into both halves; step 5 gives 0x5000, so 0x50005000.
        const std::uint32_t word = step < 16 ? step * 4096 : 0xFFFF;
        return word | word << 16;
    }

    TempDir dir;
    DiscEngine engine;
    FakeAuxOutput* output = nullptr;
    FakeDialogControls dialog;
};

TEST_F(VolumeHandlersTest, EachNotificationMovesTheThumbWithinTheStepsAndSetsTheVolume)
{
    struct {
        // Line codes move one step and page codes two, clamped to 0..16; the thumb codes take the
        // thumb position, top and bottom jump to the ends, and end-scroll keeps the position but
        // still sets the volume.
        int from, code, thumb, to;
    } cases[] = {
        { 5, SB_LINELEFT, 0, 4 },
        { 0, SB_LINELEFT, 0, 0 },
        { 5, SB_LINERIGHT, 0, 6 },
        { 5, SB_PAGELEFT, 0, 3 },
        { 1, SB_PAGELEFT, 0, 0 },
        { 15, SB_PAGERIGHT, 0, 16 },
        { 5, SB_THUMBTRACK, 11, 11 },
        { 5, SB_THUMBPOSITION, 2, 2 },
        { 5, SB_TOP, 0, 0 },
        { 5, SB_BOTTOM, 0, 16 },
        { 7, SB_ENDSCROLL, 0, 7 },
    };
    VolumeHandlers volume(dialog, engine);
    volume.setUp();
    // setUp sets the range 0..16 and puts the thumb at the engine's step.
    EXPECT_EQ(dialog.ranges[kLevelBar], std::make_pair(0, 16));
    EXPECT_EQ(dialog.scrollPosition(kLevelBar), 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " code " << c.code);
        // The double clamps this position to the range setUp gave.
        dialog.setScrollPosition(kLevelBar, c.from);
        volume.onScroll(c.code, c.thumb);
        EXPECT_EQ(dialog.scrollPosition(kLevelBar), c.to);
        EXPECT_EQ(engine.volumeLevel, c.to);
        EXPECT_EQ(output->level, levelOf(c.to));
    }
}

TEST_F(VolumeHandlersTest, DraggingFollowsTheThumbAndCancelRestoresTheOpeningStep)
{
    VolumeHandlers volume(dialog, engine);
    volume.setUp();
    const int writesBefore = output->writes;
    for (int thumb : { 6, 8, 12, 14 })
        volume.onScroll(SB_THUMBTRACK, thumb);
    // Each thumb move writes the output once.
    EXPECT_EQ(output->writes - writesBefore, 4) << "the volume follows every move";
    EXPECT_EQ(output->level, levelOf(14));
    // Cancel brings back the step saved when the dialog opened, on both the engine and the output.
    volume.onCommand(platform::IDCANCEL);
    EXPECT_EQ(volume.savedLevel, 5);
    EXPECT_EQ(engine.volumeLevel, 5);
    EXPECT_EQ(output->level, levelOf(5));
    EXPECT_EQ(dialog.result, platform::IDCANCEL);
}

TEST_F(VolumeHandlersTest, OkKeepsTheVolumeAndWritesNothing)
{
    VolumeHandlers volume(dialog, engine);
    volume.setUp();
    volume.onScroll(SB_LINERIGHT, 0);
    volume.onCommand(platform::IDOK);
    EXPECT_EQ(engine.volumeLevel, 6);
    EXPECT_EQ(output->level, levelOf(6));
    EXPECT_EQ(dialog.result, platform::IDOK);
    // OK keeps the new step in the engine and the output only; the INI file is never created.
    EXPECT_FALSE(std::filesystem::exists(engine.iniPath));
}

} // namespace
