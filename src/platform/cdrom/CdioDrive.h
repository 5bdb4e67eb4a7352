// A drive or a disc image read through libcdio: hardware drives (/dev/sr0 and the like) and
// image files (.cue/.bin, .toc, .nrg). On an image the door is virtual. A path that cannot be
// opened reads as an empty drive; why is printed once per path on standard error.
#pragma once

#include "platform/cdrom/Drive.h"

#include <memory>
#include <mutex>
#include <string>

namespace cdrom {

class CdioDrive : public Drive {
public:
    explicit CdioDrive(std::string path);
    ~CdioDrive() override;

    Media refresh(TableOfContents& toc) override;
    ReadResult read(int first, int count, std::int16_t* samples) override;
    Media probe() override;
    void openDoor() override;
    void closeDoor() override;
    DiscText discText() override;
    const char* name() const override { return m_path.c_str(); }

    // The first hardware drive libcdio finds, or empty when there is none.
    static std::string firstHardwareDrive();

private:
    struct Handle;
    bool openLocked();
    void closeLocked();
    Media probeLocked();

    std::mutex m_mutex;
    std::string m_path;
    bool m_image;
    bool m_doorOpen = false;
    std::unique_ptr<Handle> m_handle;
    DiscText m_text; // from the last refresh
};

} // namespace cdrom
