// Built on first use; the output goes when the application object does, before the mixer
// (a function-local static that lives to the end of the process).
#include "platform/audio/AudioSystem.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/NullOutput.h"
#include "platform/audio/SinkOutput.h"

#include <QCoreApplication>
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
    // The sink's thread must be stopped while the application still exists.
    void releaseOutput() { outputSlot().reset(); }
}

AudioOutput& processOutput()
{
    std::unique_ptr<AudioOutput>& output = outputSlot();
    if (!output) {
        Mixer& mixer = processMixer();
        const char* choice = std::getenv("QUIBREL_AUDIO");
        std::unique_ptr<AudioOutput> made;
        if (!choice || std::strcmp(choice, "null") != 0)
            made = SinkOutput::create();
        if (!made)
            made = std::make_unique<NullOutput>();
        made->start(mixer);
        output = std::move(made);
        qAddPostRoutine(releaseOutput);
    }
    return *output;
}

} // namespace audio
