// The command interface of the CD-audio device: command numbers, flags, items, parameter
// blocks and packed times, and the two entry points the program calls. What answers the
// commands is an MciDriver (the real device, or a test fake).
#pragma once

#include "platform/ui/WindowHandle.h"

#include <cstdint>
#include <string>
#include <variant>

namespace cdrom {
struct DiscText;
struct TableOfContents;
}

namespace mci {

using DeviceId = std::uint16_t;
using ErrorCode = std::uint32_t;

// Commands.
constexpr std::uint32_t MCI_OPEN = 0x0803;
constexpr std::uint32_t MCI_CLOSE = 0x0804;
constexpr std::uint32_t MCI_PLAY = 0x0806;
constexpr std::uint32_t MCI_SEEK = 0x0807;
constexpr std::uint32_t MCI_STOP = 0x0808;
constexpr std::uint32_t MCI_SET = 0x080D;
constexpr std::uint32_t MCI_STATUS = 0x0814;

// Flags common to all commands.
constexpr std::uint32_t MCI_NOTIFY = 0x0001;
constexpr std::uint32_t MCI_WAIT = 0x0002;
constexpr std::uint32_t MCI_FROM = 0x0004;
constexpr std::uint32_t MCI_TO = 0x0008;
constexpr std::uint32_t MCI_TRACK = 0x0010;

// Flags of single commands.
constexpr std::uint32_t MCI_OPEN_SHAREABLE = 0x0100;
constexpr std::uint32_t MCI_OPEN_TYPE_ID = 0x1000;
constexpr std::uint32_t MCI_OPEN_TYPE = 0x2000;
constexpr std::uint32_t MCI_STATUS_ITEM = 0x0100;
constexpr std::uint32_t MCI_SEEK_TO_START = 0x0100;
constexpr std::uint32_t MCI_SET_DOOR_OPEN = 0x0100;
constexpr std::uint32_t MCI_SET_DOOR_CLOSED = 0x0200;
constexpr std::uint32_t MCI_SET_TIME_FORMAT = 0x0400;

// Status items.
constexpr std::uint32_t MCI_STATUS_LENGTH = 1;
constexpr std::uint32_t MCI_STATUS_POSITION = 2;
constexpr std::uint32_t MCI_STATUS_NUMBER_OF_TRACKS = 3;
constexpr std::uint32_t MCI_STATUS_MODE = 4;
constexpr std::uint32_t MCI_STATUS_MEDIA_PRESENT = 5;
constexpr std::uint32_t MCI_STATUS_CURRENT_TRACK = 8;

// Modes. An empty drive with its door closed is not ready.
constexpr std::uint32_t MCI_MODE_NOT_READY = 524;
constexpr std::uint32_t MCI_MODE_STOP = 525;
constexpr std::uint32_t MCI_MODE_PLAY = 526;
constexpr std::uint32_t MCI_MODE_OPEN = 530;

constexpr std::uint32_t MCI_FORMAT_TMSF = 10;
constexpr std::uint32_t MCI_DEVTYPE_CD_AUDIO = 516;

// The completion notice: message number, and its codes (the notice's wParam).
constexpr std::uint32_t MM_MCINOTIFY = 0x03B9;
constexpr std::uint32_t MCI_NOTIFY_SUCCESSFUL = 1;
constexpr std::uint32_t MCI_NOTIFY_SUPERSEDED = 2;
constexpr std::uint32_t MCI_NOTIFY_ABORTED = 4;
constexpr std::uint32_t MCI_NOTIFY_FAILURE = 8;

// The device refuses to play a data track with this code.
constexpr ErrorCode MCIERR_NOT_AUDIO_TRACK = 262;
// The other refusals of the CD-audio device; each has its own text (errorString).
constexpr ErrorCode MCIERR_NO_DRIVER = 266; // no driver installed behind mciSendCommand
constexpr ErrorCode MCIERR_BAD_DEVICE_ID = 301;
constexpr ErrorCode MCIERR_BAD_DEVICE_TYPE = 302;
constexpr ErrorCode MCIERR_NOT_SHAREABLE = 303;
constexpr ErrorCode MCIERR_UNSUPPORTED_COMMAND = 304;
constexpr ErrorCode MCIERR_BAD_FLAGS = 305;
constexpr ErrorCode MCIERR_BAD_PARAMETER_BLOCK = 306;
constexpr ErrorCode MCIERR_BAD_TIME_FORMAT = 307;
constexpr ErrorCode MCIERR_BAD_STATUS_ITEM = 308;
constexpr ErrorCode MCIERR_NO_MEDIA = 309;
constexpr ErrorCode MCIERR_DOOR_OPEN = 310;
constexpr ErrorCode MCIERR_TRACK_OUT_OF_RANGE = 311;
constexpr ErrorCode MCIERR_POSITION_OUT_OF_RANGE = 312;
constexpr ErrorCode MCIERR_BAD_RANGE = 313;
constexpr ErrorCode MCIERR_CANNOT_WAIT = 314;

// Parameter blocks. Each begins with the window that receives the completion notice.
struct GenericParms {
    platform::WindowHandle callback = 0;
};
struct OpenParms {
    platform::WindowHandle callback = 0;
    DeviceId deviceId = 0; // filled in by a successful open
    std::uint32_t deviceType = 0; // with MCI_OPEN_TYPE_ID: the type number in the low word
    const char* element = nullptr;
    const char* alias = nullptr;
};
struct SetParms {
    platform::WindowHandle callback = 0;
    std::uint32_t timeFormat = 0;
    std::uint32_t audio = 0;
};
struct StatusParms {
    platform::WindowHandle callback = 0;
    std::uint32_t returnValue = 0;
    std::uint32_t item = 0;
    std::uint32_t track = 0;
};
struct PlayParms {
    platform::WindowHandle callback = 0;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
};
struct SeekParms {
    platform::WindowHandle callback = 0;
    std::uint32_t to = 0;
};

using ParamBlock
    = std::variant<GenericParms*, OpenParms*, SetParms*, StatusParms*, PlayParms*, SeekParms*>;

// Packed times, byte 0 lowest. A position: track, minutes, seconds, frames.
// A length: minutes, seconds, frames.
constexpr std::uint32_t packPosition(
    unsigned track, unsigned minutes, unsigned seconds, unsigned frames)
{
    return (track & 0xFF) | (minutes & 0xFF) << 8 | (seconds & 0xFF) << 16 | (frames & 0xFF) << 24;
}
constexpr std::uint32_t packLength(unsigned minutes, unsigned seconds, unsigned frames)
{
    return (minutes & 0xFF) | (seconds & 0xFF) << 8 | (frames & 0xFF) << 16;
}
constexpr unsigned byteOf(std::uint32_t packed, int index) { return packed >> (8 * index) & 0xFF; }

// Whatever answers the commands. Called on the UI thread only.
class MciDriver {
public:
    virtual ~MciDriver() = default;
    // Carries out one command; returns 0 or an error code. Never delivers a notice from
    // inside the call: notices are posted (platform::postMessage) and arrive later.
    virtual ErrorCode sendCommand(
        DeviceId device, std::uint32_t command, std::uint32_t flags, ParamBlock parms)
        = 0;
    // The text for an error code this driver returns.
    virtual std::string errorString(ErrorCode error) = 0;
    // The names the disc in an open device carries (CD-Text); false when it carries none.
    virtual bool discText(DeviceId device, cdrom::DiscText& text);
    // The table of contents of the disc in an open device; false when there is no disc.
    virtual bool tableOfContents(DeviceId device, cdrom::TableOfContents& toc);
};

// The driver that mciSendCommand reaches. Not owned. Tests install their fake here;
// the program installs the real device at start.
void setDriver(MciDriver* driver);
MciDriver* driver();

// Sends one command to the installed driver. With no driver installed every command fails.
ErrorCode mciSendCommand(
    DeviceId device, std::uint32_t command, std::uint32_t flags, ParamBlock parms);

// The names the disc of an open device carries, from the installed driver; false when the
// disc carries none or there is no disc.
bool mciGetDiscText(DeviceId device, cdrom::DiscText& text);

// The table of contents of the disc in an open device, from the installed driver; false when
// there is no disc or the driver cannot tell.
bool mciGetTableOfContents(DeviceId device, cdrom::TableOfContents& toc);

// Copies the text of an error code into buffer (size bytes, zero-terminated, cut to fit).
// Returns false when the code has no text.
bool mciGetErrorString(ErrorCode error, char* buffer, std::size_t size);

} // namespace mci
