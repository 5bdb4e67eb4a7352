// The device's commands. Every answer comes from the state kept here and the table of
// contents read at open or door-close time; the drive is touched on this thread only by the
// commands that wait for it (open, door). What the worker threads report arrives through the
// mailbox, and notices leave only through platform::postMessage.
#include "platform/mci/CdAudioDevice.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SampleFormat.h"
#include "platform/cdrom/DriveChoice.h"
#include "platform/mci/DeviceMailbox.h"
#include "platform/mci/DiscTime.h"

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>

namespace mci {

using cdrom::kFramesPerSector;
using cdrom::Media;

namespace {
    // The only flags open takes. Any other bit, or a missing MCI_OPEN_TYPE or MCI_OPEN_TYPE_ID, is
    // answered with MCIERR_BAD_DEVICE_TYPE rather than MCIERR_BAD_FLAGS.
    constexpr std::uint32_t kOpenFlags
        = MCI_NOTIFY | MCI_WAIT | MCI_OPEN_SHAREABLE | MCI_OPEN_TYPE | MCI_OPEN_TYPE_ID;
    constexpr std::uint32_t kSetFlags
        = MCI_NOTIFY | MCI_WAIT | MCI_SET_DOOR_OPEN | MCI_SET_DOOR_CLOSED | MCI_SET_TIME_FORMAT;
    // Each mask lists the flags its command takes. sendCommand refuses any bit outside it with
    // MCIERR_BAD_FLAGS before the command runs. MCI_WAIT is in every mask, but play refuses it
    // itself.
    constexpr std::uint32_t kStatusFlags = MCI_NOTIFY | MCI_WAIT | MCI_STATUS_ITEM | MCI_TRACK;
    constexpr std::uint32_t kPlayFlags = MCI_NOTIFY | MCI_WAIT | MCI_FROM | MCI_TO;
    constexpr std::uint32_t kSeekFlags = MCI_NOTIFY | MCI_WAIT | MCI_SEEK_TO_START | MCI_TO;
    constexpr std::uint32_t kPlainFlags = MCI_NOTIFY | MCI_WAIT;

    // A range is over for the program this long before its last frame is heard: enough for
    // the program to answer the notice with the next play, and for that play to reach the
    // output, before the tail runs out, so that a following track joins without a gap.
    constexpr std::int64_t kNoticeLeadFrames = audio::kSampleRate / 5;
    // A tail that is not heard within its own length and this much more (an output that has
    // stopped counting) ends anyway, so that a play always ends.
    constexpr auto kTailSlack = std::chrono::seconds(1);

    // Rounds down to whole milliseconds. kSampleRate frames give 1000 ms, and fewer than
    // kSampleRate / 1000 frames give 0.
    std::chrono::milliseconds durationOf(std::int64_t frames)
    {
        return std::chrono::milliseconds(frames * 1000 / audio::kSampleRate);
    }

    struct ErrorText {
        ErrorCode code;
        const char* text;
    };
    // errorString searches this linearly. A code not listed here has an empty text.
    constexpr std::array kErrorTexts {
        ErrorText {
            MCIERR_NOT_AUDIO_TRACK, "The track is a data track; only audio tracks can be played." },
        ErrorText { MCIERR_NO_DRIVER, "The CD-audio device is not available." },
        ErrorText { MCIERR_BAD_DEVICE_ID, "The device id does not name an open CD-audio device." },
        ErrorText { MCIERR_BAD_DEVICE_TYPE, "Only the CD-audio device type can be opened here." },
        ErrorText { MCIERR_NOT_SHAREABLE,
            "The CD-audio device is already open and cannot be shared this way." },
        ErrorText { MCIERR_UNSUPPORTED_COMMAND, "The CD-audio device does not know this command." },
        ErrorText { MCIERR_BAD_FLAGS,
            "The command was given flags that it does not take or that contradict each other." },
        ErrorText { MCIERR_BAD_PARAMETER_BLOCK,
            "The command was given no parameter block or one of the wrong kind." },
        ErrorText { MCIERR_BAD_TIME_FORMAT,
            "The CD-audio device works only in the track/minute/second/frame format." },
        ErrorText { MCIERR_BAD_STATUS_ITEM, "The CD-audio device does not know this status item." },
        ErrorText { MCIERR_NO_MEDIA, "There is no disc in the drive." },
        ErrorText { MCIERR_DOOR_OPEN, "The drive door is open." },
        ErrorText { MCIERR_TRACK_OUT_OF_RANGE, "The disc has no track with this number." },
        ErrorText {
            MCIERR_POSITION_OUT_OF_RANGE, "The position lies beyond the end of its track." },
        ErrorText { MCIERR_BAD_RANGE, "The end of the range to play lies before its start." },
        ErrorText { MCIERR_CANNOT_WAIT,
            "A play cannot wait for its end; ask for a completion notice instead." },
    };

