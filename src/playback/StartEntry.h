// Starting an entry of the play order that the user picked (a new program, a jump).
#pragma once

#include <cstdint>

class DiscEngine;

// Makes entry pos the current one and plays its track from the beginning. A paused player is
// not resumed: its paused place may lie in another track, and the pick names this entry.
void startEntry(DiscEngine& engine, std::uint8_t pos);
