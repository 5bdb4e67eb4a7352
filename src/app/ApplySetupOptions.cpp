// The steps after a Setup opened from the menus.
#include "app/ApplySetupOptions.h"

#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"

void applySetupOptions(PlayerWindow& window)
{
    const DiscEngine& engine = *discEngine;
    window.refreshVolumeControls();
    window.loadIcons();
    window.setIcon(window.iconFrames[engine.iconFrame]);
    window.setTopMost(engine.alwaysOnTop);
    if (window.isMinimized())
        window.update();
}
