// One of the two volume buttons: held, it lowers or raises the volume one step per tick after
// the hold delay and repaints the one bar segment that changed; Ctrl+click jumps to silence or
// to full volume. The click that follows the release is the window's own one-step command.
#pragma once

#include "app/HoldButton.h"
#include "platform/ui/Rect.h"

class VolumeStepButton : public HoldButton {
public:
    VolumeStepButton(PlayerWindow* owner, int id, const QRect& place, bool raise,
        int repeatInterval, const platform::Rect& barRect);

    platform::Rect barRect; // the volume bar, in the owner's client coordinates
    bool raise;

protected:
    void step() override;
    void onLeftButtonDown(unsigned keys) override;
};