    // The block of the expected kind, or null when the variant holds another kind. Each command
    // that needs a block turns that null into MCIERR_BAD_PARAMETER_BLOCK.
    template <typename Block> Block* blockOf(ParamBlock parms)
    {
        Block* const* block = std::get_if<Block*>(&parms);
        return block ? *block : nullptr;
    }

    // Works for whichever block kind the variant holds. A null block yields kNoWindow, so no
    // success notice is posted.
    platform::WindowHandle callbackOf(ParamBlock parms)
    {
        return std::visit(
            [](auto* block) { return block ? block->callback : platform::kNoWindow; }, parms);
    }
}

// Exists while at least one device id is open. The first open creates it, and the close that
// empties m_openIds releases it. An open id therefore implies m_instance, which set relies on.
struct CdAudioDevice::Instance {
    std::unique_ptr<cdrom::Drive> drive;
    std::unique_ptr<cdrom::DiscReader> reader; // declared after drive: stops before it goes
};

// The output starts pulling from the mixer at once. The mixer's range listener only posts the
// token to the mailbox, so rangeEnded runs when the mailbox delivers it, not on the thread that
// reported it.
CdAudioDevice::CdAudioDevice(Parts parts)
    : m_parts(std::move(parts))
    , m_timerContext(std::make_unique<QObject>())
{
    m_parts.output->start(*m_parts.mixer);
    m_mailbox = std::make_unique<DeviceMailbox>([this](std::uint64_t token) { rangeEnded(token); });
    // The listener captures the mailbox, not the device.
    DeviceMailbox* mailbox = m_mailbox.get();
    m_parts.mixer->setRangeListener(
        [mailbox](std::uint64_t token) { mailbox->postRangeEnd(token); });
}

// The listener is cleared first, so no range end is posted during teardown. A running play's
// queued sound is thrown away, and the reader and drive go before any member of the device is
// destroyed.
CdAudioDevice::~CdAudioDevice()
{
    m_parts.mixer->setRangeListener(nullptr);
    if (m_playing) {
        m_parts.mixer->cdStream().hold();
        m_parts.output->discard();
        m_parts.mixer->cdStream().restart();
    }
    m_instance.reset();
}

// Null while no device id is open.
cdrom::DiscReader* CdAudioDevice::reader() const
{
    return m_instance ? m_instance->reader.get() : nullptr;
}

std::string CdAudioDevice::errorString(ErrorCode error)
{
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.code == error)
            return entry.text;
    }
    return {};
}

// False, with text untouched, when nothing is open, there is no disc, or the id is not open. The
// text is read from the drive on each call.
bool CdAudioDevice::discText(DeviceId device, cdrom::DiscText& text)
{
    if (!m_instance || m_media != Media::Present
        || std::find(m_openIds.begin(), m_openIds.end(), device) == m_openIds.end())
        return false;
    text = m_instance->drive->discText();
    return true;
}

// Unlike discText, this copies the contents kept from the last open, door close or media change,
// without touching the drive.
bool CdAudioDevice::tableOfContents(DeviceId device, cdrom::TableOfContents& toc)
{
    if (!m_instance || m_media != Media::Present
        || std::find(m_openIds.begin(), m_openIds.end(), device) == m_openIds.end())
        return false;
    toc = m_toc;
    return true;
}

