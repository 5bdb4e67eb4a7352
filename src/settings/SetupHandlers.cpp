// The Setup dialog: set-up from the engine, the preview animation, and OK's writes.
#include "settings/SetupHandlers.h"

#include "engine/DiscEngine.h"
#include "engine/SettingsFile.h"
#include "platform/ui/MessageBox.h"
#include "settings/DialogControls.h"
#include "settings/SetEventSounds.h"

namespace {
// Group 0 turns through four frames, the others alternate between two.
std::uint8_t lastFrameOf(int group) { return group == 0 ? 3 : 1; }
}

// volumeTested starts from the engine's volume flag. When volume control is already on, OK does
// not force another test.
SetupHandlers::SetupHandlers(DialogControls& dialog, DiscEngine& engine)
    : volumeTested(engine.volumeEnabled)
    , m_dialog(dialog)
    , m_engine(engine)
{
}

void SetupHandlers::setUp()
{
    m_dialog.setChecked(kAnimateBox, m_engine.animatedIcons);
    m_dialog.setChecked(kOnTopBox, m_engine.alwaysOnTop);
    m_dialog.setChecked(kAutoPlayBox, m_engine.autoStart);
    m_dialog.setChecked(kAutoStopBox, m_engine.autoStop);
    m_dialog.setChecked(kEventSoundsBox, m_engine.eventSounds);
    m_dialog.setChecked(kVolumeBox, m_engine.volumeEnabled);
    // Each of the two buttons is enabled only while its own option is on.
    m_dialog.enableControl(kSetEventSoundsButton, m_engine.eventSounds);
    m_dialog.enableControl(kTestVolumeButton, m_engine.volumeEnabled);
    // Exactly one radio is checked when iconGroup is 0..5.
    for (int group = 0; group < kIconGroups; ++group)
        m_dialog.setChecked(kFirstGroupRadio + group, group == m_engine.iconGroup);
    // A group beyond the six, from a hand-edited file, checks no button and previews group 0.
    previewGroup = m_engine.iconGroup < kIconGroups ? m_engine.iconGroup : 0;
    previewAnimated = m_engine.animatedIcons;
    // 3 for group 0, 1 for every other group.
    previewLastFrame = lastFrameOf(previewGroup);
    // The timer runs only with animation on. previewFrame is still 0 from construction, matching
    // the frames the template shows.
    if (previewAnimated)
        m_dialog.setTimer(kPreviewTimer, kPreviewIntervalMs);
}

void SetupHandlers::onTimer(int timerId)
{
    if (timerId != kPreviewTimer)
        return;
    const std::uint8_t old = previewFrame;
    // Cycles 0,1,2,3,0 for group 0 and 0,1,0 for the others.
    previewFrame = previewFrame < previewLastFrame ? previewFrame + 1 : 0;
    // Shown before the old one goes, so the preview never blinks empty.
    m_dialog.showControl(previewIconId(previewGroup, previewFrame), true);
    m_dialog.showControl(previewIconId(previewGroup, old), false);
}

// The radio range is tested before the switch. Ids that are neither a radio nor a case are
// ignored.
void SetupHandlers::onCommand(int id)
{
    if (id >= kFirstGroupRadio && id < kFirstGroupRadio + kIconGroups) {
        groupChosen(id - kFirstGroupRadio);
        return;
    }
    switch (id) {
    case kAnimateBox:
        animateChanged();
        break;
    case kEventSoundsBox:
        // Follows the box's new state, not the engine; the engine changes only on OK.
        m_dialog.enableControl(kSetEventSoundsButton, m_dialog.isChecked(kEventSoundsBox));
        break;
    case kSetEventSoundsButton:
        setEventSounds(m_dialog.windowHandle());
        break;
    case kVolumeBox:
        m_dialog.enableControl(kTestVolumeButton, m_dialog.isChecked(kVolumeBox));
        // Unticking clears volumeTested, so ticking the box again and pressing OK forces a fresh
        // test.
        if (!m_dialog.isChecked(kVolumeBox))
            volumeTested = false;
        break;
    case kTestVolumeButton:
        runVolumeTest();
        break;
    case platform::IDOK:
        ok();
        break;
    case platform::IDCANCEL:
        m_dialog.endDialog(platform::IDCANCEL);
        break;
    }
}

