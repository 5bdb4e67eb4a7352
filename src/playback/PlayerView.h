// What the transport and play-order commands need of the main window, and all they reach of
// it: the window as the platform sees it (its handle, timers and controls, the owner of their
// dialogs) and the player's display operations. The main window implements it, so that these
// commands never see the window's own type.
#pragma once

#include <QRect>

namespace platform {
class Window;
}

class PlayerView {
public:
    virtual platform::Window& platformWindow() = 0;

    // The Pause button in the Play button's place, or the other way round.
    virtual void showPauseButton() = 0;
    virtual void showPlayButton() = 0;
    // The buttons and menu entries that need a disc, enabled; or disabled, the titles cleared
    // and the state NoDisc.
    virtual void enableDiscControls() = 0;
    virtual void enterNoDiscState() = 0;
    // Shows the time (full: every readout) as the engine and the device have them now.
    virtual void refreshReadouts(bool full) = 0;
    // The part of the volume bar that segment k (1..kTopVolumeStep) lights.
    virtual QRect volumeSegment(int k) const = 0;
    // Lets the user name the disc in the drive.
    virtual void runCdIndexDialog() = 0;

protected:
    ~PlayerView() = default;
};
