// The built-in demo disc: ten audio tracks of two to six minutes whose sound is computed from
// the position (small pieces of chords and tunes, each track its own tempo, key and voice),
// so it needs no file and every read of a sector gives the same samples.
#pragma once

#include "platform/cdrom/Drive.h"

#include <mutex>

namespace cdrom {

class DemoDrive : public Drive {
public:
    DemoDrive();

    Media refresh(TableOfContents& toc) override;
    ReadResult read(int first, int count, std::int16_t* samples) override;
    Media probe() override;
    void openDoor() override;
    void closeDoor() override;
    const char* name() const override { return "demo"; }

    // The disc's table, the same every time.
    static TableOfContents table();
    // One stereo frame of track (1-based) at frame index frame from the track's start.
    static void frameAt(int track, std::int64_t frame, std::int16_t& left, std::int16_t& right);

private:
    std::mutex m_mutex;
    bool m_doorOpen = false;
};

} // namespace cdrom
