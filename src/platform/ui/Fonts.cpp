// Font choice. DejaVu Sans comes from fonts-dejavu-core, so every machine measures alike.
#include "platform/ui/Fonts.h"

#include <QFontMetrics>

namespace platform {

namespace {
    constexpr int kDisplayLineHeightPx = 16;
}

QFont displayFont()
{
    static const QFont font = [] {
        QFont f("DejaVu Sans");
        f.setBold(true);
        // The smallest pixel size whose line is at least 16 pixels high.
        for (int px = 10; px <= 24; ++px) {
            f.setPixelSize(px);
            if (QFontMetrics(f).height() >= kDisplayLineHeightPx)
                break;
        }
        return f;
    }();
    return font;
}

QFont dialogFont()
{
    QFont f("DejaVu Sans");
    f.setPointSize(8);
    return f;
}

} // namespace platform
