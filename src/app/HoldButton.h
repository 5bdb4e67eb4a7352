// A bitmap button of the main window that keeps acting while the left mouse button holds it
// down: its repeat timer (timer 1 of the button) counts the time held and, after three ticks,
// calls step once per tick. The types built on it say what a step is; on its own it does
// nothing more than a push button.
#pragma once

#include "platform/ui/BitmapButton.h"
#include "platform/ui/Timers.h"

#include <cstdint>

class PlayerWindow;

constexpr int kRepeatTimer = 1;
constexpr int kSeekTimer = 2;
constexpr int kHoldRepeatIntervalMs = 55;
// Ticks that only count before the first step: a short click makes no step of its own.
constexpr int kHoldDelayTicks = 3;

class HoldButton : public platform::BitmapButton, public platform::TimerHost {
public:
    HoldButton(PlayerWindow* owner, int id, const QRect& place, int repeatInterval);

    void onTimer(int timerId) override;

    std::int32_t repeatInterval; // milliseconds
    std::int32_t heldTime = 0; // milliseconds since the press; 0 while not held
    PlayerWindow* owner; // whose volume bar and readouts the button updates

protected:
    virtual void step() { }
    void onLeftButtonDown(unsigned keys) override;
    void onLeftButtonUp(unsigned keys) override;
};
