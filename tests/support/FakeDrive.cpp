// The fake drive's table and samples.
#include "FakeDrive.h"

namespace test {

// Counts live drives: the constructor adds one and the destructor takes one away. It is atomic, so
// drives made and destroyed on different threads keep the count exact.
std::atomic<int> FakeDrive::alive { 0 };

FakeDrive::FakeDrive() { ++alive; }
FakeDrive::~FakeDrive() { --alive; }

cdrom::TableOfContents FakeDrive::table()
{
    cdrom::TableOfContents toc;
    // The tracks lie back to back: sectors 0-19, 20-49, 50-59 (the data track) and 60-84.
    toc.tracks = { { 0, 20, true }, { 20, 30, true }, { 50, 10, false }, { 60, 25, true } };
    return toc;
}

cdrom::Media FakeDrive::refresh(cdrom::TableOfContents& toc)
{
    std::lock_guard lock(m_mutex);
    // The table is cleared before any answer, so only Present leaves a table in toc.
    toc.tracks.clear();
    // The door is checked first, so an open door reports DoorOpen even after vanish(); probe keeps
    // the same order.
    if (m_doorOpen)
        return cdrom::Media::DoorOpen;
    if (m_gone || !m_discInTray)
        return cdrom::Media::Absent;
    toc = table();
    return cdrom::Media::Present;
}

cdrom::ReadResult FakeDrive::read(int first, int count, std::int16_t* samples)
{
    std::lock_guard lock(m_mutex);
    if (m_gone)
        return cdrom::ReadResult::Gone;
    // This is an overlap test of half-open ranges. With failSectors(10, 12), read(8, 3) touches
    // sector 10 and fails whole, writing no samples, while read(12, 5) passes because 12 < 12 is
    // false.
    if (first < m_failEnd && first + count > m_failFirst)
        return cdrom::ReadResult::BadSector;
    std::int64_t frame = std::int64_t(first) * cdrom::kFramesPerSector;
    for (int i = 0; i < count * cdrom::kFramesPerSector; ++i, ++frame) {
        samples[2 * i] = leftAt(frame);
        // For non-negative frames leftAt lies in 1..30000, so its negation fits in int16; the
        // buffer holds left and right per frame, count * kFramesPerSector * 2 values.
        samples[2 * i + 1] = static_cast<std::int16_t>(-leftAt(frame));
    }
    return cdrom::ReadResult::Ok;
}

cdrom::Media FakeDrive::probe()
{
    std::lock_guard lock(m_mutex);
    if (m_doorOpen)
        return cdrom::Media::DoorOpen;
    return m_gone || !m_discInTray ? cdrom::Media::Absent : cdrom::Media::Present;
}

void FakeDrive::openDoor()
{
    std::lock_guard lock(m_mutex);
    m_doorOpen = true;
}

void FakeDrive::closeDoor()
{
    std::lock_guard lock(m_mutex);
    m_doorOpen = false;
}

void FakeDrive::failSectors(int first, int end)
{
    std::lock_guard lock(m_mutex);
    m_failFirst = first;
    m_failEnd = end;
}

} // namespace test
