// The event-sound rule.
#include "settings/EventSounds.h"

#include "engine/DiscEngine.h"
#include "platform/audio/EventSound.h"

void playEventSound(const char* alias)
{
    if (discEngine->eventSounds)
        platform::sndPlaySound(alias, platform::SND_ASYNC | platform::SND_NODEFAULT);
}
