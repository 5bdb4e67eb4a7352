// The template SETUP and the routing of its messages to the handlers.
#include "settings/SetupDialog.h"

#include "engine/DiscEngine.h"
#include "platform/ui/Help.h"
#include "resources/ProgramConstants.h"
#include "settings/VolumeTestDialog.h"

using namespace platform;

namespace {
// Help is handled by the dialog itself and never reaches SetupHandlers. It has the same number as
// the main window's help command.
constexpr int kHelpButton = 998;

// Ids 100..113 match the constants in SetupHandlers.h. WS_GROUP on radio 100 and box 106 bounds
// the radio group, so arrow keys move among the six radios only. Icon ids follow previewIconId,
// 120 + 10 * group + frame, so 151 is group 3, frame 1. The trailing true marks the frames that
// start hidden.
constexpr ControlTemplate kSetupControls[] {
    { 100, ControlKind::RadioButton, "1", 8, 35, 14, 10, WS_GROUP | WS_TABSTOP },
    { 101, ControlKind::RadioButton, "2", 44, 35, 13, 10, 0 },
    { 102, ControlKind::RadioButton, "3", 9, 65, 13, 10, 0 },
    { 103, ControlKind::RadioButton, "4", 44, 65, 13, 10, 0 },
    { 104, ControlKind::RadioButton, "5", 7, 95, 16, 10, 0 },
    { 105, ControlKind::RadioButton, "6", 42, 95, 17, 10, 0 },
    { 106, ControlKind::CheckBox, "Animate Icons", 6, 108, 57, 10, WS_GROUP | WS_TABSTOP },
    { 107, ControlKind::CheckBox, "Always On Top", 71, 18, 60, 10, WS_TABSTOP },
    { 108, ControlKind::CheckBox, "Auto-Play At Startup", 71, 29, 75, 10, WS_TABSTOP },
    { 109, ControlKind::CheckBox, "Auto-Stop On Exit", 71, 40, 74, 10, WS_TABSTOP },
    { 110, ControlKind::CheckBox, "Enable Event Sounds", 71, 72, 81, 9, WS_TABSTOP },
    { 111, ControlKind::PushButton, "Set Event Sounds", 71, 83, 89, 10, WS_TABSTOP },
    { 112, ControlKind::CheckBox, "Enable Volume Control", 71, 96, 85, 10, WS_TABSTOP },
    { 113, ControlKind::PushButton, "Test Volume Control", 71, 107, 89, 10, WS_TABSTOP },
    { 1, ControlKind::BitmapButton, "", 167, 2, 32, 20, WS_TABSTOP },
    { 2, ControlKind::BitmapButton, "", 167, 26, 32, 20, WS_TABSTOP },
    { kHelpButton, ControlKind::BitmapButton, "", 167, 100, 32, 20, WS_TABSTOP },
    { kNoControlId, ControlKind::Static, "Available Icons:", 7, 6, 54, 8, SS_LEFT },
    { kNoControlId, ControlKind::Static, "Player Options...", 75, 6, 56, 8, SS_CENTER },
    { kNoControlId, ControlKind::Static, "Sound && Volume Options...", 72, 61, 88, 8, SS_CENTER },
    { kNoControlId, ControlKind::Shade, "", 3, 3, 62, 118, BSS_GROUP },
    { kNoControlId, ControlKind::Shade, "", 68, 3, 96, 51, 0x8000 | BSS_GROUP },
    { kNoControlId, ControlKind::Shade, "", 68, 57, 96, 64, 0x8000 | BSS_GROUP },
    // The preview: frame 0 of each group shows; the other frames wait hidden in its place.
    { 120, ControlKind::Icon, "disc1", 7, 17, 16, 16, 0 },
    { 121, ControlKind::Icon, "disc2", 7, 17, 16, 16, 0, true },
    { 122, ControlKind::Icon, "disc3", 7, 17, 16, 16, 0, true },
    { 123, ControlKind::Icon, "disc4", 7, 17, 16, 16, 0, true },
    { 130, ControlKind::Icon, "cd_rom2", 42, 17, 16, 16, 0 },
    { 131, ControlKind::Icon, "cd_rom1", 42, 17, 16, 16, 0, true },
    { 140, ControlKind::Icon, "speaker2", 7, 47, 16, 16, 0 },
    { 141, ControlKind::Icon, "speaker1", 7, 47, 16, 16, 0, true },
    { 150, ControlKind::Icon, "speaker4", 42, 47, 16, 16, 0 },
    { 151, ControlKind::Icon, "speaker3", 42, 47, 16, 16, 0, true },
    { 160, ControlKind::Icon, "line1", 7, 77, 16, 16, 0 },
    { 161, ControlKind::Icon, "line2", 7, 77, 16, 16, 0, true },
    { 170, ControlKind::Icon, "bopra1", 42, 77, 16, 16, 0 },
    { 171, ControlKind::Icon, "bopra2", 42, 77, 16, 16, 0, true },
};

// A modal popup at 51,50, 202 x 123 dialog units.
constexpr DialogTemplate kSetup { "SETUP", "Quibrel Setup", DialogFont::System, 51, 50, 202, 123,
    WS_POPUP | WS_CAPTION | DS_MODALFRAME, kSetupControls };
}

// m_controls is declared before m_handlers, so it is built first and the handlers receive a
// working reference. The lambda needs this, so it is set in the body.
SetupDialog::SetupDialog(Window* owner)
    : Dialog(owner, kSetup)
    , m_handlers(m_controls, *discEngine)
{
    // The test dialog is owned by this dialog and runs modally within the call. SetupHandlers
    // hides and reshows this dialog around it.
    m_handlers.runVolumeTestDialog = [this] {
        VolumeTestDialog test(this);
        test.execute();
    };
}

// The controls exist only once the window does, so the handlers fill them from the engine here and
// may start the preview timer.
void SetupDialog::setupWindow() { m_handlers.setUp(); }

void SetupDialog::onCommand(int id)
{
    // Opens topic kSetupHelp of the help file. Every other id, OK and Cancel included, goes to the
    // handlers.
    if (id == kHelpButton)
        winHelp(handle(), kHelpFile, HELP_CONTEXT, kSetupHelp);
    else
        m_handlers.onCommand(id);
}

// Timer ticks go straight to the handlers; they ignore any timer but the preview's.
void SetupDialog::onTimer(int timerId) { m_handlers.onTimer(timerId); }

// This body runs before the members and the Dialog base are destroyed, so the preview timer is
// killed while the controls still exist.
SetupDialog::~SetupDialog() { m_handlers.onDestroy(); }