// Open is dispatched before the id check because it makes the id. Every other command needs an id
// that open returned.
ErrorCode CdAudioDevice::sendCommand(
    DeviceId device, std::uint32_t command, std::uint32_t flags, ParamBlock parms)
{
    ErrorCode result = 0;
    if (command == MCI_OPEN) {
        result = open(flags, blockOf<OpenParms>(parms));
        // On success the notice below carries the new id.
        device = result == 0 ? blockOf<OpenParms>(parms)->deviceId : device;
    } else if (std::find(m_openIds.begin(), m_openIds.end(), device) == m_openIds.end()) {
        return MCIERR_BAD_DEVICE_ID;
    } else {
        switch (command) {
        case MCI_CLOSE:
            // Close needs no block. A close with MCI_NOTIFY gets its success notice through
            // callbackOf when a block is passed.
            result = (flags & ~kPlainFlags) ? MCIERR_BAD_FLAGS : close(device);
            break;
        case MCI_SET:
            result = (flags & ~kSetFlags) ? MCIERR_BAD_FLAGS : set(flags, blockOf<SetParms>(parms));
            break;
        case MCI_STATUS:
            result = (flags & ~kStatusFlags) ? MCIERR_BAD_FLAGS
                                             : status(flags, blockOf<StatusParms>(parms));
            break;
        case MCI_PLAY:
            result = (flags & ~kPlayFlags) ? MCIERR_BAD_FLAGS
                                           : play(device, flags, blockOf<PlayParms>(parms));
            break;
        case MCI_SEEK:
            result
                = (flags & ~kSeekFlags) ? MCIERR_BAD_FLAGS : seek(flags, blockOf<SeekParms>(parms));
            break;
        case MCI_STOP:
            if (flags & ~kPlainFlags)
                return MCIERR_BAD_FLAGS;
            // Stop cannot fail. The play's own notice gets MCI_NOTIFY_ABORTED here, before the
            // stop's success notice below.
            stopPlaying(MCI_NOTIFY_ABORTED);
            break;
        default:
            return MCIERR_UNSUPPORTED_COMMAND;
        }
    }
    // A play's notice comes at its end; every other notified command is done on return.
    if (result == 0 && command != MCI_PLAY && (flags & MCI_NOTIFY)) {
        // For a stop with MCI_NOTIFY during a notified play, the play's window first gets ABORTED,
        // then the stop's window gets SUCCESSFUL.
        if (platform::WindowHandle window = callbackOf(parms))
            platform::postMessage(window, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, device);
    }
    return result;
}

ErrorCode CdAudioDevice::open(std::uint32_t flags, OpenParms* parms)
{
    if (!parms)
        return MCIERR_BAD_PARAMETER_BLOCK;
    if ((flags & ~kOpenFlags) || !(flags & MCI_OPEN_TYPE) || !(flags & MCI_OPEN_TYPE_ID))
        return MCIERR_BAD_DEVICE_TYPE;
    // Only the low 16 bits are compared, so whatever the high word holds is ignored.
    if ((parms->deviceType & 0xFFFF) != MCI_DEVTYPE_CD_AUDIO)
        return MCIERR_BAD_DEVICE_TYPE;
    bool shareable = flags & MCI_OPEN_SHAREABLE;
    // A second open succeeds only when both it and the earlier opens are shareable. For example, a
    // shareable open followed by a plain one gives MCIERR_NOT_SHAREABLE, and after a plain open
    // nothing more opens.
    if (!m_openIds.empty() && (m_exclusive || !shareable))
        return MCIERR_NOT_SHAREABLE;

    // The first open opens the drive, reads the table of contents once, and starts the reader. The
    // reader's reports are posted to the mailbox, so driveGone and mediaChanged run on this
    // thread, after any command in progress.
    if (!m_instance) {
        m_instance = std::make_unique<Instance>();
        m_instance->drive = m_parts.openDrive();
        m_media = m_instance->drive->refresh(m_toc);
        m_position = discStart();
        DeviceMailbox* mailbox = m_mailbox.get();
        cdrom::DiscReader::Listener listener;
        // The posted lambdas capture the generation, media and table by value, so they outlive the
        // reader's call.
        listener.driveGone = [this, mailbox](std::uint64_t generation) {
            mailbox->post([this, generation] { driveGone(generation); });
        };
        listener.mediaChanged = [this, mailbox](Media media, const cdrom::TableOfContents& toc) {
            mailbox->post([this, media, toc] { mediaChanged(media, toc); });
        };
        m_instance->reader = std::make_unique<cdrom::DiscReader>(*m_instance->drive,
            m_parts.mixer->cdStream(), std::move(listener), m_parts.readerMode, m_media);
    } else if (m_media != Media::Present && !m_playing) {
        // The program opens again and again while it waits for a disc: look once more.
        m_media = m_instance->drive->refresh(m_toc);
        // A play in progress is left alone, since refreshing would replace the table it plays
        // from.
        m_position = discStart();
        m_instance->reader->setKnownMedia(m_media);
    }

    // The lowest free id from 1, so ids freed by close are reused. With ids {1, 3} open, the next
    // open gets 2.
    DeviceId id = 1;
    while (std::find(m_openIds.begin(), m_openIds.end(), id) != m_openIds.end())
        ++id;
    m_openIds.push_back(id);
    // The last successful open decides. Given the check above, this is true only when it is the
    // sole open.
    m_exclusive = !shareable;
    parms->deviceId = id;
    return 0;
}

