// The padded number text.
#include "engine/NumberText.h"

std::string zeroPadText(std::int32_t value)
{
    auto text = std::to_string(value);
    return value < 10 ? "0" + text : text;
}
