// The template VOLUME and the routing of its messages.
#include "settings/VolumeDialog.h"

#include "engine/DiscEngine.h"

using namespace platform;

namespace {
// In dialog units: a group shade framing the level bar, then OK (id 1, the default button) and
// Cancel (id 2) side by side below it.
constexpr ControlTemplate kVolumeControls[] {
    { kNoControlId, ControlKind::Shade, "", 3, 4, 105, 18, BSS_GROUP },
    { kLevelBar, ControlKind::ScrollBar, "", 6, 7, 98, 11, WS_TABSTOP },
    { 1, ControlKind::PushButton, "&Ok", 2, 25, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP },
    { 2, ControlKind::PushButton, "C&ancel", 57, 25, 50, 14, WS_TABSTOP },
};

constexpr DialogTemplate kVolume { "VOLUME", "Volume", DialogFont::Small, 0, 0, 111, 43,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, kVolumeControls };
}

// m_controls is declared before m_handlers, so it is built first and the handlers receive a
// finished object; the handlers also read the engine's current level here.
VolumeDialog::VolumeDialog(Window* owner)
    : Dialog(owner, kVolume)
    , m_handlers(m_controls, *discEngine)
{
}

void VolumeDialog::setupWindow() { m_handlers.setUp(); }

void VolumeDialog::onCommand(int id) { m_handlers.onCommand(id); }

void VolumeDialog::onScroll(int id, int code, int pos)
{
    // Only the level bar's notifications reach the handlers; any other scroll id is dropped.
    if (id == kLevelBar)
        m_handlers.onScroll(code, pos);
}