// Only a notified play started through this id is stopped. Other plays run on until the last id
// closes. Stopping then runs even when nothing plays, which restarts the stream and halts the
// reader before the drive is released.
ErrorCode CdAudioDevice::close(DeviceId device)
{
    if (m_notice && m_notice->device == device && m_playing)
        stopPlaying(MCI_NOTIFY_ABORTED);
    std::erase(m_openIds, device);
    if (m_openIds.empty()) {
        stopPlaying(MCI_NOTIFY_ABORTED);
        m_instance.reset();
        m_exclusive = false;
    }
    return 0;
}

// Both door flags together are refused before anything changes. The time format is only checked,
// since TMSF is the only one kept.
ErrorCode CdAudioDevice::set(std::uint32_t flags, const SetParms* parms)
{
    if ((flags & MCI_SET_DOOR_OPEN) && (flags & MCI_SET_DOOR_CLOSED))
        return MCIERR_BAD_FLAGS;
    if (flags & MCI_SET_TIME_FORMAT) {
        if (!parms)
            return MCIERR_BAD_PARAMETER_BLOCK;
        if (parms->timeFormat != MCI_FORMAT_TMSF)
            return MCIERR_BAD_TIME_FORMAT;
    }
    // Play stops before the door moves. An open door clears the tracks, so discStart gives 0. A
    // closed door reads the table of contents again. The reader learns the result either way.
    if (flags & (MCI_SET_DOOR_OPEN | MCI_SET_DOOR_CLOSED)) {
        stopPlaying(MCI_NOTIFY_ABORTED);
        cdrom::Drive& drive = *m_instance->drive;
        if (flags & MCI_SET_DOOR_OPEN) {
            drive.openDoor();
            m_media = Media::DoorOpen;
            m_toc.tracks.clear();
        } else {
            drive.closeDoor();
            m_media = drive.refresh(m_toc);
        }
        m_position = discStart();
        m_instance->reader->setKnownMedia(m_media);
    }
    return 0;
}

// Mode and media presence are answered in any state. Length, position and track items need a disc.
ErrorCode CdAudioDevice::status(std::uint32_t flags, StatusParms* parms) const
{
    if (!parms)
        return MCIERR_BAD_PARAMETER_BLOCK;
    if (!(flags & MCI_STATUS_ITEM))
        return MCIERR_BAD_FLAGS;
    switch (parms->item) {
    case MCI_STATUS_MODE:
        // Without a disc the drive is not ready: "stopped" would read as a disc that stands.
        parms->returnValue = m_media == Media::DoorOpen ? MCI_MODE_OPEN
            : m_playing                                 ? MCI_MODE_PLAY
            : m_media == Media::Present                 ? MCI_MODE_STOP
                                                        : MCI_MODE_NOT_READY;
        return 0;
    case MCI_STATUS_MEDIA_PRESENT:
        parms->returnValue = m_media == Media::Present ? 1 : 0;
        return 0;
    case MCI_STATUS_LENGTH:
    case MCI_STATUS_POSITION:
    case MCI_STATUS_NUMBER_OF_TRACKS:
    case MCI_STATUS_CURRENT_TRACK:
        break;
    default:
        return MCIERR_BAD_STATUS_ITEM;
    }
    if (m_media != Media::Present)
        return m_media == Media::DoorOpen ? MCIERR_DOOR_OPEN : MCIERR_NO_MEDIA;

    // The track field matters only for length and position. On a disc of 10 tracks, asking for
    // track 0 or 11 gives MCIERR_TRACK_OUT_OF_RANGE.
    const auto trackCount = static_cast<std::uint32_t>(m_toc.tracks.size());
    bool byTrack = flags & MCI_TRACK;
    if (byTrack && (parms->item == MCI_STATUS_LENGTH || parms->item == MCI_STATUS_POSITION)
        && (parms->track < 1 || parms->track > trackCount))
        return MCIERR_TRACK_OUT_OF_RANGE;

    switch (parms->item) {
    case MCI_STATUS_NUMBER_OF_TRACKS:
        parms->returnValue = trackCount;
        break;
    case MCI_STATUS_CURRENT_TRACK:
        parms->returnValue = static_cast<std::uint32_t>(trackAt(currentFrame()));
        break;
    case MCI_STATUS_POSITION:
        // A position by track is that track's start, packed as track:00:00:00.
        parms->returnValue
            = byTrack ? packPosition(parms->track, 0, 0, 0) : packedPosition(currentFrame());
        break;
    case MCI_STATUS_LENGTH: {
        // Without a track, the length is the span from the first track's start to the disc's end,
        // turned back from frames into sectors.
        std::int64_t sectors = byTrack ? m_toc.tracks[parms->track - 1].sectorCount
                                       : (discEnd() - discStart()) / kFramesPerSector;
        const Msf length = msfOfSectors(sectors);
        parms->returnValue = packLength(length.minutes, length.seconds, length.frames);
        break;
    }
    }
    return 0;
}

