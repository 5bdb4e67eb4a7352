// The Setup, Volume test and Volume dialogs as built from their templates, run through the
// dialog script: the first start, what the templates show, and the handlers reached through
// the real controls.
#include "FakeAuxOutput.h"
#include "PlayerFixture.h"

#include "platform/profile/Profile.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Help.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/ScrollBar.h"
#include "settings/SetupDialog.h"
#include "settings/SetupHandlers.h"
#include "settings/VolumeDialog.h"
#include "settings/VolumeTestDialog.h"
#include "settings/VolumeTestHandlers.h"

#include <QApplication>
#include <algorithm>
#include <filesystem>

using platform::Dialog;

namespace {

// Every dialog runs through the dialog script, which records its caption. CD Index, or any dialog
// while no answer is set, is cancelled, so start() can finish unattended.
class SettingsDialogs : public PlayerFixture {
protected:
    // Every dialog that opens is answered by answer, and its caption kept; the CD Index dialog
    // that opens at set-up for the unknown test disc is cancelled.
    SettingsDialogs()
    {
        platform::setDialogScript([this](Dialog& dialog) {
            captions.push_back(dialog.caption().toStdString());
            if (dialog.caption() == "CD Index" || !answer)
                return platform::IDCANCEL;
            return answer(dialog);
        });
    }
    ~SettingsDialogs() override
    {
        platform::setDialogScript({});
        // Clearing both the script and the installed outputs keeps fakes from one test out of the
        // next.
        audio::installAuxOutputs({});
    }
    // Clearing captions here makes them list only the dialogs opened after this point.
    void script(std::function<int(Dialog&)> answerBy)
    {
        answer = std::move(answerBy);
        captions.clear();
    }
    // "(none)" is the marker for a key absent from the engine's own ini file.
    std::string setting(const char* section, const char* key) const
    {
        return profile::getPrivateProfileString(section, key, "(none)", discEngine->iniPath);
    }

    std::function<int(Dialog&)> answer;
    std::vector<std::string> captions;
};

// With QBREL.INI removed, start() counts as a first start and opens Setup first. The version key
// already reads 600 while Setup is open. OK then writes all seven options, with the icon group as
// the two digits "00".
TEST_F(SettingsDialogs, TheFirstStartOpensSetupAndOkWritesEveryOption)
{
    std::filesystem::remove(dir.path() / "QBREL.INI");
    std::string versionAtOpen;
    script([&](Dialog& dialog) {
        versionAtOpen = setting("information", "version");
        dialog.clickItem(platform::IDOK);
        return 0;
    });
    start();
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions[0], "Quibrel Setup");
    EXPECT_EQ(versionAtOpen, "600");
    const std::pair<const char*, const char*> written[] = { { "icons", "animated" },
        { "icons", "icongroup" }, { "player", "ontop" }, { "player", "autostart" },
        { "player", "autostop" }, { "noise", "eventsounds" }, { "noise", "volume" } };
    for (const auto& [section, key] : written)
        EXPECT_NE(setting(section, key), "(none)") << key;
    EXPECT_EQ(setting("icons", "icongroup"), "00");
}

// The fixture's default ini is already at the current version, so starting must not open Setup.
TEST_F(SettingsDialogs, AStartWithTheCurrentVersionOpensNoSetup)
{
    script([](Dialog&) { return platform::IDCANCEL; });
    start();
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Quibrel Setup"), 0);
}

// Group 0 has four preview frames and every other group has two, and only frame 0 is visible. Set
// Event Sounds stays disabled until the event sounds box is checked. After OK, clicking item 103
// has left the icon group at 3.
TEST_F(SettingsDialogs, SetupShowsFrameZeroOfEachGroupAndButtonsFollowTheirBoxes)
{
    start();
    script([&](Dialog& dialog) {
        for (int group = 0; group < kIconGroups; ++group)
            for (int frame = 0; frame < 4; ++frame) {
                QWidget* icon = dialog.control(previewIconId(group, frame));
                // Frames 0 to 3 exist for group 0 and frames 0 to 1 for the rest.
                const bool exists = frame <= (group == 0 ? 3 : 1);
                EXPECT_EQ(icon != nullptr, exists) << group << "," << frame;
                if (icon) {
                    EXPECT_EQ(icon->isVisibleTo(&dialog), frame == 0) << group << "," << frame;
                }
            }
        EXPECT_FALSE(dialog.control(kSetEventSoundsButton)->isEnabled());
        dialog.clickItem(kEventSoundsBox);
        EXPECT_TRUE(dialog.control(kSetEventSoundsButton)->isEnabled());
        dialog.clickItem(103);
        dialog.clickItem(platform::IDOK);
        return 0;
    });
    SetupDialog(window.get()).execute();
    EXPECT_EQ(engine->iconGroup, 3);
    EXPECT_TRUE(engine->eventSounds);
}

