// Volume steps while held, and the Ctrl+click jump.
#include "app/VolumeStepButton.h"

#include "app/PlayerLayout.h"
#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"
#include "resources/ProgramConstants.h"

using namespace platform;

namespace {
}

VolumeStepButton::VolumeStepButton(PlayerWindow* owner, int id, const QRect& place, bool raise,
    int repeatInterval, const Rect& barRect)
    : HoldButton(owner, id, place, repeatInterval)
    , barRect(barRect)
    , raise(raise)
{
}

void VolumeStepButton::onLeftButtonDown(unsigned keys)
{
    // Exactly the left button with Ctrl: Shift or another mouse button makes a plain press.
    if (keys == (MK_LBUTTON | MK_CONTROL)) {
        DiscEngine& engine = *discEngine;
        engine.volumeLevel = raise ? kTopVolumeStep : 0;
        owner->invalidateClient(barRect.toQRect());
        engine.setVolume(static_cast<std::uint8_t>(engine.volumeLevel));
    }
    HoldButton::onLeftButtonDown(keys);
}

void VolumeStepButton::step()
{
    DiscEngine& engine = *discEngine;
    if (engine.volumeLevel == 0 && !raise)
        return;
    if (engine.volumeLevel >= kTopVolumeStep && raise) {
        engine.volumeLevel = kTopVolumeStep;
        return;
    }
    engine.volumeLevel = raise ? engine.volumeLevel + 1 : engine.volumeLevel - 1;
    // The segment that went on or off: segment t is lit while the level is at least t.
    const int t = raise ? engine.volumeLevel : engine.volumeLevel + 1;
    engine.setVolume(static_cast<std::uint8_t>(engine.volumeLevel));
    owner->invalidateClient(volumeBarSegment(barRect, t));
}
