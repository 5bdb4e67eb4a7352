// Starting a picked entry of the play order.
#include "playback/StartEntry.h"

#include "engine/DiscEngine.h"

void startEntry(DiscEngine& engine, std::uint8_t pos)
{
    engine.orderPos = pos;
    // Not paused, so that playTrack plays from the start of the track.
    if (engine.playState == Paused)
        engine.playState = Stopped;
    engine.playTrack(engine.playOrder[pos]);
}
