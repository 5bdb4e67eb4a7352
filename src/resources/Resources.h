// The program's pictures, compiled in: bitmap button faces by resource id and icon frames by
// name. The pixel art lives as XPM text beside this file.
#pragma once

#include <QImage>
#include <string_view>

// A bitmap by resource id: button faces 1000 + id (up), 3000 + id (pressed) and
// 5000 + id (focused) for the buttons 101..113, and 1200, 3200, 5200 for the CD Index
// dialog's Save button. A null image for an unknown id.
QImage resourceBitmap(int id);

// A bitmap by resource name, matched without regard to case: "ABOUT", the About box's
// 288 x 128 picture. A null image for an unknown name.
QImage namedResourceBitmap(std::string_view name);

// A 32 x 32 icon frame by resource name, matched without regard to case ("disc1" .. "disc4",
// "cd_rom1", "cd_rom2", "speaker1" .. "speaker4", "line1", "line2", "bopra1", "bopra2").
// A null image for an unknown name.
QImage resourceIcon(std::string_view name);
