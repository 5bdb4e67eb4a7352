// Remote commands through the buttons, and the player's state as the desktop reads it.
#include "playback/RemoteControl.h"

#include "engine/DeviceStatus.h"
#include "engine/DiscEngine.h"
#include "platform/cdrom/Drive.h"
#include "platform/mci/Mci.h"
#include "platform/ui/Window.h"
#include "playback/PlayerView.h"
#include "resources/PlayerControlIds.h"
#include "resources/ProgramConstants.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

using desktop::RemoteCommand;
using desktop::RemoteStatus;

namespace {

// Microseconds per second, the unit the desktop side uses for lengths and positions.
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
// A packed time's frame is one sector of the disc.
constexpr std::int64_t kFramesPerSecond = cdrom::kSectorsPerSecond;

// The query goes to the engine's device and notify window. track stays 0 for items that concern no
// track.
std::uint32_t statusOf(std::uint32_t flags, std::uint32_t item, std::uint32_t track = 0)
{
    return deviceStatus(discEngine->deviceId, discEngine->notifyWindow, flags, item, track);
}

// Minutes, seconds and frames from byte `first` of a packed time on.
std::int64_t microsecondsOf(std::uint32_t packed, int first)
{
    // Bytes first, first+1 and first+2 are minutes, seconds and frames. 3 minutes 9 seconds 0
    // frames gives 189 seconds of frames, then 189,000,000 µs whatever the frame rate.
    const std::int64_t frames
        = (mci::byteOf(packed, first) * 60 + mci::byteOf(packed, first + 1)) * kFramesPerSecond
        + mci::byteOf(packed, first + 2);
    // Integer division drops any part of a microsecond.
    return frames * kMicrosecondsPerSecond / kFramesPerSecond;
}

// Offsets come from outside the program: a sum past the range stays at its end instead of
// wrapping round to the other.
std::int64_t saturatingSum(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // Two values can only overflow when they share a sign, so b's sign tells which end the sum ran
    // past.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    return sum;
}

QString titleOf(int slot)
{
    // A slot outside the title table gives an empty title, not an out-of-range read.
    return slot >= 0 && slot < kTitleSlots ? QString::fromLatin1(discEngine->titles[slot].data())
                                           : QString();
}

} // namespace

RemoteControl::RemoteControl(PlayerView& view)
    : m_view(view)
{
}

bool RemoteControl::discPresent() const
{
    // The disc counts as present only when the media flag and the play state agree.
    return discEngine->mediaPresent && discEngine->playState != NoDisc;
}

bool RemoteControl::press(int buttonId)
{
    // A missing or disabled button refuses the command. Otherwise onCommand runs the same path as
    // a click, with its sound and rules.
    const QWidget* button = m_view.platformWindow().control(buttonId);
    if (!button || !button->isEnabled())
        return false;
    m_view.platformWindow().onCommand(buttonId);
    return true;
}

std::int64_t RemoteControl::trackLengthUs(int track) const
{
    // The track length is read from byte 0 on, and the position from byte 1, because a position is
    // packed with its track in byte 0, as seekTo's packPosition shows.
    return microsecondsOf(
        statusOf(mci::MCI_STATUS_ITEM | mci::MCI_TRACK, mci::MCI_STATUS_LENGTH, track), 0);
}

desktop::RemoteState RemoteControl::remoteState()
{
    const DiscEngine& engine = *discEngine;
    desktop::RemoteState state;
    // Every state other than Playing and Paused, NoDisc among them, is reported as Stopped.
    state.status = engine.playState == Playing ? RemoteStatus::Playing
        : engine.playState == Paused           ? RemoteStatus::Paused
                                               : RemoteStatus::Stopped;
    state.volumeControl = engine.volumeEnabled;
    // The level is given as a fraction of the top step. With the volume control off, full volume
    // (1.0) is reported.
    state.volume = engine.volumeEnabled ? double(engine.volumeLevel) / kTopVolumeStep : 1.0;
    state.loop = engine.repeatOn;
    state.shuffle = engine.playMode == Shuffled;
    const QWidget* repeat = m_view.platformWindow().control(kRepeatButton);
    // Loop and shuffle switching follow the Repeat button's enabled state.
    state.canSwitch = repeat && repeat->isEnabled();
    state.discPresent = discPresent();
    // Without a disc, the track fields and the play, pause and seek flags keep their defaults.
    if (!state.discPresent)
        return state;
    state.trackNumber = engine.currentTrack;
    state.trackTitle = titleOf(engine.currentTrack);
    state.albumTitle = titleOf(0);
    state.trackLengthUs = trackLengthUs(engine.currentTrack);
    state.canPlay = true;
    state.canPause = true;
    state.canSeek = true;
    // These follow Next and Previous: they move within the order, or wrap round only when repeat
    // is on.
    state.canGoNext = engine.orderPos < engine.orderCount || engine.repeatOn;
    state.canGoPrevious = engine.orderPos > 1 || engine.repeatOn;
    return state;
}

