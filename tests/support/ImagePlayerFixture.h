// A main window over the real CD-audio device, whose drive is chosen as the program chooses
// it (an image, QUIBREL_CDROM, the remembered source, the demo disc), with a reader that the
// test turns and a capture output. Test images are .cue sheets with a silent .bin.
#pragma once

#include "PlayerFixture.h"
#include "platform/audio/CaptureOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/mci/CdAudioDevice.h"

#include <memory>
#include <string>

class ImagePlayerFixture : public PlayerFixture {
protected:
    ImagePlayerFixture();
    ~ImagePlayerFixture() override;

    // Writes NAME.bin and NAME.cue (Latin-1, as cue sheets are read) with one-second audio
    // tracks, the sheet opening with header, track i's entry followed by trackLines[i - 1]
    // where given; returns the sheet's path.
    std::string writeImage(const std::string& name, int tracks, const std::string& header = {},
        const std::vector<std::string>& trackLines = {});

    // A device as at a new program start: the old one, with the instance that a window left
    // open, goes.
    void renewDevice();

    ScopedEnv cdromSource { "QUIBREL_CDROM", "demo" };
    audio::Mixer mixer;
    audio::CaptureOutput output;
    std::unique_ptr<mci::CdAudioDevice> cdAudio;
};
