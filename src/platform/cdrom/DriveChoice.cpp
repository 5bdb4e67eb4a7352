// The choice is made afresh for every device instance, so a drive plugged in while the
// program waits for a disc is found at the next open.
#include "platform/cdrom/DriveChoice.h"

#include "platform/cdrom/CdioDrive.h"
#include "platform/cdrom/DemoDrive.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <strings.h>

namespace cdrom {

namespace {
    std::string remembered;
    std::string chosen;

    std::unique_ptr<Drive> driveFor(const std::string& path)
    {
        if (path == "demo")
            return std::make_unique<DemoDrive>();
        return std::make_unique<CdioDrive>(path);
    }

    std::unique_ptr<Drive> defaultDrive(const std::string& gone)
    {
        const std::string first = CdioDrive::firstHardwareDrive();
        if (!gone.empty()) {
            std::fprintf(stderr, "quibrel: the disc image %s is gone; playing %s instead\n",
                gone.c_str(), first.empty() ? "the demo disc" : first.c_str());
        }
        if (first.empty())
            return std::make_unique<DemoDrive>();
        return std::make_unique<CdioDrive>(first);
    }
}

std::unique_ptr<Drive> openConfiguredDrive()
{
    if (!chosen.empty())
        return driveFor(chosen);
    const char* configured = std::getenv("QUIBREL_CDROM");
    if (configured && *configured)
        return driveFor(configured);
    if (remembered.empty())
        return defaultDrive({});
    std::error_code error;
    if (std::filesystem::exists(remembered, error))
        return driveFor(remembered);
    // Said once: the next opens take the fallback without a word.
    std::string gone;
    gone.swap(remembered);
    return defaultDrive(gone);
}

void chooseSource(std::string path, SourceChoice how)
{
    (how == SourceChoice::Chosen ? chosen : remembered) = std::move(path);
}

bool isDiscImageName(const std::string& path)
{
    const auto dot = path.rfind('.');
    if (dot == std::string::npos)
        return false;
    const char* extension = path.c_str() + dot;
    return strcasecmp(extension, ".cue") == 0 || strcasecmp(extension, ".toc") == 0
        || strcasecmp(extension, ".nrg") == 0;
}

} // namespace cdrom