ErrorCode CdAudioDevice::play(DeviceId device, std::uint32_t flags, const PlayParms* parms)
{
    // A block is needed only for MCI_FROM, MCI_TO or MCI_NOTIFY. A bare play may pass none.
    if ((flags & (MCI_FROM | MCI_TO | MCI_NOTIFY)) && !parms)
        return MCIERR_BAD_PARAMETER_BLOCK;
    if (flags & MCI_WAIT)
        return MCIERR_CANNOT_WAIT;
    if (m_media != Media::Present)
        return m_media == Media::DoorOpen ? MCIERR_DOOR_OPEN : MCIERR_NO_MEDIA;

    // A stop whose discard the sound server answered late took an estimate of what was heard;
    // a play from that place starts where the server later said the ear was.
    if (!m_playing && m_position == m_discardedAt)
        m_position
            = std::clamp(m_position + m_parts.output->lateCorrection(), discStart(), discEnd());
    // Cleared here, so the late correction is applied to at most one play after each stop.
    m_discardedAt = -1;
    // By default a play runs from where the ear is now to the end of the disc.
    std::int64_t from = currentFrame();
    std::int64_t to = discEnd();
    if (flags & MCI_FROM) {
        if (ErrorCode error = frameOf(parms->from, from))
            return error;
    }
    if (flags & MCI_TO) {
        if (ErrorCode error = frameOf(parms->to, to))
            return error;
    }
    // A range whose end equals its start is accepted.
    if (to < from)
        return MCIERR_BAD_RANGE;
    int track = trackAt(from);
    // A play from the disc's end is exempt from the audio check, since no track lies there.
    if (from < discEnd() && !m_toc.tracks[static_cast<std::size_t>(track - 1)].audio)
        return MCIERR_NOT_AUDIO_TRACK;

    audio::StreamBuffer& stream = m_parts.mixer->cdStream();
    // A play that starts where the stream's last range ended joins it, also while that range's
    // tail is still to be heard.
    bool joins = (!m_playing || m_handedOff) && m_streamValid
        && segment().frameAt(stream.readIndex()) == from;
    // An earlier notified play is superseded even when the new one joins it.
    if (m_playing)
        finishNotice(MCI_NOTIFY_SUPERSEDED);
    if (!joins) {
        // What is queued of a range that ended plays out; what belongs to a cut play does not.
        if (m_playing) {
            stream.hold();
            m_parts.output->discard();
        }
        // restart gives a new generation, which the reader is started with. driveGone ignores
        // reports carrying an older one.
        m_generation = stream.restart();
        // The segment maps stream indices to disc frames from this read index on.
        m_segmentStream = stream.readIndex();
        m_segmentFrame = from;
        m_streamValid = true;
        m_instance->reader->start(m_generation, from, m_toc);
    }
    // Tokens only count up. rangeEnded and awaitTail ignore any token but the current play's.
    m_playToken = m_nextToken++;
    m_playing = true;
    m_handedOff = false;
    m_rangeStart = from;
    m_rangeEnd = to;
    // The mixer reports reaching this limit, tagged with the token, through the range listener.
    stream.setLimit(segment().indexOf(to), m_playToken);
    m_parts.output->wake();
    // Without MCI_NOTIFY no notice remains, since any earlier one was finished above.
    if (flags & MCI_NOTIFY)
        m_notice = Notice { parms->callback, device, m_playToken };
    return 0;
}

