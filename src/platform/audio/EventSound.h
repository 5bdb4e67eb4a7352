// Event sounds by alias, with the old call's meaning: the alias is looked up in WIN.INI
// [sounds] without regard to case, the file before the comma is played over the CD through
// the same output, and a new sound cuts off one still playing.
#pragma once

namespace audio {

constexpr unsigned SND_ASYNC = 1;
constexpr unsigned SND_NODEFAULT = 2;

// UI thread. Returns true when a sound was started (or, with a null alias, stopped). Without
// SND_NODEFAULT a missing or unplayable sound plays a short default chime instead. Without
// SND_ASYNC the call returns when the sound has been played.
bool sndPlaySound(const char* alias, unsigned flags);

} // namespace audio
