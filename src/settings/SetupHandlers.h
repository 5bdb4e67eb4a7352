// The Setup dialog's handlers: the option check boxes, the six icon groups with their animated
// preview, "Set Event Sounds", the volume test, and OK writing every option at once. They act
// on the dialog through DialogControls; the dialog window is not here.
#pragma once

#include <cstdint>
#include <functional>

class DialogControls;
class DiscEngine;

// Control ids of the template SETUP.
constexpr int kFirstGroupRadio = 100; // groups 0..5 at 100..105
constexpr int kAnimateBox = 106;
constexpr int kOnTopBox = 107;
constexpr int kAutoPlayBox = 108;
constexpr int kAutoStopBox = 109;
constexpr int kEventSoundsBox = 110;
constexpr int kSetEventSoundsButton = 111;
constexpr int kVolumeBox = 112;
constexpr int kTestVolumeButton = 113;

constexpr int kIconGroups = 6;
constexpr int kPreviewTimer = 2;
constexpr int kPreviewIntervalMs = 1000;

// The icon static that shows frame of group.
constexpr int previewIconId(int group, int frame) { return 120 + 10 * group + frame; }

class SetupHandlers {
public:
    SetupHandlers(DialogControls& dialog, DiscEngine& engine);

    // Runs the volume test dialog modally over the Setup dialog; set by the dialog.
    std::function<void()> runVolumeTestDialog;

    void setUp();
    void onTimer(int timerId);
    // Controls 100..113, OK (1) and Cancel (2).
    void onCommand(int id);
    void runVolumeTest();
    void onDestroy();

    bool volumeTested;
    bool previewAnimated = false;
    std::uint8_t previewGroup = 0;
    std::uint8_t previewFrame = 0;
    std::uint8_t previewLastFrame = 0;

private:
    void animateChanged();
    void groupChosen(int group);
    void showFirstFrame();
    void ok();

    DialogControls& m_dialog;
    DiscEngine& m_engine;
};
