// The commands of the button row and the mode buttons, and what happens when a track has
// played to its end.
#include "playback/TransportCommands.h"

#include "engine/DiscEngine.h"
#include "platform/mci/Mci.h"
#include "platform/ui/Window.h"
#include "playback/PlayerView.h"
#include "playback/ProgramCommand.h"
#include "resources/PlayerControlIds.h"
#include "resources/ProgramConstants.h"
#include "settings/EventSounds.h"

using namespace platform;

TransportCommands::TransportCommands(PlayerView& view)
    : m_view(view)
{
}

// Each case returns at once, and unknown ids fall through to the empty default.
void TransportCommands::command(int id)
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
        // A click on Rewind or Forward only refreshes the readouts, without the full refresh.
        return m_view.refreshReadouts(false);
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
        // A new ProgramCommand for each click; it holds nothing but the view.
        return ProgramCommand(m_view).run();
    case kRepeatButton:
        return repeatCommand();
    default:
        break;
    }
}

void TransportCommands::playCommand()
{
    DiscEngine& engine = *discEngine;
    playEventSound(kPlaySound);
    // The order is reshuffled only when starting from Stopped. From Paused the current order and
    // entry stay.
    if (engine.playMode == Shuffled && engine.playState == Stopped)
        engine.shuffleOrder();
    engine.playTrack(engine.playOrder[engine.orderPos]);
    // The Pause button appears only when the engine reports no error, so a refused play leaves
    // Play showing.
    if (engine.lastError == 0)
        m_view.showPauseButton();
    m_view.refreshReadouts(true);
}

void TransportCommands::pauseCommand()
{
    playEventSound(kPauseSound);
    m_view.showPlayButton();
    // stopPlay(false) here and stopPlay(true) in stopCommand are what separate a pause from a
    // stop.
    discEngine->stopPlay(false);
    m_view.refreshReadouts(true);
}

void TransportCommands::stopCommand()
{
    playEventSound(kStopSound);
    discEngine->stopPlay(true);
    m_view.showPlayButton();
    m_view.refreshReadouts(true);
}

