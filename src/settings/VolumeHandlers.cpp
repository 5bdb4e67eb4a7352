// The Volume dialog: the thumb moves first, then the volume follows it.
#include "settings/VolumeHandlers.h"

#include "engine/DiscEngine.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Notifications.h"
#include "resources/ProgramConstants.h"
#include "settings/DialogControls.h"

#include <algorithm>

using namespace platform;

namespace {
constexpr int kLowestStep = 0;
constexpr int kLineSteps = 1;
constexpr int kPageSteps = 2;
}

// A line moves one step and a page two; the thumb codes take the dragged place, and unknown codes
// keep the position; the result is always clamped into 0..kTopVolumeStep. Example: at step 1,
// SB_PAGELEFT gives -1, which clamps to 0.
int levelBarPosition(int code, int position, int thumb)
{
    switch (code) {
    case SB_LINELEFT:
        position -= kLineSteps;
        break;
    case SB_LINERIGHT:
        position += kLineSteps;
        break;
    case SB_PAGELEFT:
        position -= kPageSteps;
        break;
    case SB_PAGERIGHT:
        position += kPageSteps;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        position = thumb;
        break;
    case SB_TOP:
        position = kLowestStep;
        break;
    case SB_BOTTOM:
        position = kTopVolumeStep;
        break;
    }
    return std::clamp(position, kLowestStep, kTopVolumeStep);
}

// savedLevel holds the engine's level as the dialog opens, for Cancel to put back.
VolumeHandlers::VolumeHandlers(DialogControls& dialog, DiscEngine& engine)
    : savedLevel(engine.volumeLevel)
    , m_dialog(dialog)
    , m_engine(engine)
{
}

void VolumeHandlers::setUp()
{
    m_dialog.setScrollRange(kLevelBar, kLowestStep, kTopVolumeStep);
    m_dialog.setScrollPosition(kLevelBar, savedLevel);
}

void VolumeHandlers::onScroll(int code, int thumb)
{
    // Starts from the bar's current position, not from the engine's level.
    const int position = levelBarPosition(code, m_dialog.scrollPosition(kLevelBar), thumb);
    m_dialog.setScrollPosition(kLevelBar, position);
    // The clamp keeps position within 0..kTopVolumeStep before the narrowing cast.
    m_engine.setVolume(static_cast<std::uint8_t>(position));
}

void VolumeHandlers::onCommand(int id)
{
    // Cancel restores the opening level, undoing every step set while dragging; OK keeps the last
    // level set.
    if (id == platform::IDCANCEL)
        m_engine.setVolume(static_cast<std::uint8_t>(savedLevel));
    if (id == platform::IDOK || id == platform::IDCANCEL)
        m_dialog.endDialog(id);
}
