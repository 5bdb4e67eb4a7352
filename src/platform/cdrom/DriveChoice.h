// Which drive the device plays: an image the user chose during this run; else QUIBREL_CDROM,
// naming a device path, an image or "demo"; else the image the user chose in an earlier run,
// while it is there; else the first hardware drive libcdio finds, else the demo disc.
#pragma once

#include <memory>
#include <string>

namespace cdrom {

class Drive;

// UI thread. Never null: a path that cannot be opened gives a drive that reads as empty.
std::unique_ptr<Drive> openConfiguredDrive();

enum class SourceChoice {
    Remembered, // from an earlier run: QUIBREL_CDROM goes before it
    Chosen, // in this run: goes before QUIBREL_CDROM
};

// UI thread. Takes effect at the next open of the device; an empty path forgets the choice.
void chooseSource(std::string path, SourceChoice how);

// Whether a file's name marks a disc image the user may choose (.cue, .toc, .nrg).
bool isDiscImageName(const std::string& path);

} // namespace cdrom
