// A CD drive as the device sees it: a table of contents and audio sectors to read. What it
// is not: a player. Playing, positions and notices belong to the device above it.
#pragma once

#include "platform/cdrom/DiscText.h"

#include <cstdint>
#include <vector>

namespace cdrom {

// Audio arrives in sectors of 1/75 s; each holds 588 stereo frames of 16-bit samples.
constexpr int kFramesPerSector = 588;
constexpr int kSamplesPerSector = kFramesPerSector * 2;
constexpr int kSectorsPerSecond = 75;

struct Track {
    int firstSector = 0; // from the start of the disc
    int sectorCount = 0;
    bool audio = true;
};

struct TableOfContents {
    std::vector<Track> tracks; // tracks[0] is track 1
    int endSector() const
    {
        return tracks.empty() ? 0 : tracks.back().firstSector + tracks.back().sectorCount;
    }
};

enum class Media {
    Present, // a disc with a readable table of contents in a closed drive
    Absent, // closed drive without a disc, or a drive or image that has gone away
    DoorOpen,
};

enum class ReadResult {
    Ok,
    BadSector, // unreadable here, perhaps readable on a retry: conceal it
    Gone, // the disc, drive or image is no longer there: stop playing
};

class Drive {
public:
    virtual ~Drive() = default;

    // Calls may come from the UI thread and the reader thread; an implementation serializes
    // them itself, one call at a time, so a UI call waits at most for one short read.

    // UI thread, for commands that wait (open, door closed). Looks at the drive afresh: media
    // state and, when present, the table of contents into toc. May touch hardware.
    virtual Media refresh(TableOfContents& toc) = 0;

    // Reader thread only. Reads count sectors from first into samples (count * 1176 values,
    // interleaved left/right, host order). On anything but Ok the contents are unspecified.
    virtual ReadResult read(int first, int count, std::int16_t* samples) = 0;

    // Reader thread only, about once a second while it runs: whether the disc is still there.
    // Cheaper than refresh and never reads the table of contents.
    virtual Media probe() = 0;

    // UI thread, for the door commands. Opens or closes the tray; on an image the door is
    // virtual and only changes what refresh and probe answer.
    virtual void openDoor() = 0;
    virtual void closeDoor() = 0;

    // UI thread, after a refresh that found a disc: the names the disc carries (CD-Text),
    // read by that refresh. Drives that cannot carry names have none.
    virtual DiscText discText() { return {}; }

    // What the drive is, for messages ("/dev/sr0", "demo", an image path).
    virtual const char* name() const = 0;
};

} // namespace cdrom
