// The Setup dialog's handlers over a dialog double: the options in and out, the preview
// animation, the buttons that follow their boxes, and when OK runs the volume test.
#include "FakeDialogControls.h"
#include "FileText.h"
#include "ScopedEnv.h"
#include "ScopedProgramDirectory.h"
#include "TempDir.h"

#include "engine/DiscEngine.h"
#include "platform/profile/Profile.h"
#include "platform/system/ProgramStart.h"
#include "platform/ui/MessageBox.h"
#include "settings/SetupHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// Each test gets a fresh engine whose INI file holds only an [information] section, a dialog
// double, and counters for the two outside actions: starting the sound applet and running the
// volume test dialog.
class SetupHandlersTest : public testing::Test {
protected:
    SetupHandlersTest()
    {
        // Stands in for starting the sound applet: it counts each start and reports success, so
        // the event-sounds button can be tested without launching anything.
        platform::setProgramStartScript([this](const platform::ProgramStartCall&) {
            ++appletStarts;
            return true;
        });
        engine = &createDiscEngine();
        // The INI file starts with one section, so the OK test can see exactly which sections and
        // keys its writes append after it.
        std::ofstream(engine->iniPath) << "[information]\nversion=600\n";
        // As the template has them: only frame 0 of each group shows.
        for (int group = 0; group < kIconGroups; ++group)
            for (int frame = 1; frame < 4; ++frame)
                dialog.showControl(previewIconId(group, frame), false);
    }
    // Clears the script, whose lambda captures this fixture, so it cannot run once the fixture is
    // gone.
    ~SetupHandlersTest() override { platform::setProgramStartScript({}); }

    // Opens the dialog on the engine's options as they are now.
    SetupHandlers& open()
    {
        // Each call builds new handlers, so anything they remember from an earlier opening, such
        // as a volume test already run, starts over.
        setup = std::make_unique<SetupHandlers>(dialog, *engine);
        // Replaces the real volume test dialog with a counter and records whether the Setup dialog
        // was visible when the test ran; a test may swap in its own callback after open().
        setup->runVolumeTestDialog = [this] {
            ++volumeTests;
            visibleDuringTest = dialog.dialogVisible;
        };
        setup->setUp();
        return *setup;
    }
    // A click on a check box or radio button, as the control itself answers it.
    void click(int id)
    {
        // The group radios act as one set: choosing one clears the others, as an automatic radio
        // group would.
        if (id >= kFirstGroupRadio && id < kFirstGroupRadio + kIconGroups) {
            for (int group = 0; group < kIconGroups; ++group)
                dialog.setChecked(kFirstGroupRadio + group, false);
            dialog.setChecked(id, true);
        } else if (id > kFirstGroupRadio && id != kSetEventSoundsButton
            && id != kTestVolumeButton) {
            // Check boxes flip their state before the handler sees the command; the two push
            // buttons and ids below kFirstGroupRadio change no check state and only reach
            // onCommand.
            dialog.setChecked(id, !dialog.isChecked(id));
        }
        setup->onCommand(id);
    }
    // The icon statics that show now.
    std::vector<int> shownIcons() const
    {
        std::vector<int> ids;
        // Collected group by group and frame by frame, so while each group shows one frame,
        // element 0 is the frame group 0 shows.
        for (int group = 0; group < kIconGroups; ++group)
            for (int frame = 0; frame < 4; ++frame)
                if (dialog.visible(previewIconId(group, frame)))
                    ids.push_back(previewIconId(group, frame));
        return ids;
    }

    // Declared first because the members after it use its path, and members are built in
    // declaration order.
    TempDir dir;
    // The program directory is the temp dir, which is why the sound entry checked in the Cancel
    // test names dir/lazer.wav.
    ScopedProgramDirectory programDirectory { dir.path().string() };
    // Points WIN.INI into the temp dir, so the [sounds] entries the handlers write land there.
    ScopedEnv winIni { "QUIBREL_WININI", (dir.path() / "WIN.INI").c_str() };
    DiscEngine* engine = nullptr;
    FakeDialogControls dialog;
    std::unique_ptr<SetupHandlers> setup;
    int volumeTests = 0;
    int appletStarts = 0;
    // Starts true, so the hidden-during-test check passes only if the callback really ran while
    // the dialog was hidden.
    bool visibleDuringTest = true;
};

