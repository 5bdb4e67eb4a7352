// The event-sound rule.
#include "settings/EventSounds.h"

#include "engine/DiscEngine.h"
#include "platform/audio/EventSound.h"

void playEventSound(const char* alias)
{
    // The flag is read on every call, so a change stored by Setup's OK takes effect with the next
    // sound.
    if (discEngine->eventSounds)
        audio::sndPlaySound(alias, audio::SND_ASYNC | audio::SND_NODEFAULT);
}
