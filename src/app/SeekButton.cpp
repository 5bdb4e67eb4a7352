// The seek press, tick and release.
#include "app/SeekButton.h"

#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"
#include "platform/mci/Mci.h"
#include "platform/ui/StaticText.h"

using namespace platform;

namespace {
constexpr std::int32_t kSeekStepSeconds = 2;
}

SeekButton::SeekButton(
    PlayerWindow* owner, int id, const QRect& place, bool forward, int repeatInterval)
    : HoldButton(owner, id, place, repeatInterval)
    , forward(forward)
{
    // A click must not move the focus here: the button would show its focused face while held,
    // and Space would no longer reach the button that had the focus.
    setFocusPolicy(Qt::NoFocus);
}

void SeekButton::onLeftButtonDown(unsigned)
{
    DiscEngine& engine = *discEngine;
    owner->killTimer(kPollTimer);
    if (engine.playState == Playing) {
        engine.stopPlay(false);
        // Still playing, for the release: it resumes play.
        engine.playState = Playing;
    } else {
        engine.playState = Paused;
    }

    mci::StatusParms length;
    length.callback = owner->handle();
    length.item = mci::MCI_STATUS_LENGTH;
    length.track = engine.currentTrack;
    const mci::ErrorCode lengthError = mci::mciSendCommand(
        engine.deviceId, mci::MCI_STATUS, mci::MCI_STATUS_ITEM | mci::MCI_TRACK, &length);
    lengthMinutes = static_cast<std::uint8_t>(mci::byteOf(length.returnValue, 0));
    lengthSeconds = static_cast<std::uint8_t>(mci::byteOf(length.returnValue, 1));
    trackSeconds = lengthMinutes * 60 + lengthSeconds;

    mci::StatusParms position;
    position.callback = owner->handle();
    position.item = mci::MCI_STATUS_POSITION;
    const mci::ErrorCode positionError
        = mci::mciSendCommand(engine.deviceId, mci::MCI_STATUS, mci::MCI_STATUS_ITEM, &position);
    seekMinutes = static_cast<std::uint8_t>(mci::byteOf(position.returnValue, 1));
    seekSecondsOfMinute = static_cast<std::uint8_t>(mci::byteOf(position.returnValue, 2));
    seekSeconds = seekMinutes * 60 + seekSecondsOfMinute;
    // Without answers the seek has nothing to go by: it stays at the start of the track.
    if (lengthError != 0 || positionError != 0) {
        trackSeconds = 0;
        seekSeconds = 0;
    }

    Timers::current().set(this, kSeekTimer, repeatInterval);
    seekTick();
}

void SeekButton::onTimer(int timerId)
{
    if (timerId == kSeekTimer)
        seekTick();
}

void SeekButton::seekTick()
{
    if (forward)
        seekSeconds = seekSeconds <= trackSeconds - kSeekStepSeconds
            ? seekSeconds + kSeekStepSeconds
            : trackSeconds;
    else
        seekSeconds = seekSeconds >= kSeekStepSeconds ? seekSeconds - kSeekStepSeconds : 0;
    splitSeekSeconds();
    const std::string text = zeroPadText(seekMinutes) + ":" + zeroPadText(seekSecondsOfMinute);
    owner->readouts[kTimeReadout - 200]->setText(QString::fromLatin1(text.c_str()));
}

void SeekButton::splitSeekSeconds()
{
    seekMinutes = static_cast<std::uint8_t>(seekSeconds / 60);
    seekSecondsOfMinute = static_cast<std::uint8_t>(seekSeconds % 60);
}

void SeekButton::onLeftButtonUp(unsigned)
{
    DiscEngine& engine = *discEngine;
    Timers::current().kill(this, kSeekTimer);
    splitSeekSeconds();
    mci::SeekParms seek;
    seek.callback = owner->handle();
    seek.to = mci::packPosition(engine.currentTrack, seekMinutes, seekSecondsOfMinute, 0);
    mci::mciSendCommand(engine.deviceId, mci::MCI_SEEK, mci::MCI_TO | mci::MCI_WAIT, &seek);
    if (engine.playState == Playing) {
        // Paused at the target, the play resumes there and runs to the end of the track.
        engine.playState = Paused;
        engine.playTrack(engine.currentTrack);
    }
    owner->setTimer(kPollTimer, kPollIntervalMs);
}