// Exactly one of MCI_SEEK_TO_START and MCI_TO is required. All checks come before the stop, so a
// refused seek leaves a play running. A seek only sets the position; nothing is read until the
// next play.
ErrorCode CdAudioDevice::seek(std::uint32_t flags, const SeekParms* parms)
{
    bool toStart = flags & MCI_SEEK_TO_START;
    bool toPosition = flags & MCI_TO;
    if (toStart == toPosition)
        return MCIERR_BAD_FLAGS;
    if (toPosition && !parms)
        return MCIERR_BAD_PARAMETER_BLOCK;
    if (m_media != Media::Present)
        return m_media == Media::DoorOpen ? MCIERR_DOOR_OPEN : MCIERR_NO_MEDIA;
    std::int64_t target = discStart();
    if (toPosition) {
        if (ErrorCode error = frameOf(parms->to, target))
            return error;
    }
    stopPlaying(MCI_NOTIFY_ABORTED);
    m_position = target;
    return 0;
}

void CdAudioDevice::stopPlaying(std::uint32_t noticeCode)
{
    if (m_playing) {
        // Nothing more leaves the stream, so that what the output throws away is exactly what
        // follows the last frame heard.
        std::uint64_t read = m_parts.mixer->cdStream().hold();
        // The position becomes the frame after the last one heard. m_discardedAt remembers it, so
        // that play can apply the output's late correction.
        m_position = heardFrameAfterDiscard(read, m_parts.output->discard());
        m_discardedAt = m_position;
    }
    m_playing = false;
    m_handedOff = false;
    // The restarted stream no longer follows the old segment, so no later play may join it.
    m_streamValid = false;
    m_generation = m_parts.mixer->cdStream().restart();
    if (m_instance)
        m_instance->reader->halt();
    finishNotice(noticeCode);
}

// Posts at most once per notice, then forgets it. A notice with no window is dropped silently.
void CdAudioDevice::finishNotice(std::uint32_t code)
{
    if (!m_notice)
        return;
    if (m_notice->window)
        platform::postMessage(m_notice->window, MM_MCINOTIFY, code, m_notice->device);
    m_notice.reset();
}

// The range's last frame has gone to the output; the output may still hold up to a second of
// it. The play goes on, for the display and for a stop, until the tail is all but heard.
void CdAudioDevice::rangeEnded(std::uint64_t token)
{
    if (!m_playing || token != m_playToken)
        return;
    m_handedOff = true;
    // The deadline is the time the unheard remainder needs, plus the slack. With half a second
    // left, it falls about 1.5 s from now.
    m_tailDeadline
        = std::chrono::steady_clock::now() + durationOf(m_rangeEnd - heardFrame()) + kTailSlack;
    awaitTail(token);
}

void CdAudioDevice::awaitTail(std::uint64_t token)
{
    if (!m_playing || token != m_playToken)
        return;
    std::int64_t left = m_rangeEnd - heardFrame();
    if (left > kNoticeLeadFrames && std::chrono::steady_clock::now() < m_tailDeadline) {
        // Wakes when about kNoticeLeadFrames remain. The extra millisecond makes up for durationOf
        // rounding down. Each wake measures again, so an output that runs slow just gets another
        // timer. With kSampleRate frames left, it wakes after 800 ms plus one.
        QTimer::singleShot(durationOf(left - kNoticeLeadFrames) + std::chrono::milliseconds(1),
            Qt::PreciseTimer, m_timerContext.get(), [this, token] { awaitTail(token); });
        return;
    }
    // The position is set to the range's end rather than the heard frame. m_streamValid stays
    // true, so a play from that frame can join the stream.
    m_playing = false;
    m_handedOff = false;
    m_position = m_rangeEnd;
    if (m_notice && m_notice->token == token)
        finishNotice(MCI_NOTIFY_SUCCESSFUL);
}

// Reports from a reading that a later play or stop replaced are dropped. Otherwise the disc is
// gone: play is aborted, the tracks are cleared and the position is 0.
void CdAudioDevice::driveGone(std::uint64_t generation)
{
    if (generation != m_generation)
        return;
    stopPlaying(MCI_NOTIFY_ABORTED);
    m_media = Media::Absent;
    m_toc.tracks.clear();
    m_position = 0;
}

