// Small text rules shared by the readers of the program's files: what a blank is, trimming,
// and the reading of a leading decimal integer.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Space, tab, carriage return, vertical tab and form feed; a line feed ends a line instead.
bool isBlank(char c);

// text without the blanks at either end.
std::string_view trimBlanks(std::string_view text);

struct LeadingInt {
    int value = 0; // clamped to the int range; 0 without digits
    std::size_t end = 0; // index just past the last character read
    bool hasDigits = false;
};

// Blanks, an optional sign, then the leading decimal digits; whatever follows is left unread.
LeadingInt parseLeadingInt(std::string_view text);

} // namespace platform
