// The image-playing fixture.
#include "ImagePlayerFixture.h"

#include "platform/cdrom/DriveChoice.h"

#include <cstdio>
#include <fstream>

namespace {
// Each track is exactly one second of sectors.
constexpr int kSectorsPerTrack = cdrom::kSectorsPerSecond;
}

ImagePlayerFixture::ImagePlayerFixture() { renewDevice(); }

void ImagePlayerFixture::renewDevice()
{
    // The recording driver is installed before the old device is destroyed, so the global driver
    // never points at a destroyed device.
    mci::setDriver(&device);
    cdAudio.reset();
    mci::CdAudioDevice::Parts parts;
    parts.openDrive = cdrom::openConfiguredDrive;
    parts.mixer = &mixer;
    parts.output = &output;
    parts.readerMode = cdrom::DiscReader::Mode::Manual;
    cdAudio = std::make_unique<mci::CdAudioDevice>(std::move(parts));
    mci::setDriver(cdAudio.get());
}

ImagePlayerFixture::~ImagePlayerFixture()
{
    // The window goes first, while cdAudio is still alive and installed as the driver.
    window.reset();
    mci::setDriver(&device);
    cdAudio.reset();
    // Both the chosen and the remembered source are given an empty value, so the next test does
    // not inherit this test's choice.
    cdrom::chooseSource({}, cdrom::SourceChoice::Chosen);
    cdrom::chooseSource({}, cdrom::SourceChoice::Remembered);
}

std::string ImagePlayerFixture::writeImage(const std::string& name, int tracks,
    const std::string& header, const std::vector<std::string>& trackLines)
{
    // The size is tracks, times sectors per track, times samples per sector, times two bytes per
    // 16-bit sample; all bytes are zero, so the audio is silent.
    const std::string bin(
        std::size_t(tracks) * kSectorsPerTrack * cdrom::kSamplesPerSector * 2, '\0');
    writeFile(name + ".bin", bin);
    std::string cue = header + "FILE \"" + name + ".bin\" BINARY\n";
    for (int t = 1; t <= tracks; ++t) {
        char entry[64];
        // Track t starts at 00:(t-1):00 in cue minutes:seconds:frames. So track 1 is at 00:00:00
        // and track 3 at 00:02:00, one second apart, matching the .bin.
        std::snprintf(
            entry, sizeof entry, "  TRACK %02d AUDIO\n    INDEX 01 00:%02d:00\n", t, t - 1);
        cue += entry;
        // Extra lines go only to tracks that have one; entries beyond the track count are ignored.
        if (t <= int(trackLines.size()))
            cue += trackLines[std::size_t(t - 1)];
    }
    writeFile(name + ".cue", cue);
    return (dir.path() / (name + ".cue")).string();
}
