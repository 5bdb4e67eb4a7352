// The Volume dialog's handlers: one scroll bar over the 17 volume steps that sets the volume
// as the thumb moves, OK keeping it and Cancel putting back the step of the opening. They act
// on the dialog through DialogControls; the dialog window is not here.
#pragma once

#include <cstdint>

class DialogControls;
class DiscEngine;

// Control id of the template VOLUME.
constexpr int kLevelBar = 100;

class VolumeHandlers {
public:
    VolumeHandlers(DialogControls& dialog, DiscEngine& engine);

    void setUp();
    // A notification (SB_*) of the level bar; thumb is the dragged thumb's place for the thumb
    // codes.
    void onScroll(int code, int thumb);
    // OK (1) and Cancel (2, also Esc).
    void onCommand(int id);

    std::uint16_t savedLevel;

private:
    DialogControls& m_dialog;
    DiscEngine& m_engine;
};

// Where a notification puts the thumb, from position, on the bar of steps 0..16.
int levelBarPosition(int code, int position, int thumb);
