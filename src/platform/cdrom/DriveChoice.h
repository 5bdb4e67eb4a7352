// Which drive the device plays: QUIBREL_CDROM names a device path, an image or "demo";
// without it the first hardware drive libcdio finds, else the demo disc.
#pragma once

#include <memory>

namespace cdrom {

class Drive;

// UI thread. Never null: a path that cannot be opened gives a drive that reads as empty.
std::unique_ptr<Drive> openConfiguredDrive();

} // namespace cdrom
