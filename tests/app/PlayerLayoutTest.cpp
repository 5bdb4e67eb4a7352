// The full-size layout from measured texts, and the saved-place rule.
#include "app/PlayerLayout.h"

#include <gtest/gtest.h>

namespace {

// A fixed-metrics font: 16-pixel lines and 8 pixels per character of the sample texts.
std::array<int, 14> fixedWidths()
{
    const std::array<int, 14> characters { 0, 6, 38, 6, 38, 9, 5, 8, 2, 8, 8, 6, 3, 3 };
    std::array<int, 14> widths {};
    for (int i = 1; i <= 13; ++i)
        widths[i] = characters[i] * 8;
    return widths;
}

TEST(PlayerLayout, SixteenPixelFontGivesTheKnownRows)
{
    const auto layout = computeFullLayout(fixedWidths(), 16, 20, 1);
    EXPECT_EQ(layout.itemPos[5].y(), 40); // third row
    EXPECT_EQ(layout.barRect.top, 60);
    EXPECT_EQ(layout.barRect.bottom, 87);
    EXPECT_EQ(layout.itemPos[14].y(), 2);
    EXPECT_EQ(layout.itemPos[15].y(), 31);
    EXPECT_EQ(layout.itemPos[16].y(), 60);
    EXPECT_EQ(layout.height, 3 * 16 + 45 + 20 - 1);
}

// The places of the fixed-metrics font, item by item.
TEST(PlayerLayout, ItemsRunOnFromTheMeasuredWidths)
{
    const auto layout = computeFullLayout(fixedWidths(), 16, 20, 1);
    const std::array<int, 14> expectedX { 0, 4, 54, 4, 54, 4, 78, 124, 190, 223, 289, 370, 420,
        446 };
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(layout.itemPos[i].x(), expectedX[i]) << i;
    // The third row is the wider one here: it ends at 446 + 24.
    EXPECT_EQ(layout.rowRight, 470);
    EXPECT_EQ(layout.itemPos[14].x(), 476);
    EXPECT_EQ(layout.barRect.left, 263);
    EXPECT_EQ(layout.barRect.right, 460);
    EXPECT_EQ(layout.width, 498);
}

TEST(PlayerLayout, WideTitleRowSetsTheRightEdge)
{
    auto w = fixedWidths();
    w[4] = 600;
    const auto layout = computeFullLayout(w, 16, 20, 1);
    EXPECT_EQ(layout.rowRight, 654);
}

TEST(PlayerLayout, SmallFontsLeaveNoGapBetweenModeButtons)
{
    for (int h : { 8, 12, 13, 14 }) {
        const auto layout = computeFullLayout(fixedWidths(), h, 20, 1);
        EXPECT_EQ(layout.modeButtonGap, 0) << h;
        EXPECT_EQ(layout.itemPos[15].y(), 27) << h;
    }
}

TEST(PlayerLayout, SavedPlaceIsJudgedPerCoordinate)
{
    struct Case {
        int saved, centred, screen, expected;
    };
    for (const Case c :
        { Case { 0, 300, 1024, 300 }, Case { 1, 300, 1024, 1 }, Case { 500, 300, 1024, 500 },
            Case { 1023, 300, 1024, 1023 }, Case { 1024, 300, 1024, 300 },
            Case { 5000, 300, 1024, 300 }, Case { -20, 300, 1024, 300 } })
        EXPECT_EQ(placeCoordinate(c.saved, c.centred, c.screen), c.expected) << c.saved;
}

}
