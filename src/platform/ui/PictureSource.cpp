// The one installed source.
#include "platform/ui/PictureSource.h"

namespace platform {

namespace {
    // A function-local static, so the source exists on first use whatever the order of static
    // initialisation.
    PictureSource& installed()
    {
        static PictureSource source;
        return source;
    }
}

// Replaces both functions at once, so a source passed with one empty function removes that kind of
// picture.
void setPictureSource(PictureSource source) { installed() = std::move(source); }

// An empty function gives a null image, as an unknown id does.
QImage programBitmap(int id) { return installed().bitmap ? installed().bitmap(id) : QImage(); }

QImage programIcon(std::string_view name)
{
    return installed().icon ? installed().icon(name) : QImage();
}

} // namespace platform
