// The CD-audio device behind mciSendCommand: opens, plays, stops, seeks, answers status
// queries from what it holds in memory, works the door, and posts one completion notice per
// notified play. It lives on the UI thread; a drive reader and an audio output do the rest.
// What those threads report reaches the UI thread through the device's mailbox
// (DeviceMailbox); the device itself reaches the program only by posting completion notices to
// its windows.
#pragma once

#include "platform/cdrom/DiscReader.h"
#include "platform/cdrom/Drive.h"
#include "platform/mci/Mci.h"
#include "platform/mci/PlaySegment.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace audio {
class Mixer;
class AudioOutput;
}

namespace mci {

class DeviceMailbox;

class CdAudioDevice : public MciDriver {
public:
    struct Parts {
        // Called on the first open of an instance; the instance lives until the last close.
        std::function<std::unique_ptr<cdrom::Drive>()> openDrive;
        audio::Mixer* mixer = nullptr;
        audio::AudioOutput* output = nullptr; // started here; not owned
        cdrom::DiscReader::Mode readerMode = cdrom::DiscReader::Mode::Thread;
    };

    explicit CdAudioDevice(Parts parts);
    ~CdAudioDevice() override;
    CdAudioDevice(const CdAudioDevice&) = delete;
    CdAudioDevice& operator=(const CdAudioDevice&) = delete;

    ErrorCode sendCommand(
        DeviceId device, std::uint32_t command, std::uint32_t flags, ParamBlock parms) override;
    std::string errorString(ErrorCode error) override;
    bool discText(DeviceId device, cdrom::DiscText& text) override;
    bool tableOfContents(DeviceId device, cdrom::TableOfContents& toc) override;

    // For tests on a manual reader: the reader of the open instance, or null.
    cdrom::DiscReader* reader() const;

private:
    struct Instance;
    struct Notice {
        platform::WindowHandle window;
        DeviceId device;
        std::uint64_t token;
    };

    ErrorCode open(std::uint32_t flags, OpenParms* parms);
    ErrorCode close(DeviceId device);
    ErrorCode set(std::uint32_t flags, const SetParms* parms);
    ErrorCode status(std::uint32_t flags, StatusParms* parms) const;
    ErrorCode play(DeviceId device, std::uint32_t flags, const PlayParms* parms);
    ErrorCode seek(std::uint32_t flags, const SeekParms* parms);

    // Parses a packed position into a disc frame, or returns an error code.
    ErrorCode frameOf(std::uint32_t packed, std::int64_t& frame) const;
    std::int64_t currentFrame() const;
    // The segment that the CD stream carries now.
    PlaySegment segment() const;
    std::int64_t heardFrame() const;
    // The disc frame heard last, once the output has been stopped with queued frames discarded.
    std::int64_t heardFrameAfterDiscard(std::uint64_t readIndex, std::uint64_t discarded) const;
    int trackAt(std::int64_t frame) const;
    std::uint32_t packedPosition(std::int64_t frame) const;
    std::int64_t discStart() const;
    std::int64_t discEnd() const;

    // Stops what plays (the position stays where it was heard); a pending notice gets code.
    void stopPlaying(std::uint32_t noticeCode);
    void finishNotice(std::uint32_t code);
    void mediaChanged(cdrom::Media media, const cdrom::TableOfContents& toc);
    void rangeEnded(std::uint64_t token);
    void awaitTail(std::uint64_t token);
    void driveGone(std::uint64_t generation);

    Parts m_parts;
    std::unique_ptr<QObject> m_timerContext; // the tail's timers go with the device
    std::unique_ptr<DeviceMailbox> m_mailbox; // declared before m_instance: outlives the reader
    std::unique_ptr<Instance> m_instance;
    std::vector<DeviceId> m_openIds;
    bool m_exclusive = false;

    cdrom::Media m_media = cdrom::Media::Absent;
    cdrom::TableOfContents m_toc;
    bool m_playing = false;
    bool m_handedOff = false; // the range's last frame has gone to the output, not yet heard
    std::chrono::steady_clock::time_point m_tailDeadline;
    std::int64_t m_position = 0; // disc frame, while not playing
    std::int64_t m_discardedAt = -1; // m_position as the last stop's discard left it
    std::int64_t m_rangeStart = 0;
    std::int64_t m_rangeEnd = 0;
    std::uint64_t m_playToken = 0;
    std::uint64_t m_nextToken = 1;
    std::uint64_t m_generation = 0;
    bool m_streamValid = false; // the reader runs on from m_segmentFrame without a break
    std::uint64_t m_segmentStream = 0;
    std::int64_t m_segmentFrame = 0;
    std::optional<Notice> m_notice;
};

// The device for the program: drive from QUIBREL_CDROM (see cdrom::openConfiguredDrive),
// the process's mixer and output.
std::unique_ptr<MciDriver> createCdAudioDevice();

} // namespace mci
