// Where the dialog controls find the program's pictures: the program hands the toolkit its
// bitmaps by resource id and its icons by name once at start (tests do the same).
#pragma once

#include <QImage>
#include <functional>
#include <string_view>

namespace platform {

struct PictureSource {
    std::function<QImage(int id)> bitmap; // a null image for an unknown id
    std::function<QImage(std::string_view name)> icon; // a null image for an unknown name
};

void setPictureSource(PictureSource source);
// The program's bitmap or icon; a null image when none is known or no source is set.
QImage programBitmap(int id);
QImage programIcon(std::string_view name);

} // namespace platform
