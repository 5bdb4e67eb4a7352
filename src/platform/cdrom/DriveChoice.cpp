// The choice is made afresh for every device instance, so a drive plugged in while the
// program waits for a disc is found at the next open.
#include "platform/cdrom/DriveChoice.h"

#include "platform/cdrom/CdioDrive.h"
#include "platform/cdrom/DemoDrive.h"

#include <cstdlib>
#include <string>

namespace cdrom {

std::unique_ptr<Drive> openConfiguredDrive()
{
    const char* chosen = std::getenv("QUIBREL_CDROM");
    std::string path = chosen ? chosen : "";
    if (path == "demo")
        return std::make_unique<DemoDrive>();
    if (path.empty())
        path = CdioDrive::firstHardwareDrive();
    if (path.empty())
        return std::make_unique<DemoDrive>();
    return std::make_unique<CdioDrive>(path);
}

} // namespace cdrom
