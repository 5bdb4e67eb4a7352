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
    // 8 points at 96 dots per inch, fixed in pixels so that dialogs measure alike on every
    // display.
    constexpr int kDialogFontPx = 11;
    QFont f("DejaVu Sans");
    f.setPixelSize(kDialogFontPx);
    return f;
}

} // namespace platform
