// A rectangle in the old manner: left, top, right, bottom, where right and bottom lie just
// outside it.
#pragma once

#include <QRect>
#include <cstdint>

namespace platform {

struct Rect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;

    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const Rect&) const = default;
};

} // namespace platform
