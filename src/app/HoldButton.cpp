// The repeat timer of a held button.
#include "app/HoldButton.h"

#include "app/PlayerWindow.h"
#include "resources/Resources.h"

using namespace platform;

// A button whose repeat timer counts how long it is held down, and calls step once that time
// passes the hold delay.
HoldButton::HoldButton(PlayerWindow* owner, int id, const QRect& place, int repeatInterval)
    : BitmapButton(owner, id, place, resourceBitmap)
    , repeatInterval(repeatInterval)
    , owner(owner)
{
}

void HoldButton::onLeftButtonDown(unsigned)
{
    // The timer starts before the default press handling.
    Timers::current().set(this, kRepeatTimer, repeatInterval);
    defaultLeftButtonDown();
}

void HoldButton::onLeftButtonUp(unsigned)
{
    Timers::current().kill(this, kRepeatTimer);
    defaultLeftButtonUp();
    // Reset so that the next press waits out the delay again.
    heldTime = 0;
}

void HoldButton::onTimer(int timerId)
{
    if (timerId != kRepeatTimer)
        return;
    heldTime += repeatInterval;
    // With the 55 ms interval, heldTime goes 55, 110, 165, 220; only the fourth tick passes 3 × 55
    // = 165, so the first step comes about 220 ms after the press and then once per tick.
    if (heldTime > kHoldDelayTicks * repeatInterval)
        step();
}
