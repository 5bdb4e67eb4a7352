// A fake CD-audio device for tests: records every command with its flags and block, and answers
// from a few settable fields (disc present, mode, track table, errors). Installs itself as the
// driver of mciSendCommand while it lives.
#pragma once

#include "platform/mci/Mci.h"

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

enum class MciBlock { Generic, Open, Set, Status, Play, Seek };

// One command as it arrived, with the fields of its block that the command uses.
struct MciCall {
    mci::DeviceId device = 0;
    std::uint32_t command = 0;
    std::uint32_t flags = 0;
    MciBlock block = MciBlock::Generic;
    platform::WindowHandle callback = 0;
    std::uint32_t item = 0; // status
    std::uint32_t track = 0; // status
    std::uint32_t from = 0; // play
    std::uint32_t to = 0; // play, seek
    std::uint32_t timeFormat = 0; // set
    std::uint32_t deviceType = 0; // open

    bool operator==(const MciCall&) const = default;
};
std::ostream& operator<<(std::ostream& out, const MciCall& call);

class RecordingMciDriver : public mci::MciDriver {
public:
    static constexpr mci::ErrorCode kInvalidDeviceId = 257;

    RecordingMciDriver();
    ~RecordingMciDriver() override;

    mci::ErrorCode sendCommand(mci::DeviceId device, std::uint32_t command, std::uint32_t flags,
        mci::ParamBlock parms) override;
    std::string errorString(mci::ErrorCode error) override;

    // The device's answers.
    mci::ErrorCode openError = 0;
    mci::ErrorCode playError = 0;
    bool discPresent = true;
    std::uint32_t mode = mci::MCI_MODE_STOP;
    std::uint32_t trackCount = 2;
    std::uint32_t discLength = mci::packLength(74, 33, 40);
    std::uint32_t currentTrack = 1;
    std::uint32_t position = 0; // packed track, minutes, seconds, frames
    std::map<std::uint32_t, std::uint32_t> trackLengths; // packed, by track
    bool doorOpen = false; // the door commands open and close it; an open door hides the disc
    std::map<mci::ErrorCode, std::string> errorTexts;

    std::vector<MciCall> calls;
    std::set<mci::DeviceId> openIds; // instances open now

private:
    mci::DeviceId nextId_ = 1;
};

// Expected calls, for comparing with RecordingMciDriver::calls.
namespace expect {
MciCall open(platform::WindowHandle callback);
MciCall close(mci::DeviceId device, platform::WindowHandle callback);
MciCall setTimeFormat(mci::DeviceId device, platform::WindowHandle callback);
MciCall status(
    mci::DeviceId device, std::uint32_t flags, std::uint32_t item, platform::WindowHandle callback);
MciCall play(
    mci::DeviceId device, std::uint32_t flags, std::uint32_t from, platform::WindowHandle callback);
MciCall stop(mci::DeviceId device, platform::WindowHandle callback);
MciCall seekToStart(mci::DeviceId device, platform::WindowHandle callback);
} // namespace expect
