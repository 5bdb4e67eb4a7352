// Default titles from the names a disc carries (CD-Text), for a disc that the index does not
// know. They only fill the engine's title slots; the index learns them when the user saves
// them in the CD Index dialog.
#pragma once

#include <string>
#include <string_view>

class DiscEngine;

// Puts the disc's own names into the slots that hold defaults: the disc title as
// "Performer - Title" (or whichever of the two the disc has), the track titles as they are.
// Slots the disc names nothing for keep their defaults. Returns whether any name was taken.
bool takeDiscTextTitles(DiscEngine& engine);

// UTF-8 text as Latin-1, the character set of the title slots; characters outside it
// become '?'.
std::string latin1Of(std::string_view utf8);
