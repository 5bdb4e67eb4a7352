// Base units from a font, and the mapping with rounding to the nearest pixel, halves away from
// zero, as the old multiply-and-divide did.
#include "platform/ui/DialogUnits.h"

#include <QFontMetrics>

namespace platform {

namespace {
    constexpr int kUnitsPerBaseX = 4;
    constexpr int kUnitsPerBaseY = 8;
    constexpr int kAlphabetLength = 26;

    int mulDiv(int value, int numerator, int denominator)
    {
        const long long product = static_cast<long long>(value) * numerator;
        const long long half = denominator / 2;
        return static_cast<int>(
            product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
    }
}

DialogUnits::DialogUnits(int baseX, int baseY)
    : m_baseX(baseX)
    , m_baseY(baseY)
{
}

DialogUnits DialogUnits::fromFont(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabetWidth = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The old average: the width of both alphabets over 26, halved, rounded up.
    return DialogUnits((alphabetWidth / kAlphabetLength + 1) / 2, metrics.height());
}

int DialogUnits::toPixelsX(int units) const { return mulDiv(units, m_baseX, kUnitsPerBaseX); }
int DialogUnits::toPixelsY(int units) const { return mulDiv(units, m_baseY, kUnitsPerBaseY); }

QRect DialogUnits::toPixels(const QRect& units) const
{
    const int left = toPixelsX(units.x());
    const int top = toPixelsY(units.y());
    const int right = toPixelsX(units.x() + units.width());
    const int bottom = toPixelsY(units.y() + units.height());
    return QRect(left, top, right - left, bottom - top);
}

} // namespace platform
