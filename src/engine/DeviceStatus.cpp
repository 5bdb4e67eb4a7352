// The status query.
#include "engine/DeviceStatus.h"

#include "platform/mci/Mci.h"

std::uint32_t deviceStatus(std::uint16_t deviceId, platform::WindowHandle callback,
    std::uint32_t flags, std::uint32_t item, std::uint32_t track)
{
    // The track is only read for items asked with MCI_TRACK in the flags.
    mci::StatusParms status { callback };
    status.item = item;
    status.track = track;
    // The command's result is ignored; the value is whatever the block holds afterwards.
    mci::mciSendCommand(deviceId, mci::MCI_STATUS, flags, &status);
    return status.returnValue;
}
