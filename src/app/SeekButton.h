// One of the two seek buttons: held, it moves a seek position two seconds per tick through the
// current track and shows it in the main window's time readout, with the disc paused and the
// polling timer stopped; at the release the disc is sought there and plays on if it was
// playing. It keeps its normal face while held and sends no click. The press holds the mouse,
// so a release anywhere ends the seek and starts the polling timer again.
#pragma once

#include "app/HoldButton.h"

class SeekButton : public HoldButton {
public:
    SeekButton(PlayerWindow* owner, int id, const QRect& place, bool forward, int repeatInterval);

    void onTimer(int timerId) override;

    std::uint8_t lengthSeconds = 0;
    std::uint8_t lengthMinutes = 0;
    std::uint8_t seekSecondsOfMinute = 0; // seekSeconds split into minutes and seconds
    std::uint8_t seekMinutes = 0;
    std::int32_t seekSeconds = 0; // from the start of the current track
    std::int32_t trackSeconds = 0; // the current track's length
    bool forward;

protected:
    void onLeftButtonDown(unsigned keys) override;
    void onLeftButtonUp(unsigned keys) override;

private:
    void seekTick();
    void splitSeekSeconds();
};
