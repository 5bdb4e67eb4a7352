// The shared text rules.
#include "platform/system/Text.h"

#include <climits>

namespace platform {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Only isBlank characters go, so a line feed at either end stays.
std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

LeadingInt parseLeadingInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The magnitude of INT_MIN, one more than INT_MAX, so "-2147483648" gives INT_MIN exactly
    // while a positive value is clamped to INT_MAX below.
    constexpr long long kLimit = -static_cast<long long>(INT_MIN);
    long long magnitude = 0;
    const std::size_t firstDigit = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kLimit)
            magnitude = kLimit; // stays clamped, so the next digit cannot overflow
    }
    const long long result = negative ? -magnitude : magnitude;
    // "99999999999" stops at kLimit and becomes INT_MAX; "  -x" gives value 0, end 3 (past the
    // sign) and hasDigits false.
    return { static_cast<int>(result > INT_MAX ? INT_MAX : result), i, i > firstDigit };
}

} // namespace platform
