// The two entry points of the command interface, forwarding to the installed driver.
#include "platform/mci/Mci.h"

#include "platform/cdrom/DiscText.h"
#include "platform/cdrom/Drive.h"

#include <cstring>

namespace mci {

namespace {
    // Not owned; it stays null until setDriver is called.
    MciDriver* installed = nullptr;
    constexpr ErrorCode kNoDriver = MCIERR_NO_DRIVER;
}

void setDriver(MciDriver* driver) { installed = driver; }
MciDriver* driver() { return installed; }

ErrorCode mciSendCommand(
    DeviceId device, std::uint32_t command, std::uint32_t flags, ParamBlock parms)
{
    // With no driver, every command fails with kNoDriver and parms is left untouched.
    return installed ? installed->sendCommand(device, command, flags, parms) : kNoDriver;
}

bool MciDriver::discText(DeviceId, cdrom::DiscText&) { return false; }

bool mciGetDiscText(DeviceId device, cdrom::DiscText& text)
{
    // Clearing first means a false result leaves text empty; a driver that says yes but fills
    // nothing still yields false.
    text = {};
    return installed && installed->discText(device, text) && !text.empty();
}

bool MciDriver::tableOfContents(DeviceId, cdrom::TableOfContents&) { return false; }

bool mciGetTableOfContents(DeviceId device, cdrom::TableOfContents& toc)
{
    toc = {};
    return installed && installed->tableOfContents(device, toc) && !toc.tracks.empty();
}

bool mciGetErrorString(ErrorCode error, char* buffer, std::size_t size)
{
    // With no room even for the terminator, nothing is written.
    if (size == 0)
        return false;
    // With no driver, only kNoDriver has text; every other code gets an empty string and false.
    std::string text = installed
        ? installed->errorString(error)
        : (error == kNoDriver ? "The CD-audio device is not available." : "");
    // For example, size 8 and a 20-character text copy 7 characters plus the terminator, and the
    // result is still true.
    std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return !text.empty();
}

} // namespace mci
