// The compact layout's numbers.
#include "app/CompactLayout.h"

CompactLayout computeCompactLayout(
    const std::array<int, 14>& w, int h, int borderWidth, int borderHeight)
{
    CompactLayout layout;
    layout.window = QSize(w[6] + w[8] + 194 + 2 * borderWidth, 35 + 2 * borderHeight);
    // The readouts stand centred in the window's height, measured from inside the border.
    const int yc = (layout.window.height() - h) / 2 - borderHeight;
    layout.panel = QRect(179, 3, w[6] + w[8] + 11, 29);
    layout.numberReadout = QRect(183, yc, w[8], h);
    layout.timeReadout = QRect(w[8] + 187, yc, w[6], h);
    for (std::size_t i = 0; i < kCompactButtonPlaces.size(); ++i)
        layout.buttons[i] = { kCompactButtonPlaces[i].id,
            QRect(kCompactButtonPlaces[i].x, kCompactButtonTopPx, kCompactButtonWidthPx,
                kCompactButtonHeightPx) };
    return layout;
}