std::int64_t RemoteControl::positionUs()
{
    if (!discPresent())
        return 0;
    return microsecondsOf(statusOf(mci::MCI_STATUS_ITEM, mci::MCI_STATUS_POSITION), 1);
}

void RemoteControl::command(RemoteCommand command)
{
    // The state is read once, before a press can change it.
    const bool playing = discEngine->playState == Playing;
    switch (command) {
    case RemoteCommand::Play:
        // Play and Pause press only when they would change the state, while PlayPause presses
        // whichever button the state calls for.
        if (!playing)
            press(kPlayButton);
        break;
    case RemoteCommand::Pause:
        if (playing)
            press(kPauseButton);
        break;
    case RemoteCommand::PlayPause:
        press(playing ? kPauseButton : kPlayButton);
        break;
    case RemoteCommand::Stop:
        press(kStopButton);
        break;
    case RemoteCommand::Next:
        press(kNextButton);
        break;
    case RemoteCommand::Previous:
        press(kPreviousButton);
        break;
    case RemoteCommand::Raise:
        // The window is restored, raised and given focus, in that order.
        m_view.platformWindow().showNormal();
        m_view.platformWindow().raise();
        m_view.platformWindow().activateWindow();
        break;
    case RemoteCommand::Quit:
        m_view.platformWindow().close();
        break;
    }
}

bool RemoteControl::seekBy(std::int64_t offsetUs)
{
    if (!discPresent())
        return false;
    // A target before the start clamps to 0, so 5 s minus 10 s seeks to 0. A target at or past the
    // track's end presses Next and reports no seek.
    const std::int64_t target = std::max<std::int64_t>(saturatingSum(positionUs(), offsetUs), 0);
    if (target >= trackLengthUs(discEngine->currentTrack)) {
        press(kNextButton);
        return false;
    }
    return seekTo(discEngine->currentTrack, target);
}

bool RemoteControl::seekTo(int trackNumber, std::int64_t positionUs)
{
    DiscEngine& engine = *discEngine;
    // A seek is refused for any other track, for a position outside the track, and whenever the
    // Forward button is disabled.
    if (!discPresent() || trackNumber != engine.currentTrack || positionUs < 0
        || positionUs > trackLengthUs(trackNumber)
        || !m_view.platformWindow().control(kForwardButton)->isEnabled())
        return false;

    // As the seek buttons do on a press and a release: the disc pauses, is sought, and plays
    // on from there when it was playing; a disc that was not playing stays paused there.
    const bool wasPlaying = engine.playState == Playing;
    if (wasPlaying)
        engine.stopPlay(false);
    engine.playState = Paused;

    // 62,000,000 µs gives 62 seconds, so minute 1, second 2, frame 0.
    const std::int64_t frames = positionUs * kFramesPerSecond / kMicrosecondsPerSecond;
    const std::int64_t seconds = frames / kFramesPerSecond;
    mci::SeekParms seek;
    seek.callback = m_view.platformWindow().handle();
    seek.to = mci::packPosition(engine.currentTrack, unsigned(seconds / 60), unsigned(seconds % 60),
        unsigned(frames % kFramesPerSecond));
    // MCI_WAIT holds the call until the seek is done, so playing resumes from the new place.
    mci::mciSendCommand(engine.deviceId, mci::MCI_SEEK, mci::MCI_TO | mci::MCI_WAIT, &seek);
    if (wasPlaying)
        engine.playTrack(engine.currentTrack);
    m_view.refreshReadouts(true);
    return true;
}

void RemoteControl::setVolume(double volume)
{
    DiscEngine& engine = *discEngine;
    if (!engine.volumeEnabled)
        return;
    // The fraction is clamped to 0..1 and rounded to the nearest step.
    const int wanted = int(std::lround(std::clamp(volume, 0.0, 1.0) * kTopVolumeStep));
    // Step by step through the volume buttons, as many clicks as it takes.
    for (int click = 0; click < kTopVolumeStep && engine.volumeLevel != wanted; ++click) {
        // At most kTopVolumeStep clicks are made, and the loop stops as soon as a button refuses,
        // so it cannot spin on a disabled button.
        if (!press(engine.volumeLevel < wanted ? kVolumeUpButton : kVolumeDownButton))
            break;
    }
}

void RemoteControl::setLoop(bool loop)
{
    // Repeat and Shuffle are toggles, so they are pressed only when the wanted value differs.
    if (loop != discEngine->repeatOn)
        press(kRepeatButton);
}

void RemoteControl::setShuffle(bool shuffle)
{
    if (shuffle != (discEngine->playMode == Shuffled))
        press(kShuffleButton);
}
