// The one conversion of a title into the bytes the disc index stores: Latin-1, cut to the
// length the CD Index dialog reads, with a "?" for every character the index cannot hold.
#pragma once

#include <QString>

#include <string>

constexpr int kIndexTitleChars = 39; // what the CD Index dialog reads from an edit field

// Text as index bytes, at most maxChars of them. A character outside Latin-1, or one that
// would end a field, a record or the file (0x00, 0x01, 0x1A), becomes "?".
std::string indexTitle(const QString& text, int maxChars = kIndexTitleChars);