// Hides the current frame, then shows frame 0. When the current frame is already 0, the hide and
// show leave frame 0 visible.
void SetupHandlers::showFirstFrame()
{
    m_dialog.showControl(previewIconId(previewGroup, previewFrame), false);
    m_dialog.showControl(previewIconId(previewGroup, 0), true);
}

// Turning animation off stops the timer and returns the preview to frame 0. Turning it on resumes
// from previewFrame, which is then 0.
void SetupHandlers::animateChanged()
{
    previewAnimated = m_dialog.isChecked(kAnimateBox);
    if (previewAnimated) {
        m_dialog.setTimer(kPreviewTimer, kPreviewIntervalMs);
        return;
    }
    m_dialog.killTimer(kPreviewTimer);
    showFirstFrame();
    previewFrame = 0;
}

void SetupHandlers::groupChosen(int group)
{
    // Runs while previewGroup is still the old group, resetting that group to frame 0. Every
    // group's frame 0 already shows at its own place, so the new group needs nothing shown. A
    // running timer keeps going with the new group.
    showFirstFrame();
    previewGroup = static_cast<std::uint8_t>(group);
    previewLastFrame = lastFrameOf(group);
    previewFrame = 0;
}

void SetupHandlers::runVolumeTest()
{
    // The Setup dialog is hidden during the test. volumeTested becomes true even when no test
    // dialog was set.
    m_dialog.showDialog(false);
    if (runVolumeTestDialog)
        runVolumeTestDialog();
    m_dialog.showDialog(true);
    volumeTested = true;
}

void SetupHandlers::ok()
{
    // A ticked, untested volume control runs the test before OK takes effect.
    if (m_dialog.isChecked(kVolumeBox) && !volumeTested)
        runVolumeTest();
    // Ends the run first; the values below are read from controls that stay readable until this
    // handler returns.
    m_dialog.endDialog(platform::IDOK);

    // No button checked (a group beyond the six was read) stores group 0.
    m_engine.iconGroup = 0;
    // Every radio is checked in turn; should more than one be checked, the last one wins.
    for (int group = 0; group < kIconGroups; ++group) {
        if (m_dialog.isChecked(kFirstGroupRadio + group))
            m_engine.iconGroup = static_cast<std::uint8_t>(group);
    }
    m_engine.animatedIcons = m_dialog.isChecked(kAnimateBox);
    m_engine.alwaysOnTop = m_dialog.isChecked(kOnTopBox);
    m_engine.autoStart = m_dialog.isChecked(kAutoPlayBox);
    m_engine.autoStop = m_dialog.isChecked(kAutoStopBox);
    m_engine.eventSounds = m_dialog.isChecked(kEventSoundsBox);
    m_engine.volumeEnabled = m_dialog.isChecked(kVolumeBox);

    // Each option is written to its own key in the engine's settings file, in this order.
    writeFlag(m_engine.iniPath, kAnimatedKey, m_engine.animatedIcons);
    writeNumber(m_engine.iniPath, kIconGroupKey, m_engine.iconGroup);
    writeFlag(m_engine.iniPath, kOnTopKey, m_engine.alwaysOnTop);
    writeFlag(m_engine.iniPath, kAutoStartKey, m_engine.autoStart);
    writeFlag(m_engine.iniPath, kAutoStopKey, m_engine.autoStop);
    writeFlag(m_engine.iniPath, kEventSoundsKey, m_engine.eventSounds);
    writeFlag(m_engine.iniPath, kVolumeKey, m_engine.volumeEnabled);
}

// Kills the preview timer even when it never started.
void SetupHandlers::onDestroy() { m_dialog.killTimer(kPreviewTimer); }
