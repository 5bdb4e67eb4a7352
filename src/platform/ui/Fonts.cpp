// Font choice. DejaVu Sans comes from fonts-dejavu-core and its condensed faces from
// fonts-dejavu-extra, so every machine measures alike.
#include "platform/ui/Fonts.h"

#include "platform/ui/DialogUnits.h"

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

QFont systemFont()
{
    // The old system font's cell was 8 x 16 pixels, and the templates' texts were laid out for
    // it. A 14-pixel bold face has the height; DejaVu Sans Condensed Bold, narrowed further,
    // has the width. The narrowest stretch that still averages 8 pixels is taken, which gives
    // the texts the most room; a machine without the condensed face narrows the regular one.
    static const QFont font = [] {
        constexpr int kSystemFontPx = 14;
        constexpr int kBaseXPx = 8;
        QFont f("DejaVu Sans Condensed");
        f.setBold(true);
        f.setPixelSize(kSystemFontPx);
        const auto baseXAt = [&f](int stretch) {
            f.setStretch(stretch);
            return DialogUnits::fromFont(f).baseX();
        };
        // The width grows with the stretch: search for the smallest that reaches 8 pixels.
        int low = QFont::UltraCondensed, high = QFont::SemiCondensed;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (baseXAt(middle) >= kBaseXPx)
                high = middle;
            else
                low = middle + 1;
        }
        f.setStretch(low);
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