void TransportCommands::previousCommand()
{
    DiscEngine& engine = *discEngine;
    playEventSound(kPlaySound);
    // At entry 1 without repeat nothing happens beyond the sound. With repeat the position wraps
    // to the last entry, 12 of 12 for example, and a shuffled order is reshuffled.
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

void TransportCommands::nextCommand()
{
    DiscEngine& engine = *discEngine;
    playEventSound(kPlaySound);
    // The mirror of Previous: past the last entry, repeat wraps to entry 1 and reshuffles a
    // shuffled order.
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

void TransportCommands::startCurrentEntry()
{
    DiscEngine& engine = *discEngine;
    // Playing, so that a paused player starts the entry from its beginning.
    engine.playState = Playing;
    engine.playTrack(engine.playOrder[engine.orderPos]);
    m_view.showPauseButton();
    m_view.refreshReadouts(true);
}

void TransportCommands::ejectCommand()
{
    DiscEngine& engine = *discEngine;
    m_view.showPlayButton();
    playEventSound(kEjectSound);
    // The poll timer stays off while the door moves and is set again at the end.
    m_view.platformWindow().killTimer(kPollTimer);
    if (engine.mediaPresent) {
        // discRemoved follows the door. With a disc present it is cleared so that the door opens,
        // then flipped to true. The next eject sees true, closes the door and flips it back.
        engine.discRemoved = false;
        engine.mediaPresent = false;
        m_view.enterNoDiscState();
        m_view.refreshReadouts(true);
    }
    mci::SetParms door;
    door.callback = m_view.platformWindow().handle();
    const std::uint32_t doorFlag
        = engine.discRemoved ? mci::MCI_SET_DOOR_CLOSED : mci::MCI_SET_DOOR_OPEN;
    mci::mciSendCommand(engine.deviceId, mci::MCI_SET, doorFlag | mci::MCI_WAIT, &door);
    engine.discRemoved = !engine.discRemoved;
    // Only on closing, and not on Windows NT, is the device reopened and the new disc read.
    if (!engine.discRemoved && !engine.isWindowsNT) {
        engine.closeDevice();
        engine.openDevice();
        if (engine.deviceOpen) {
            engine.readDisc();
            // When no titles are found for the disc, the user is asked to name it.
            if (!engine.lookupTitles())
                m_view.runCdIndexDialog();
            // The disc shows at once instead of at the next tick.
            m_view.enableDiscControls();
        }
    }
    m_view.platformWindow().setTimer(kPollTimer, kPollIntervalMs);
}

void TransportCommands::volumeDownCommand()
{
    DiscEngine& engine = *discEngine;
    // At level 0 nothing is sent or repainted.
    if (engine.volumeLevel == 0)
        return;
    --engine.volumeLevel;
    engine.setVolume(static_cast<std::uint8_t>(engine.volumeLevel));
    // The segment that went dark is the one above the new level: going from 5 to 4 repaints
    // segment 5.
    m_view.platformWindow().invalidateClient(m_view.volumeSegment(engine.volumeLevel + 1));
}

void TransportCommands::volumeUpCommand()
{
    DiscEngine& engine = *discEngine;
    // At the top step the level stays, but the volume is still sent and the top segment repainted.
    if (engine.volumeLevel < kTopVolumeStep)
        ++engine.volumeLevel;
    engine.setVolume(static_cast<std::uint8_t>(engine.volumeLevel));
    m_view.platformWindow().invalidateClient(m_view.volumeSegment(engine.volumeLevel));
}

void TransportCommands::repeatCommand()
{
    playEventSound(kRepeatSound);
    discEngine->repeatOn = !discEngine->repeatOn;
    m_view.refreshReadouts(true);
}

void TransportCommands::shuffleCommand()
{
    DiscEngine& engine = *discEngine;
    playEventSound(kPlaySound);
    if (engine.playMode == Shuffled) {
        // Leaving shuffle restores the disc's order, and the entry becomes the current track's
        // number: with track 7 playing, entry 7.
        for (int i = 1; i <= engine.trackCount; ++i)
            engine.playOrder[i] = static_cast<std::uint8_t>(i);
        engine.orderPos = engine.currentTrack;
        engine.playMode = Normal;
        // A paused player is stopped and sent back to entry 1, not left paused at its old place.
        if (engine.playState == Paused) {
            engine.stopPlay(true);
            engine.orderPos = 1;
        }
    } else {
        engine.shuffleOrder();
        // Entry 1 of the new order starts from its beginning whatever the state was: from a
        // pause the device would resume its old place instead, and play on through other
        // tracks, or refuse when that place lies past the entry's end.
        engine.playState = Playing;
        engine.playTrack(engine.playOrder[1]);
        // The mode is set after playTrack, which plays entry 1 of the new order.
        engine.playMode = Shuffled;
    }
    // The button follows the state the branches left, whichever mode was chosen.
    if (engine.playState == Playing)
        m_view.showPauseButton();
    else
        m_view.showPlayButton();
    m_view.refreshReadouts(true);
}

void TransportCommands::endOfTrack(std::uintptr_t code)
{
    DiscEngine& engine = *discEngine;
    // Any completion code other than success only refreshes the readouts.
    if (code == mci::MCI_NOTIFY_SUCCESSFUL) {
        if (engine.orderPos < engine.orderCount) {
            ++engine.orderPos;
            engine.playTrack(engine.playOrder[engine.orderPos]);
        } else if (!engine.repeatOn) {
            m_view.showPlayButton();
            engine.stopPlay(true);
        } else {
            // With repeat a shuffled order is reshuffled before entry 1 starts again.
            if (engine.playMode == Shuffled)
                engine.shuffleOrder();
            engine.orderPos = 1;
            engine.playTrack(engine.playOrder[engine.orderPos]);
        }
    }
    m_view.refreshReadouts(true);
}
