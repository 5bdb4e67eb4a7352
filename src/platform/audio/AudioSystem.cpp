// Built on first use; the output goes when the application object does, and the mixer lives
// to the end of the process.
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

// Never destroyed: the disc reader and the output use it from their own threads until the
// process ends, and an exit() that skips main's unwinding (Qt's, when the display's connection
// breaks) runs the static destructors while those threads still run.
Mixer& processMixer()
{
    static Mixer& mixer = *new Mixer;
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

    // A local server answers within milliseconds; one that does not answer in this time is
    // looked for again in the background.
    constexpr int kServerWaitMs = 500;

    // Where the sound does not go to a server, one line says which output plays and why (a
    // player on its server, or silent by request, says nothing). A player on ALSA stays there:
    // ALSA's default device opens only where no server's plugin stands in front of it, so it is the
    // card itself, which a server starting later could not share with us anyway.
    std::unique_ptr<AudioOutput> chooseOutput()
    {
        const char* choice = std::getenv("QUIBREL_AUDIO");
        if (choice && std::strcmp(choice, "null") == 0)
            return std::make_unique<NullOutput>();
        auto pulse = PulseOutput::create(kServerWaitMs);
        if (pulse && pulse->answered())
            return pulse;
        if (auto alsa = AlsaOutput::create()) {
            std::fprintf(stderr, "quibrel: no sound server answers; playing through ALSA\n");
            return alsa;
        }
        if (pulse) {
            std::fprintf(stderr,
                "quibrel: no sound server and no sound device; playing silently until a sound "
                "server appears\n");
            return pulse;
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
