// Numbers as the player writes them into its readouts' rows and its settings file.
#pragma once

#include <cstdint>
#include <string>

// Decimal text of value with a "0" in front when value is below 10 (so -1 gives "0-1").
std::string zeroPadText(std::int32_t value);
