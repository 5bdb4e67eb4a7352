// Lookup, decoding and the default chime. Decoding happens here on the UI thread: event
// sounds are short, and the output thread must never wait on a file.
#include "platform/audio/EventSound.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WavFile.h"
#include "platform/profile/Profile.h"
#include "platform/system/Text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

namespace audio {

namespace {
    std::vector<std::int16_t> defaultChime()
    {
        constexpr int kFrames = audio::kSampleRate / 6;
        std::vector<std::int16_t> samples(kFrames * 2);
        for (int i = 0; i < kFrames; ++i) {
            double t = static_cast<double>(i) / audio::kSampleRate;
            double v = std::sin(6.283185307179586 * 880.0 * t) * std::exp(-t * 18.0)
                * std::min(1.0, t * 400.0);
            samples[i * 2] = samples[i * 2 + 1] = static_cast<std::int16_t>(v * 9000.0);
        }
        return samples;
    }
}

bool sndPlaySound(const char* alias, unsigned flags)
{
    audio::Mixer& mixer = audio::processMixer();
    audio::AudioOutput& output = audio::processOutput();
    if (!alias) {
        mixer.playSound(nullptr);
        return true;
    }
    std::string file = profile::getProfileString("sounds", alias, "");
    file = std::string(platform::trimBlanks(std::string_view(file).substr(0, file.find(','))));
    if (file.empty())
        file = alias; // the old call also took a file name in place of an alias
    auto samples = std::make_shared<std::vector<std::int16_t>>();
    if (!audio::loadWav(file, *samples)) {
        if (flags & SND_NODEFAULT)
            return false;
        *samples = defaultChime();
    }
    auto length = std::chrono::milliseconds(samples->size() / 2 * 1000 / audio::kSampleRate);
    mixer.playSound(std::move(samples));
    output.wake();
    if (!(flags & SND_ASYNC)) {
        auto deadline = std::chrono::steady_clock::now() + length + std::chrono::seconds(1);
        while (mixer.soundPlaying() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace audio
