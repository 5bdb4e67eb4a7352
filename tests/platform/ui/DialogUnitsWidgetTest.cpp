// Dialog units: base units from a font and the rounding of the rectangle mapping.
#include "platform/ui/DialogUnits.h"

#include "platform/ui/Fonts.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using platform::DialogUnits;

namespace {

TEST(DialogUnits, MapsEachEdgeRoundingHalvesUp)
{
    struct Case {
        int baseX, baseY;
        QRect units;
        QRect pixels;
    };
    const Case cases[] {
        // The CD Index dialog's Save button in the system font: 472.5 and 555 across.
        { 10, 16, { 189, 3, 33, 21 }, { 473, 6, 82, 42 } },
        // Its disc title in the small font: 10.5 and 318.5 across, 42.25 and 65 down.
        { 7, 13, { 6, 26, 176, 14 }, { 11, 42, 308, 23 } },
        // Negative places round away from zero, as a divider reaching above the top does.
        { 10, 16, { 188, -1, 4, 101 }, { 470, -2, 10, 202 } },
        { 8, 16, { 0, 0, 225, 135 }, { 0, 0, 450, 270 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogUnits(c.baseX, c.baseY).toPixels(c.units), c.pixels)
            << c.units.x() << "," << c.units.y();
}

TEST(DialogUnits, BaseUnitsOfAFixedPitchFontAreItsCellSize)
{
    QFont mono("DejaVu Sans Mono");
    mono.setPixelSize(12);
    const QFontMetrics metrics(mono);
    const auto units = DialogUnits::fromFont(mono);
    EXPECT_EQ(units.baseX(), metrics.horizontalAdvance(QLatin1Char('x')));
    EXPECT_EQ(units.baseY(), metrics.height());
}

TEST(DialogUnits, TheDialogFonts)
{
    // DejaVu Sans regular at 8 points (96 dpi), and the bold system font chosen for the old
    // 8 x 16 cell: the measures every dialog layout rests on. The main window's display font
    // is wider.
    const auto small = DialogUnits::fromFont(platform::dialogFont());
    EXPECT_EQ(small.baseX(), 7);
    EXPECT_EQ(small.baseY(), 13);
    const auto system = DialogUnits::fromFont(platform::systemFont());
    EXPECT_EQ(system.baseX(), 8);
    EXPECT_EQ(system.baseY(), 16);
    EXPECT_TRUE(platform::systemFont().bold());
    const auto display = DialogUnits::fromFont(platform::displayFont());
    EXPECT_EQ(display.baseX(), 10);
    EXPECT_EQ(display.baseY(), 16);
}

}
