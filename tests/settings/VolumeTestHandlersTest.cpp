// The Volume Control Test dialog's handlers over a dialog double and fake outputs.
#include "FakeAuxOutput.h"
#include "FakeDialogControls.h"
#include "TempDir.h"

#include "engine/DiscEngine.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageBox.h"
#include "settings/VolumeTestHandlers.h"

#include <gtest/gtest.h>

namespace {

using audio::AUXCAPS_AUXIN;
using audio::AUXCAPS_CDAUDIO;

class VolumeTestHandlersTest : public testing::Test {
protected:
    // Only the INI path is set; audioChannel is left as the engine has it unless a case sets it.
    VolumeTestHandlersTest() { engine.iniPath = (dir.path() / "QBREL.INI").string(); }
    // Removes the fake outputs a test installed.
    ~VolumeTestHandlersTest() override { audio::installAuxOutputs({}); }

    std::string noise(const char* key) const
    {
        // (none) marks a missing key, so an absent entry can be told apart from an empty one.
        return profile::getPrivateProfileString("noise", key, "(none)", engine.iniPath);
    }

    TempDir dir;
    DiscEngine engine;
    FakeDialogControls dialog;
    // Declared after engine and dialog, which it is built on; tests that need another dialog make
    // their own handlers.
    VolumeTestHandlers handlers { dialog, engine };
};

TEST_F(VolumeTestHandlersTest, ListsTheOutputsWithTheCdInputOrTheSavedChannelSelected)
{
    // A savedChannel of -1 means none is saved, so the last output with CD technology is chosen; a
    // saved channel wins over it, and with no CD output nothing is selected.
    struct {
        const char* name;
        std::int16_t savedChannel;
        std::vector<std::pair<std::string, std::uint16_t>> outputs;
        int selected;
    } cases[] = {
        { "the CD input at index 1", -1, { { "Line", AUXCAPS_AUXIN }, { "CD", AUXCAPS_CDAUDIO } },
            1 },
        { "the saved channel 0 overrides it", 0,
            { { "Line", AUXCAPS_AUXIN }, { "CD", AUXCAPS_CDAUDIO } }, 0 },
        { "of two CD inputs the last", -1,
            { { "CD Audio", AUXCAPS_CDAUDIO }, { "Aux", AUXCAPS_AUXIN },
                { "CD", AUXCAPS_CDAUDIO } },
            2 },
        { "no CD input selects nothing", -1, { { "Line", AUXCAPS_AUXIN } }, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh double for each case, since the items from the previous case would otherwise add
        // up.
        FakeDialogControls fresh;
        engine.audioChannel = c.savedChannel;
        installFakeAuxOutputs(c.outputs);
        VolumeTestHandlers test(fresh, engine);
        test.setUp();
        ASSERT_EQ(fresh.items[kChannelList].size(), c.outputs.size());
        // Each list item is 0, the index and the output's name, as in 00 Line.
        for (std::size_t i = 0; i < c.outputs.size(); ++i)
            EXPECT_EQ(
                fresh.items[kChannelList][i], "0" + std::to_string(i) + " " + c.outputs[i].first);
        EXPECT_EQ(fresh.selectedItem(kChannelList), c.selected);
        // The text starts on the first help page.
        EXPECT_EQ(fresh.texts[kVolumeTestText], kVolumeTestPages[0]);
    }
}

TEST_F(VolumeTestHandlersTest, MoreCyclesThroughTheFivePages)
{
    installFakeAuxOutputs({ { "CD", AUXCAPS_CDAUDIO } });
    handlers.setUp();
    // helpPage counts from 1 and wraps from 5 back to 1; the text shown is kVolumeTestPages[page -
    // 1].
    for (int page : { 2, 3, 4, 5, 1, 2 }) {
        handlers.onCommand(kMoreButton);
        EXPECT_EQ(handlers.helpPage, page);
        EXPECT_EQ(dialog.texts[kVolumeTestText], kVolumeTestPages[page - 1]);
    }
}

TEST_F(VolumeTestHandlersTest, ThePagesKeepTheirWordingBlanksAndLineBreak)
{
    // These compare exact bytes, including leading blanks, the trailing blank and the CR LF, so
    // any rewording of the pages fails here.
    const std::string page2 = kVolumeTestPages[1], page4 = kVolumeTestPages[3];
    EXPECT_EQ(page2.substr(0, 3), "  T");
    EXPECT_NE(page2.find("labelled \"Audio Channels\". If"), std::string::npos);
    EXPECT_NE(page4.find("If an error occurrs, you"), std::string::npos);
    EXPECT_EQ(page4.substr(page4.size() - 17), "<<continued...>> ");
    EXPECT_EQ(std::string(kVolumeTestPages[4]),
        "will not work with your particular sound card.\r\n   If you receive the message that "
        "everything's ok, just click the OK button and you're set!");
}

TEST_F(VolumeTestHandlersTest, FirstPressTestsTheSelectionWithoutChangingIt)
{
    auto outputs = installFakeAuxOutputs({ { "Line", AUXCAPS_AUXIN }, { "CD", AUXCAPS_CDAUDIO } });
    // volume=1 is written beforehand to show that the first press overwrites it.
    profile::writePrivateProfileString("noise", "volume", "1", engine.iniPath);
    handlers.setUp();
    handlers.onCommand(kProceedButton);
    // The first press writes volume=0 before testing, so a Cancel afterwards leaves the control
    // off.
    EXPECT_EQ(noise("volume"), "0");
    // It reads the selected CD output once and writes back the level it read, so the level stays
    // at the fake's 0x80008000 and the unselected Line output is never touched.
    EXPECT_EQ(outputs[1]->reads, 1);
    EXPECT_EQ(outputs[1]->writes, 1);
    EXPECT_EQ(outputs[1]->level, 0x8000'8000u);
    EXPECT_EQ(outputs[0]->reads + outputs[0]->writes, 0);
    EXPECT_TRUE(handlers.testDone);
    // After the test, More is disabled and the proceed button turns into OK.
    EXPECT_FALSE(dialog.enabled(kMoreButton));
    EXPECT_EQ(dialog.texts[kProceedButton], "OK");
    EXPECT_EQ(dialog.texts[kVolumeTestText],
        "GetVolume result: 00  SetVolume result: 00\r\n\r\nTesting returned no errors. The volume "
        "control will function properly on this machine.");
    // result holds no value until endDialog is called.
    EXPECT_FALSE(dialog.result) << "the dialog stays open";
}

TEST_F(VolumeTestHandlersTest, NoSelectionTestsDeviceMinusOneAndShowsItsCodes)
{
    installFakeAuxOutputs({ { "Line", AUXCAPS_AUXIN } });
    handlers.setUp();
    // With no item selected, device -1 is tested, both calls report 02, and the text names the INI
    // line to remove.
    handlers.onCommand(kProceedButton);
    EXPECT_EQ(dialog.texts[kVolumeTestText],
        "GetVolume result: 02  SetVolume result: 02\r\n\r\nTesting returned a non-zero error "
        "value. If you experience problems, you may need to disable the Volume Control by "
        "removing the VOLUME=1 line from the QBREL.INI file.");
    // The second press confirms: it stores -1 and writes it with the same 0 prefix, giving 0-1.
    handlers.onCommand(kProceedButton);
    EXPECT_EQ(engine.audioChannel, -1);
    EXPECT_EQ(noise("volume"), "1");
    EXPECT_EQ(noise("audiochannel"), "0-1");
}

TEST_F(VolumeTestHandlersTest, ConfirmingStoresTheChannelNowSelected)
{
    installFakeAuxOutputs({ { "Line", AUXCAPS_AUXIN }, { "CD", AUXCAPS_CDAUDIO } });
    handlers.setUp();
    handlers.onCommand(kProceedButton);
    // A selection changed after the test counts: the second press stores what the list selects
    // then, not what was tested.
    dialog.selectItem(kChannelList, 0);
    handlers.onCommand(kProceedButton);
    EXPECT_EQ(engine.audioChannel, 0);
    EXPECT_FALSE(engine.volumeEnabled) << "only the Setup dialog's OK switches it";
    EXPECT_EQ(noise("volume"), "1");
    EXPECT_EQ(noise("audiochannel"), "00");
    EXPECT_EQ(dialog.result, platform::IDOK);
}

TEST_F(VolumeTestHandlersTest, CancelAfterTheFirstPressLeavesVolumeOff)
{
    installFakeAuxOutputs({ { "CD", AUXCAPS_CDAUDIO } });
    handlers.setUp();
    handlers.onCommand(kProceedButton);
    // Cancel writes nothing more, so volume keeps the 0 from the first press and no channel is
    // stored.
    handlers.onCommand(platform::IDCANCEL);
    EXPECT_EQ(dialog.result, platform::IDCANCEL);
    EXPECT_EQ(noise("volume"), "0");
    EXPECT_EQ(noise("audiochannel"), "(none)");
    EXPECT_EQ(engine.audioChannel, -1);
}

TEST_F(VolumeTestHandlersTest, WithoutOutputsOnlyCancelIsLeft)
{
    // With every output removed, setUp disables the list and both buttons, leaving only Cancel.
    audio::removeAuxOutputs();
    handlers.setUp();
    EXPECT_EQ(dialog.texts[kVolumeTestText],
        "No auxilliary audio outputs were found. Volume control can not be initialized.");
    for (int id : { kChannelList, kProceedButton, kMoreButton })
        EXPECT_FALSE(dialog.enabled(id)) << id;
    EXPECT_TRUE(dialog.enabled(platform::IDCANCEL));
}

} // namespace