// Ignored while nothing is open or when the media did not change. A table of contents is kept only
// for a present disc.
void CdAudioDevice::mediaChanged(Media media, const cdrom::TableOfContents& toc)
{
    if (!m_instance || media == m_media)
        return;
    stopPlaying(MCI_NOTIFY_ABORTED);
    m_media = media;
    m_toc = media == Media::Present ? toc : cdrom::TableOfContents {};
    m_position = discStart();
}

ErrorCode CdAudioDevice::frameOf(std::uint32_t packed, std::int64_t& frame) const
{
    // The packed value holds the track in byte 0 and minutes, seconds and frames in bytes 1 to 3.
    // The track is 1-based, and the time is an offset inside that track.
    unsigned track = byteOf(packed, 0);
    if (track < 1 || track > m_toc.tracks.size())
        return MCIERR_TRACK_OUT_OF_RANGE;
    const cdrom::Track& t = m_toc.tracks[track - 1];
    const Msf time { byteOf(packed, 1), byteOf(packed, 2), byteOf(packed, 3) };
    std::int64_t offset = sectorsOfMsf(time);
    // The offset must lie inside the track. On a track of 1000 sectors, an offset of 1000 sectors
    // gives MCIERR_POSITION_OUT_OF_RANGE.
    if (!isValidMsf(time) || offset >= t.sectorCount)
        return MCIERR_POSITION_OUT_OF_RANGE;
    frame = (t.firstSector + offset) * kFramesPerSector;
    return 0;
}

PlaySegment CdAudioDevice::segment() const { return { m_segmentStream, m_segmentFrame }; }

std::int64_t CdAudioDevice::heardFrame() const
{
    return segment().heardFrame(
        m_parts.mixer->cdStream().readIndex(), m_parts.output->queuedFrames(), m_rangeEnd);
}

std::int64_t CdAudioDevice::heardFrameAfterDiscard(
    std::uint64_t readIndex, std::uint64_t discarded) const
{
    return segment().heardFrameAfterDiscard(readIndex, discarded, m_rangeEnd);
}

// A play that joins the one before reports its own range from the start, although the old
// range's last frames (at most the notice's lead) may still be on their way to the ear: the
// display never shows a track behind the one the program asked for.
std::int64_t CdAudioDevice::currentFrame() const
{
    // While playing, this is never before the range's start; otherwise it is the stored position.
    return m_playing ? std::max(heardFrame(), m_rangeStart) : m_position;
}

// 0 when there are no tracks, as after the door opens.
std::int64_t CdAudioDevice::discStart() const
{
    return m_toc.tracks.empty()
        ? 0
        : static_cast<std::int64_t>(m_toc.tracks.front().firstSector) * kFramesPerSector;
}

std::int64_t CdAudioDevice::discEnd() const
{
    return static_cast<std::int64_t>(m_toc.endSector()) * kFramesPerSector;
}

// Gives the last track whose first sector is at or before the frame's sector, and 1 for anything
// before track 2. With tracks starting at sectors 0, 1000 and 5000, sector 4999 gives 2 and sector
// 5000 gives 3.
int CdAudioDevice::trackAt(std::int64_t frame) const
{
    std::int64_t sector = frame / kFramesPerSector;
    int track = 1;
    for (std::size_t i = 1; i < m_toc.tracks.size(); ++i) {
        if (sector >= m_toc.tracks[i].firstSector)
            track = static_cast<int>(i) + 1;
    }
    return track;
}

std::uint32_t CdAudioDevice::packedPosition(std::int64_t frame) const
{
    int track = trackAt(frame);
    // The offset is floored at 0, so a frame before its track's first sector reads as the track's
    // start.
    std::int64_t offset = std::max<std::int64_t>(0,
        frame / kFramesPerSector - m_toc.tracks[static_cast<std::size_t>(track - 1)].firstSector);
    const Msf time = msfOfSectors(offset);
    return packPosition(static_cast<unsigned>(track), time.minutes, time.seconds, time.frames);
}

// The drive is only opened at the first MCI_OPEN, through openDrive. The mixer and output are the
// process's own, shared with the rest of the program.
std::unique_ptr<MciDriver> createCdAudioDevice()
{
    CdAudioDevice::Parts parts;
    parts.openDrive = [] { return cdrom::openConfiguredDrive(); };
    parts.mixer = &audio::processMixer();
    parts.output = &audio::processOutput();
    return std::make_unique<CdAudioDevice>(std::move(parts));
}

} // namespace mci
