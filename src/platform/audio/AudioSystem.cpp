// Built on first use; the output goes when the application object does, before the mixer
// (a function-local static that lives to the end of the process).
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AlsaOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullOutput.h"
#include "platform/audio/PulseOutput.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace audio {

Mixer& processMixer()
{
    static Mixer mixer;
    return mixer;
}

namespace {
    std::unique_ptr<AudioOutput>& outputSlot()
    {
        static std::unique_ptr<AudioOutput> output;
        return output;
    }
    // The output's thread must be stopped while the application still exists.
    void releaseOutput() { outputSlot().reset(); }

    std::unique_ptr<AudioOutput> chooseOutput()
    {
        const char* choice = std::getenv("QUIBREL_AUDIO");
        if (choice && std::strcmp(choice, "null") == 0)
            return std::make_unique<NullOutput>();
        if (auto pulse = PulseOutput::create())
            return pulse;
        if (auto alsa = AlsaOutput::create()) {
            std::fprintf(stderr, "quibrel: no sound server answers; playing through ALSA\n");
            return alsa;
        }
        std::fprintf(stderr, "quibrel: no sound server and no sound device; playing silently\n");
        return std::make_unique<NullOutput>();
    }
}

AudioOutput& processOutput()
{
    std::unique_ptr<AudioOutput>& output = outputSlot();
    if (!output) {
        std::unique_ptr<AudioOutput> made = chooseOutput();
        made->start(processMixer());
        output = std::move(made);
        qAddPostRoutine(releaseOutput);
    }
    return *output;
}

} // namespace audio
