// The polling timer: once a second the window reconnects while no disc was found, notices a
// disc coming back, follows the device's mode, and refreshes the readouts.
#include "app/PlayerWindow.h"

#include "engine/DeviceStatus.h"
#include "engine/DiscEngine.h"
#include "platform/mci/Mci.h"

void PlayerWindow::pollTick()
{
    DiscEngine& engine = *discEngine;
    if (!engine.deviceOpen) {
        engine.closeDevice();
        engine.openDevice();
        if (!engine.deviceOpen)
            return;
        enableDiscControls();
        takeArrivedDisc();
        return;
    }

    if (!engine.mediaPresent && engine.checkMedia()) {
        bool arrived = true;
        if (!engine.isWindowsNT) {
            engine.closeDevice();
            engine.openDevice();
            arrived = engine.deviceOpen;
        }
        if (arrived) {
            takeArrivedDisc();
            enableDiscControls();
        }
    }
    if (!engine.deviceOpen)
        return;

    const std::uint32_t mode
        = deviceStatus(engine.deviceId, handle(), mci::MCI_STATUS_ITEM, mci::MCI_STATUS_MODE);
    if (mode == engine.lastMode) {
        refreshReadouts(false);
    } else {
        switch (mode) {
        case mci::MCI_MODE_PLAY:
            engine.playState = Playing;
            break;
        case mci::MCI_MODE_NOT_READY:
            // A disc believed present whose drive is no longer ready has gone (an image deleted,
            // a drive unplugged): the same as a disc taken out through the open door.
            if (!engine.mediaPresent)
                break;
            [[fallthrough]];
        case mci::MCI_MODE_OPEN:
            if (engine.mediaPresent)
                engine.discRemoved = true;
            engine.playState = NoDisc;
            engine.mediaPresent = false;
            enterNoDiscState();
            showPlayButton();
            refreshReadouts(true);
            break;
        case mci::MCI_MODE_STOP:
            // A paused device reports itself as stopped; the pause stays.
            if (engine.playState != Paused)
                engine.playState = Stopped;
            break;
        default:
            break;
        }
        refreshReadouts(true);
    }
    engine.lastMode = mode;
}

void PlayerWindow::takeArrivedDisc()
{
    DiscEngine& engine = *discEngine;
    engine.readDisc();
    if (!engine.lookupTitles()) {
        killTimer(kPollTimer);
        runCdIndexDialog();
        setTimer(kPollTimer, kPollIntervalMs);
    }
    refreshReadouts(true);
}
