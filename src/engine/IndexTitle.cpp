// Titles as index bytes.
#include "engine/IndexTitle.h"

#include <QList>

// toUcs4 gives whole code points, one byte each, so "é€" becomes 0xE9 and '?'; the cut counts
// bytes.
std::string indexTitle(const QString& text, int maxChars)
{
    std::string bytes;
    for (char32_t c : text.toUcs4()) {
        if (static_cast<int>(bytes.size()) == maxChars)
            break;
        const bool breaksIndex = c == 0x00 || c == 0x01 || c == 0x1A;
        bytes.push_back(c > 0xFF || breaksIndex ? '?' : static_cast<char>(c));
    }
    return bytes;
}
