// The template VOLTEST and the routing of its commands.
#include "settings/VolumeTestDialog.h"

#include "engine/DiscEngine.h"

using namespace platform;

namespace {
// Two shaded groups: the help text with More under it, then the channel drop-down list with
// Proceed With Test and Cancel (id 2).
constexpr ControlTemplate kVolumeTestControls[] {
    { kNoControlId, ControlKind::Shade, "", 4, 4, 200, 64, 0x8000 | BSS_GROUP },
    { kVolumeTestText, ControlKind::Static, "", 6, 10, 195, 39, SS_LEFT },
    { kMoreButton, ControlKind::PushButton, "More ", 7, 52, 194, 12, WS_TABSTOP },
    { kNoControlId, ControlKind::Shade, "", 4, 71, 200, 49, 0x8000 | BSS_GROUP },
    { kNoControlId, ControlKind::Static, "Audio Chanel:", 6, 73, 46, 8, SS_LEFT },
    { kChannelList, ControlKind::ComboBox, "", 7, 85, 193, 45,
        CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP },
    { kProceedButton, ControlKind::PushButton, "Proceed With Test", 7, 101, 131, 14, WS_TABSTOP },
    { 2, ControlKind::PushButton, "Cancel", 143, 101, 56, 14, WS_TABSTOP },
};

// Without DS_CENTER, unlike VOLUME, the dialog opens at the fixed place 91,75.
constexpr DialogTemplate kVolumeTest { "VOLTEST", "Volume Control Test", DialogFont::Small, 91, 75,
    207, 123, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, kVolumeTestControls };
}

// As in the Volume dialog, m_controls is declared first so the handlers get it built; both dialogs
// act on the shared discEngine.
VolumeTestDialog::VolumeTestDialog(Window* owner)
    : Dialog(owner, kVolumeTest)
    , m_handlers(m_controls, *discEngine)
{
}

void VolumeTestDialog::setupWindow() { m_handlers.setUp(); }

// Every command goes to the handlers, which act on More, Proceed and Cancel and ignore the rest.
void VolumeTestDialog::onCommand(int id) { m_handlers.onCommand(id); }
