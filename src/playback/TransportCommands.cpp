// The commands of the button row and the mode buttons, and what happens when a track has
// played to its end.
#include "app/PlayerWindow.h"

#include "engine/DiscEngine.h"
#include "platform/mci/Mci.h"
#include "playback/ProgramCommand.h"
#include "settings/EventSounds.h"

using namespace platform;

void PlayerWindow::onCommand(int id)
{
    switch (id) {
    case kPauseButton:
        return pauseCommand();
    case kPlayButton:
        return playCommand();
    case kStopButton:
        return stopCommand();
    case kPreviousButton:
        return previousCommand();
    case kRewindButton:
    case kForwardButton:
        return refreshReadouts(false);
    case kNextButton:
        return nextCommand();
    case kEjectButton:
        return ejectCommand();
    case kVolumeDownButton:
        return volumeDownCommand();
    case kVolumeUpButton:
        return volumeUpCommand();
    case kShuffleButton:
        return shuffleCommand();
    case kProgramButton:
        return ProgramCommand(*this).run();
    case kRepeatButton:
        return repeatCommand();
    default:
        break;
    }
}

void PlayerWindow::playCommand()
{
    DiscEngine& engine = *discEngine;
    playEventSound(kPlaySound);
    if (engine.playMode == Shuffled && engine.playState == Stopped)
        engine.shuffleOrder();
    engine.playTrack(engine.playOrder[engine.orderPos]);
    if (engine.lastError == 0)
        showPauseButton();
    refreshReadouts(true);
}

void PlayerWindow::pauseCommand()
{
    playEventSound(kPauseSound);
    showPlayButton();
    discEngine->stopPlay(false);
    refreshReadouts(true);
}

void PlayerWindow::stopCommand()
{
    playEventSound(kStopSound);
    discEngine->stopPlay(true);
    showPlayButton();
    refreshReadouts(true);
}

void PlayerWindow::previousCommand()
{
    DiscEngine& engine = *discEngine;
    playEventSound(kPlaySound);
    if (engine.orderPos > 1) {
        --engine.orderPos;
    } else {
        if (!engine.repeatOn)
            return;
        engine.orderPos = engine.orderCount;
        if (engine.playMode == Shuffled)
            engine.shuffleOrder();
    }
    startCurrentEntry();
}

void PlayerWindow::nextCommand()
{
    DiscEngine& engine = *discEngine;
    playEventSound(kPlaySound);
    if (engine.orderPos < engine.orderCount) {
        ++engine.orderPos;
    } else {
        if (!engine.repeatOn)
            return;
        engine.orderPos = 1;
        if (engine.playMode == Shuffled)
            engine.shuffleOrder();
    }
    startCurrentEntry();
}

void PlayerWindow::startCurrentEntry()
{
    DiscEngine& engine = *discEngine;
    // Playing, so that a paused player starts the entry from its beginning.
    engine.playState = Playing;
    engine.playTrack(engine.playOrder[engine.orderPos]);
    showPauseButton();
    refreshReadouts(true);
}

void PlayerWindow::ejectCommand()
{
    DiscEngine& engine = *discEngine;
    showPlayButton();
    playEventSound(kEjectSound);
    killTimer(kPollTimer);
    if (engine.mediaPresent) {
        engine.discRemoved = false;
        engine.mediaPresent = false;
        enterNoDiscState();
        refreshReadouts(true);
    }
    mci::SetParms door;
    door.callback = handle();
    const std::uint32_t doorFlag
        = engine.discRemoved ? mci::MCI_SET_DOOR_CLOSED : mci::MCI_SET_DOOR_OPEN;
    mci::mciSendCommand(engine.deviceId, mci::MCI_SET, doorFlag | mci::MCI_WAIT, &door);
    engine.discRemoved = !engine.discRemoved;
    if (!engine.discRemoved && !engine.isWindowsNT) {
        engine.closeDevice();
        engine.openDevice();
        if (engine.deviceOpen) {
            engine.readDisc();
            if (!engine.lookupTitles())
                runCdIndexDialog();
            // The disc shows at once instead of at the next tick.
            enableDiscControls();
        }
    }
    setTimer(kPollTimer, kPollIntervalMs);
}

void PlayerWindow::volumeDownCommand()
{
    DiscEngine& engine = *discEngine;
    if (engine.volumeLevel == 0)
        return;
    --engine.volumeLevel;
    engine.setVolume(static_cast<std::uint8_t>(engine.volumeLevel));
    invalidateClient(volumeSegment(engine.volumeLevel + 1));
}

void PlayerWindow::volumeUpCommand()
{
    DiscEngine& engine = *discEngine;
    if (engine.volumeLevel < 16)
        ++engine.volumeLevel;
    engine.setVolume(static_cast<std::uint8_t>(engine.volumeLevel));
    invalidateClient(volumeSegment(engine.volumeLevel));
}

void PlayerWindow::repeatCommand()
{
    playEventSound(kRepeatSound);
    discEngine->repeatOn = !discEngine->repeatOn;
    refreshReadouts(true);
}

void PlayerWindow::shuffleCommand()
{
    DiscEngine& engine = *discEngine;
    playEventSound(kPlaySound);
    if (engine.playMode == Shuffled) {
        for (int i = 1; i <= engine.trackCount; ++i)
            engine.playOrder[i] = static_cast<std::uint8_t>(i);
        engine.orderPos = engine.currentTrack;
        engine.playMode = Normal;
        if (engine.playState == Paused) {
            engine.stopPlay(true);
            engine.orderPos = 1;
        }
    } else {
        engine.shuffleOrder();
        engine.playTrack(engine.playOrder[1]);
        engine.playMode = Shuffled;
    }
    if (engine.playState == Playing)
        showPauseButton();
    else
        showPlayButton();
    refreshReadouts(true);
}

void PlayerWindow::endOfTrack(std::uintptr_t code)
{
    DiscEngine& engine = *discEngine;
    if (code == mci::MCI_NOTIFY_SUCCESSFUL) {
        if (engine.orderPos < engine.orderCount) {
            ++engine.orderPos;
            engine.playTrack(engine.playOrder[engine.orderPos]);
        } else if (!engine.repeatOn) {
            showPlayButton();
            engine.stopPlay(true);
        } else {
            if (engine.playMode == Shuffled)
                engine.shuffleOrder();
            engine.orderPos = 1;
            engine.playTrack(engine.playOrder[engine.orderPos]);
        }
    }
    refreshReadouts(true);
}