TEST_F(SettingsDialogs, HelpOpensTheSetupTopic)
{
    // The help file has to sit in the program directory for the Help button to find it.
    std::filesystem::copy_file(QUIBREL_HELP_SOURCE, dir.path() / "quibrel.hlp");
    start();
    script([&](Dialog& dialog) {
        // Item 998 is the Help button. The viewer must open at topic 6 and still be visible after
        // the dialog has closed.
        dialog.clickItem(998);
        dialog.clickItem(platform::IDCANCEL);
        return 0;
    });
    SetupDialog(window.get()).execute();
    platform::HelpViewer* viewer = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* open = dynamic_cast<platform::HelpViewer*>(widget); open && open->isVisible())
            viewer = open;
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->currentTopic(), 6u);
    // HELP_QUIT closes the viewer so it does not outlive the test.
    platform::winHelp(platform::kNoWindow, "quibrel.hlp", platform::HELP_QUIT, 0);
}

// Checking the volume box and pressing OK first opens the Volume Control Test. Running it with
// Proceed and then cancelling still leaves volume enabled and saved as "1".
TEST_F(SettingsDialogs, OkOnANewlyEnabledVolumeControlRunsTheTestFirst)
{
    installFakeAuxOutputs({ { "CD", audio::AUXCAPS_CDAUDIO } });
    start();
    script([&](Dialog& dialog) {
        if (dialog.caption() == "Quibrel Setup") {
            dialog.clickItem(kVolumeBox);
            dialog.clickItem(platform::IDOK);
        } else {
            dialog.clickItem(kProceedButton);
            dialog.clickItem(platform::IDCANCEL);
        }
        return 0;
    });
    SetupDialog(window.get()).execute();
    EXPECT_EQ(captions, (std::vector<std::string> { "Quibrel Setup", "Volume Control Test" }));
    EXPECT_TRUE(engine->volumeEnabled);
    EXPECT_EQ(setting("noise", "volume"), "1");
}

// With two outputs the list shows each as a two-digit index and a name, and preselects index 1,
// the CD output. More turns the text to page 2. Proceed runs the test, reports the Get and Set
// results, relabels itself OK and disables More. The second click closes with IDOK and saves
// channel "01".
TEST_F(SettingsDialogs, TheVolumeTestThroughItsControls)
{
    installFakeAuxOutputs({ { "Line", audio::AUXCAPS_AUXIN }, { "CD", audio::AUXCAPS_CDAUDIO } });
    start();
    script([&](Dialog& dialog) {
        platform::ItemList* list = dialog.comboBox(kChannelList);
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->text(0), "00 Line");
        EXPECT_EQ(list->curSel(), 1);
        EXPECT_EQ(dialog.itemText(kVolumeTestText), kVolumeTestPages[0]);
        dialog.clickItem(kMoreButton);
        EXPECT_EQ(dialog.itemText(kVolumeTestText), kVolumeTestPages[1]);
        dialog.clickItem(kProceedButton);
        EXPECT_TRUE(
            dialog.itemText(kVolumeTestText)
                .startsWith(
                    "GetVolume result: 00  SetVolume result: 00\n\nTesting returned no errors."));
        EXPECT_EQ(dialog.itemText(kProceedButton), "OK");
        EXPECT_FALSE(dialog.control(kMoreButton)->isEnabled());
        dialog.clickItem(kProceedButton);
        return 0;
    });
    EXPECT_EQ(VolumeTestDialog(window.get()).execute(), platform::IDOK);
    EXPECT_EQ(engine->audioChannel, 1);
    EXPECT_EQ(setting("noise", "audiochannel"), "01");
}

// Without any output, every control except Cancel is disabled, so Cancel is the only way out.
TEST_F(SettingsDialogs, WithoutOutputsTheVolumeTestCanOnlyCancel)
{
    audio::removeAuxOutputs();
    start();
    script([&](Dialog& dialog) {
        for (int id : { kChannelList, kProceedButton, kMoreButton })
            EXPECT_FALSE(dialog.control(id)->isEnabled()) << id;
        EXPECT_TRUE(dialog.control(platform::IDCANCEL)->isEnabled());
        dialog.clickItem(platform::IDCANCEL);
        return 0;
    });
    EXPECT_EQ(VolumeTestDialog(window.get()).execute(), platform::IDCANCEL);
}

// A page step moves the bar from 15 to 16, and the change reaches the engine and the device at
// once. Each 16-bit half of the level holds one channel, 0xF000 at 15 and 0xFFFF at 16. Cancel
// must put back both the level 15 and 0xF000'F000.
TEST_F(SettingsDialogs, TheVolumeBarSetsTheVolumeAndCancelPutsItBack)
{
    auto outputs = installFakeAuxOutputs({ { "CD", audio::AUXCAPS_CDAUDIO } });
    start();
    engine->audioChannel = 0;
    engine->setVolume(15);
    script([&](Dialog& dialog) {
        platform::ScrollBar* bar = dialog.scrollBar(kLevelBar);
        EXPECT_EQ(bar->pos(), 15);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(bar->pos(), 16);
        EXPECT_EQ(engine->volumeLevel, 16);
        EXPECT_EQ(outputs[0]->level, 0xFFFF'FFFFu);
        dialog.clickItem(platform::IDCANCEL);
        return 0;
    });
    EXPECT_EQ(VolumeDialog(window.get()).execute(), platform::IDCANCEL);
    EXPECT_EQ(engine->volumeLevel, 15);
    EXPECT_EQ(outputs[0]->level, 0xF000'F000u);
}

} // namespace
