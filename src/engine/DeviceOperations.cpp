// The engine's operations on the CD-audio device: open, close, read the disc, stop, play one
// track, ask for the disc, and the report of a refused play.
#include "engine/DiscEngine.h"

#include "engine/DeviceStatus.h"

#include "platform/mci/Mci.h"
#include "platform/ui/MessageBox.h"

#include <array>

using namespace mci;

namespace {

constexpr const char* kNotAudioTrackText = "This is not an audio track. It can not be played.";
constexpr std::size_t kErrorTextBytes = 256;

} // namespace

void DiscEngine::openDevice()
{
    // An open that found no disc leaves its instance open; the polling timer opens again every
    // second, so the earlier instance goes first instead of piling up.
    if (deviceIdOpen) {
        GenericParms close { notifyWindow };
        mciSendCommand(deviceId, MCI_CLOSE, 0, &close);
        deviceIdOpen = false;
    }

    OpenParms open { notifyWindow };
    open.deviceType = MCI_DEVTYPE_CD_AUDIO;
    lastError = mciSendCommand(
        0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_TYPE_ID | MCI_OPEN_SHAREABLE | MCI_WAIT, &open);
    deviceId = lastError == 0 ? open.deviceId : 0;
    deviceIdOpen = lastError == 0;

    SetParms set { notifyWindow };
    set.timeFormat = MCI_FORMAT_TMSF;
    mciSendCommand(deviceId, MCI_SET, MCI_SET_TIME_FORMAT, &set);

    lastMode = deviceStatus(deviceId, notifyWindow, MCI_STATUS_ITEM, MCI_STATUS_MODE);
    playState = lastMode == MCI_MODE_PLAY ? Playing : Stopped;

    if ((lastError == 0 || deviceOpen) && checkMedia()) {
        deviceOpen = true;
        readDisc();
        lookupTitles();
    }
    if (!mediaPresent)
        playState = NoDisc;
}

void DiscEngine::closeDevice()
{
    if (!deviceOpen)
        return;
    GenericParms close { notifyWindow };
    mciSendCommand(deviceId, MCI_CLOSE, 0, &close);
    deviceIdOpen = false;

    trackCount = 0;
    for (auto& slot : titles)
        slot.fill('\0');
    orderPos = 1;
    mediaPresent = false;
    deviceOpen = false;
}

void DiscEngine::readDisc()
{
    if (playState == Playing)
        stopPlay(false);

    const std::uint32_t tracks = deviceStatus(
        deviceId, notifyWindow, MCI_STATUS_ITEM | MCI_WAIT, MCI_STATUS_NUMBER_OF_TRACKS);
    trackCount = static_cast<std::uint8_t>(byteOf(tracks, 0));

    const std::uint32_t length
        = deviceStatus(deviceId, notifyWindow, MCI_STATUS_ITEM, MCI_STATUS_LENGTH);
    discId = static_cast<DiscId>(byteOf(length, 0) * 60 + byteOf(length, 1));

    const std::uint32_t current
        = deviceStatus(deviceId, notifyWindow, MCI_STATUS_ITEM, MCI_STATUS_CURRENT_TRACK);
    currentTrack = static_cast<std::uint8_t>(byteOf(current, 0));

    for (int k = 1; k <= trackCount; ++k)
        playOrder[k] = static_cast<std::uint8_t>(k);
    orderCount = trackCount;
    orderPos = currentTrack;

    lookupTitles();

    // Also a disc that was already paused resumes: the read leaves the device playing.
    if (playState == Paused)
        playTrack(currentTrack);
}

void DiscEngine::stopPlay(bool rewind)
{
    GenericParms stop { notifyWindow };
    mciSendCommand(deviceId, MCI_STOP, MCI_WAIT, &stop);
    if (rewind) {
        SeekParms seek { notifyWindow };
        mciSendCommand(deviceId, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, &seek);
        playState = Stopped;
        resetPosition();
    } else {
        // The device keeps its place, which is what the next playTrack resumes from.
        playState = Paused;
    }
}

void DiscEngine::resetPosition()
{
    currentTrack = 1;
    orderPos = 1;
}

void DiscEngine::playTrack(std::uint8_t track)
{
    std::uint32_t flags = MCI_NOTIFY;
    PlayParms play { notifyWindow };
    play.from = track;
    play.to = track + 1u;
    if (playState != Paused)
        flags |= MCI_FROM;
    // The last track has no next start to stop at: it plays to the end of the disc.
    if (track < trackCount)
        flags |= MCI_TO;

    lastError = mciSendCommand(deviceId, MCI_PLAY, flags, &play);
    if (lastError == 0) {
        playState = Playing;
        currentTrack = track;
        return;
    }

    std::array<char, kErrorTextBytes> text {};
    mciGetErrorString(lastError, text.data(), text.size());
    std::string message = lastError == MCIERR_NOT_AUDIO_TRACK ? kNotAudioTrackText : text.data();
    platform::messageBox(
        notifyWindow, message, zeroPadText(static_cast<std::int32_t>(lastError)), platform::MB_OK);
    playState = Stopped;
}

bool DiscEngine::checkMedia()
{
    // No callback window for this one query.
    const bool present = deviceStatus(deviceId, platform::kNoWindow, MCI_STATUS_ITEM | MCI_WAIT,
                             MCI_STATUS_MEDIA_PRESENT)
        > 0;
    if (mediaPresent && !present)
        discRemoved = true;
    mediaPresent = present;
    if (present)
        discRemoved = false;
    return present;
}