TEST_F(SetupHandlersTest, OkStoresEveryOptionAndWritesTheKeysInOrder)
{
    open();
    // Turns the four boxes on from clear and picks radio 103, which the stored iconGroup of 3
    // shows to be group 3; auto start is left off.
    for (int id : { kAnimateBox, kOnTopBox, kAutoStopBox, kEventSoundsBox, 103 })
        click(id);
    click(platform::IDOK);
    EXPECT_EQ(dialog.result, platform::IDOK);
    EXPECT_TRUE(engine->animatedIcons);
    EXPECT_EQ(engine->iconGroup, 3);
    EXPECT_TRUE(engine->alwaysOnTop);
    EXPECT_FALSE(engine->autoStart);
    EXPECT_TRUE(engine->autoStop);
    EXPECT_TRUE(engine->eventSounds);
    EXPECT_FALSE(engine->volumeEnabled);
    // Each key is new in a fresh file, so the file shows the order of the writes.
    EXPECT_EQ(fileText(engine->iniPath),
        "[information]\nversion=600\n\n[icons]\nanimated=1\nicongroup=03\n\n[player]\nontop=1\n"
        "autostart=0\nautostop=1\n\n[noise]\neventsounds=1\nvolume=0\n");
}

TEST_F(SetupHandlersTest, SetUpShowsTheEngineOptionsWithTheButtonsFollowingTheirBoxes)
{
    // Each case sets the engine options before opening and gives the exact set of ids expected
    // checked; radio ids follow the group number from 100, so group 2 checks 102.
    struct {
        const char* name;
        bool sounds, volume;
        std::uint8_t group;
        std::set<int> checked;
    } cases[] = {
        { "all clear", false, false, 0, { 100 } },
        { "sounds on", true, false, 2, { 102, kEventSoundsBox } },
        { "volume on", false, true, 5, { 105, kVolumeBox } },
        { "a group beyond the six checks no button", false, false, 9, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the double, clearing the checks, timers and texts left by the previous case.
        dialog = {};
        engine->eventSounds = c.sounds;
        engine->volumeEnabled = c.volume;
        engine->iconGroup = c.group;
        open();
        EXPECT_EQ(dialog.checked, c.checked);
        EXPECT_EQ(dialog.enabled(kSetEventSoundsButton), c.sounds);
        EXPECT_EQ(dialog.enabled(kTestVolumeButton), c.volume);
        // The engine's animation option is never set here, so no preview timer may start.
        EXPECT_TRUE(dialog.timers.empty()) << "no animation";
    }
    // The last case left both boxes clear, so each click in turn enables and disables the button
    // that follows its box.
    click(kEventSoundsBox);
    EXPECT_TRUE(dialog.enabled(kSetEventSoundsButton));
    click(kEventSoundsBox);
    EXPECT_FALSE(dialog.enabled(kSetEventSoundsButton));
    click(kVolumeBox);
    EXPECT_TRUE(dialog.enabled(kTestVolumeButton));
    click(kVolumeBox);
    EXPECT_FALSE(dialog.enabled(kTestVolumeButton));
}

TEST_F(SetupHandlersTest, AGroupBeyondTheSixIsStoredAsGroupZero)
{
    // Group 9 has no radio, so OK stores 0 and writes it with two digits as 00.
    engine->iconGroup = 9;
    open();
    click(platform::IDOK);
    EXPECT_EQ(engine->iconGroup, 0);
    EXPECT_EQ(profile::getPrivateProfileString("icons", "icongroup", "", engine->iniPath), "00");
}

TEST_F(SetupHandlersTest, OkRunsTheVolumeTestOnlyWhenTheControlWasNotTestedInThisRun)
{
    engine->volumeEnabled = true;
    open();
    click(platform::IDOK);
    EXPECT_EQ(volumeTests, 0) << "already on: no test";

    // Reopened with the volume still on; turning the box off and on again in this run is what
    // makes OK run the test.
    dialog = {};
    open();
    click(kVolumeBox);
    click(kVolumeBox);
    click(platform::IDOK);
    EXPECT_EQ(volumeTests, 1) << "unchecked and checked again";
    EXPECT_FALSE(visibleDuringTest) << "the Setup dialog is hidden while the test runs";
    // The dialog is shown again once the test returns.
    EXPECT_TRUE(dialog.dialogVisible);
}

TEST_F(SetupHandlersTest, ATestCancelledAtFirstEnablingStillEnablesTheControl)
{
    open();
    click(kVolumeBox);
    // Replaces open()'s callback with one that leaves in the INI file what the test's first press
    // followed by Cancel would leave.
    setup->runVolumeTestDialog = [this] {
        ++volumeTests;
        // The test's first press, then Cancel.
        profile::writePrivateProfileString("noise", "volume", "0", engine->iniPath);
    };
    click(platform::IDOK);
    EXPECT_EQ(volumeTests, 1);
    // OK writes volume=1 after the test returns, so the 0 the test left is overwritten and the
    // control ends enabled.
    EXPECT_TRUE(engine->volumeEnabled);
    EXPECT_EQ(profile::getPrivateProfileString("noise", "volume", "", engine->iniPath), "1");

    dialog = {};
    // Reset to off so the box starts clear; open() installs the counting callback again.
    engine->volumeEnabled = false;
    open();
    click(kVolumeBox);
    // The test button runs the test directly, and click() does not toggle it.
    click(kTestVolumeButton);
    click(platform::IDOK);
    EXPECT_EQ(volumeTests, 2) << "tested by its button, so OK runs no second test";
}

TEST_F(SetupHandlersTest, ThePreviewAnimatesTheChosenGroup)
{
    engine->animatedIcons = true;
    open();
    // With animation on, setUp starts a single timer with period kPreviewIntervalMs.
    EXPECT_EQ(dialog.timers, (std::map<int, int> { { kPreviewTimer, kPreviewIntervalMs } }));
    std::vector<int> group0;
    // Frame ids are 120 plus ten per group plus the frame, as the expected lists show; group 0
    // steps through frames 1, 2, 3, 0, 1.
    for (int tick = 0; tick < 5; ++tick) {
        setup->onTimer(kPreviewTimer);
        group0.push_back(shownIcons()[0]);
    }
    EXPECT_EQ(group0, (std::vector<int> { 121, 122, 123, 120, 121 }));

    setup->onTimer(kPreviewTimer); // frame 2 of group 0
    // Choosing group 3 in the middle of the animation puts every group back on frame 0.
    click(103);
    EXPECT_EQ(shownIcons(), (std::vector<int> { 120, 130, 140, 150, 160, 170 }));
    std::vector<std::vector<int>> frames;
    for (int tick = 0; tick < 3; ++tick) {
        setup->onTimer(kPreviewTimer);
        frames.push_back(shownIcons());
    }
    // Only group 3 moves after that, as 151, 150, 151, while the others stay on frame 0.
    EXPECT_EQ(frames,
        (std::vector<std::vector<int>> { { 120, 130, 140, 151, 160, 170 },
            { 120, 130, 140, 150, 160, 170 }, { 120, 130, 140, 151, 160, 170 } }));

    // Destroying the dialog has to kill the timer.
    setup->onDestroy();
    EXPECT_TRUE(dialog.timers.empty());
}

TEST_F(SetupHandlersTest, AnimateOffPutsTheFirstFrameBack)
{
    engine->animatedIcons = true;
    open();
    // Two ticks take group 0 to frame 2.
    setup->onTimer(kPreviewTimer);
    setup->onTimer(kPreviewTimer);
    EXPECT_EQ(shownIcons()[0], 122);
    // Turning animation off shows frame 0 of every group, resets previewFrame and kills the timer;
    // turning it on again restarts the timer.
    click(kAnimateBox);
    EXPECT_EQ(shownIcons(), (std::vector<int> { 120, 130, 140, 150, 160, 170 }));
    EXPECT_EQ(setup->previewFrame, 0);
    EXPECT_TRUE(dialog.timers.empty());
    click(kAnimateBox);
    EXPECT_EQ(dialog.timers.count(kPreviewTimer), 1u);
}

TEST_F(SetupHandlersTest, CancelKeepsTheOptionsAndTheSoundEntriesWritten)
{
    engine->eventSounds = true;
    open();
    click(kOnTopBox);
    // With event sounds on, the button is enabled and starts the sound applet through the script.
    click(kSetEventSoundsButton);
    EXPECT_EQ(appletStarts, 1);
    click(platform::IDCANCEL);
    EXPECT_EQ(dialog.result, platform::IDCANCEL);
    // Cancel drops the on-top change and writes nothing to the engine's INI file, yet the WIN.INI
    // [sounds] entry naming the program directory's lazer.wav stays written.
    EXPECT_FALSE(engine->alwaysOnTop);
    EXPECT_EQ(fileText(engine->iniPath), "[information]\nversion=600\n");
    EXPECT_EQ(profile::getProfileString("sounds", "quibrelplay", ""),
        dir.path().string() + "/lazer.wav, Quibrel : Play");
}

} // namespace
