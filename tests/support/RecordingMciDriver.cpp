// The recording fake CD-audio device and the expected-call builders.
#include "RecordingMciDriver.h"

using namespace mci;

std::ostream& operator<<(std::ostream& out, const MciCall& call)
{
    // Command and flags print in hex; std::dec then puts the rest back to decimal. block is cast
    // because the enum class has no operator<<.
    return out << "{device " << call.device << ", command 0x" << std::hex << call.command
               << ", flags 0x" << call.flags << std::dec << ", block "
               << static_cast<int>(call.block) << ", callback " << call.callback << ", item "
               << call.item << ", track " << call.track << ", from " << call.from << ", to "
               << call.to << ", timeFormat " << call.timeFormat << ", deviceType "
               << call.deviceType << "}";
}

RecordingMciDriver::RecordingMciDriver() { setDriver(this); }

RecordingMciDriver::~RecordingMciDriver()
{
    // It uninstalls itself only if still installed, so a driver installed later, such as a
    // fixture's CD-audio device, is left in place.
    if (driver() == this)
        setDriver(nullptr);
}

ErrorCode RecordingMciDriver::sendCommand(
    DeviceId device, std::uint32_t command, std::uint32_t flags, ParamBlock parms)
{
    MciCall call { device, command, flags };
    // Every block type carries a callback, so it is taken whatever the variant holds; other fields
    // depend on the type below.
    std::visit([&call](auto* block) { call.callback = block->callback; }, parms);
    if (auto* open = std::get_if<OpenParms*>(&parms)) {
        call.block = MciBlock::Open;
        call.deviceType = (*open)->deviceType;
    } else if (auto* set = std::get_if<SetParms*>(&parms)) {
        call.block = MciBlock::Set;
        call.timeFormat = (*set)->timeFormat;
    } else if (auto* status = std::get_if<StatusParms*>(&parms)) {
        call.block = MciBlock::Status;
        call.item = (*status)->item;
        call.track = (*status)->track;
    } else if (auto* play = std::get_if<PlayParms*>(&parms)) {
        call.block = MciBlock::Play;
        call.from = (*play)->from;
        call.to = (*play)->to;
    } else if (auto* seek = std::get_if<SeekParms*>(&parms)) {
        call.block = MciBlock::Seek;
        call.to = (*seek)->to;
    }
    // Recording happens before any answer, so failed opens, failed plays and commands to unknown
    // devices all appear in calls.
    calls.push_back(call);

    if (command == MCI_OPEN) {
        // A failed open records the call but uses up no id.
        if (openError)
            return openError;
        // Ids start at 1 and are never reused: open, close, open yields 1 and then 2.
        DeviceId id = nextId_++;
        openIds.insert(id);
        std::get<OpenParms*>(parms)->deviceId = id;
        return 0;
    }
    // Every command but open needs an id from a successful open that has not been closed.
    if (!openIds.count(device))
        return kInvalidDeviceId;
    switch (command) {
    case MCI_CLOSE:
        openIds.erase(device);
        return 0;
    case MCI_STATUS: {
        auto* status = std::get<StatusParms*>(parms);
        const bool inDrive = discPresent && !doorOpen;
        switch (status->item) {
        case MCI_STATUS_MODE:
            // An open door wins, then a missing disc; only a disc in a closed drive reports the
            // settable mode.
            status->returnValue = doorOpen ? MCI_MODE_OPEN
                : discPresent              ? mode
                                           : MCI_MODE_NOT_READY;
            break;
        case MCI_STATUS_MEDIA_PRESENT:
            status->returnValue = inDrive ? 1 : 0;
            break;
        case MCI_STATUS_POSITION:
            status->returnValue = inDrive ? position : 0;
            break;
        case MCI_STATUS_NUMBER_OF_TRACKS:
            status->returnValue = inDrive ? trackCount : 0;
            break;
        case MCI_STATUS_LENGTH:
            // With MCI_TRACK the length comes from trackLengths; operator[] answers 0 for a track
            // never set, and adds it to the map.
            status->returnValue = !inDrive ? 0
                : (flags & MCI_TRACK)      ? trackLengths[status->track]
                                           : discLength;
            break;
        case MCI_STATUS_CURRENT_TRACK:
            status->returnValue = inDrive ? currentTrack : 0;
            break;
        }
        // Items not listed leave returnValue untouched and still succeed.
        return 0;
    }
    case MCI_PLAY:
        // A failing play returns before mode changes, so the mode stays as it was.
        if (playError)
            return playError;
        mode = MCI_MODE_PLAY;
        return 0;
    case MCI_STOP:
        mode = MCI_MODE_STOP;
        return 0;
    case MCI_SET:
        // Opening the door also stops play. If one call carries both flags, the door ends closed
        // but play stays stopped.
        if (flags & MCI_SET_DOOR_OPEN) {
            doorOpen = true;
            mode = MCI_MODE_STOP;
        }
        if (flags & MCI_SET_DOOR_CLOSED)
            doorOpen = false;
        return 0;
    default:
        // Seek and any other command succeed without changing state.
        return 0;
    }
}

std::string RecordingMciDriver::errorString(ErrorCode error)
{
    auto text = errorTexts.find(error);
    // Codes without a text answer an empty string.
    return text != errorTexts.end() ? text->second : "";
}

namespace expect {

MciCall open(platform::WindowHandle callback)
{
    MciCall call { 0, MCI_OPEN, 0x3102, MciBlock::Open, callback };
    call.deviceType = MCI_DEVTYPE_CD_AUDIO;
    return call;
}

MciCall close(DeviceId device, platform::WindowHandle callback)
{
    return { device, MCI_CLOSE, 0, MciBlock::Generic, callback };
}

MciCall setTimeFormat(DeviceId device, platform::WindowHandle callback)
{
    MciCall call { device, MCI_SET, 0x400, MciBlock::Set, callback };
    call.timeFormat = MCI_FORMAT_TMSF;
    return call;
}

MciCall status(
    DeviceId device, std::uint32_t flags, std::uint32_t item, platform::WindowHandle callback)
{
    MciCall call { device, MCI_STATUS, flags, MciBlock::Status, callback };
    call.item = item;
    return call;
}

MciCall play(
    DeviceId device, std::uint32_t flags, std::uint32_t from, platform::WindowHandle callback)
{
    MciCall call { device, MCI_PLAY, flags, MciBlock::Play, callback };
    call.from = from;
    // Expected plays cover a span of one: from 3 gives to 4.
    call.to = from + 1;
    return call;
}

MciCall stop(DeviceId device, platform::WindowHandle callback)
{
    return { device, MCI_STOP, 2, MciBlock::Generic, callback };
}

MciCall seekToStart(DeviceId device, platform::WindowHandle callback)
{
    // This expected seek leaves to at 0.
    return { device, MCI_SEEK, 0x102, MciBlock::Seek, callback };
}

} // namespace expect
