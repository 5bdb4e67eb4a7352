// A drive for tests: a table of contents in code and samples that follow from the position
// (each frame's left sample is 1 + disc frame modulo 30000, the right one its negation), so
// that what the output hears can be checked frame by frame. It can fail reads in a range of
// sectors, as a scratched disc does, and vanish, as an unplugged drive does.
#pragma once

#include "platform/cdrom/Drive.h"

#include <atomic>
#include <mutex>

namespace test {

class FakeDrive : public cdrom::Drive {
public:
    FakeDrive();
    ~FakeDrive() override;

    cdrom::Media refresh(cdrom::TableOfContents& toc) override;
    cdrom::ReadResult read(int first, int count, std::int16_t* samples) override;
    cdrom::Media probe() override;
    void openDoor() override;
    void closeDoor() override;
    const char* name() const override { return "fake"; }

    // Four tracks: audio 20 sectors, audio 30, data 10, audio 25.
    static cdrom::TableOfContents table();
    static std::int16_t leftAt(std::int64_t discFrame)
    {
        return static_cast<std::int16_t>(1 + discFrame % 30000);
    }
    static std::int64_t trackStartFrame(int track)
    {
        return std::int64_t(table().tracks[track - 1].firstSector) * cdrom::kFramesPerSector;
    }
    static std::int64_t trackFrames(int track)
    {
        return std::int64_t(table().tracks[track - 1].sectorCount) * cdrom::kFramesPerSector;
    }

    // Reads of sectors in [first, end) fail as bad sectors.
    void failSectors(int first, int end);
    // The disc is gone from now on: reads and probes say so.
    void vanish() { m_gone = true; }
    void setDiscInTray(bool present) { m_discInTray = present; }

    static std::atomic<int> alive; // instances in existence

private:
    std::mutex m_mutex;
    bool m_doorOpen = false;
    bool m_discInTray = true;
    std::atomic<bool> m_gone { false };
    int m_failFirst = 0;
    int m_failEnd = 0;
};

} // namespace test
