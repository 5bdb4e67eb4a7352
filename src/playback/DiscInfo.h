// What the Disc Info dialog shows, read from the engine and, for the lengths, from the
// CD-audio device at the moment the dialog opens. Titles and rows are Latin-1 bytes.
#pragma once

#include "platform/ui/WindowHandle.h"

#include <string>
#include <vector>

class DiscEngine;

struct DiscInfo {
    std::string title;
    std::string tracks;
    std::string totalLength;
    std::string status;
    std::string mode;
    std::vector<std::string> playlistRows;
    std::vector<std::string> trackRows;
    // The rows shown in the two drop-down lists; -1 when that list is empty.
    int playlistSelection = -1;
    int trackSelection = -1;

    // Asks the device for the disc's and each track's length (callback: the asking window).
    static DiscInfo read(const DiscEngine& engine, platform::WindowHandle callback);
};
