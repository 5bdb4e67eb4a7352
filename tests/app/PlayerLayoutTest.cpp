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

TEST(PlayerLayout, ItemsRunOnFromTheMeasuredWidths)
{
    const auto w = fixedWidths();
    const auto layout = computeFullLayout(w, 16, 20, 1);
    const auto& P = layout.itemPos;
    EXPECT_EQ(P[2].x(), 4 + w[1] + 2);
    EXPECT_EQ(P[4].x(), 4 + w[3] + 2);
    EXPECT_EQ(P[7].x(), P[6].x() + w[6] + 6);
    EXPECT_EQ(P[9].x(), P[8].x() + w[8] + 17);
    EXPECT_EQ(P[11].x(), P[10].x() + w[10] + 17);
    EXPECT_EQ(P[13].x(), P[12].x() + w[12] + 2);
    // The third row is the wider one here: it ends at 446 + 24.
    EXPECT_EQ(P[13].x(), 446);
    EXPECT_EQ(layout.rowRight, 470);
    EXPECT_EQ(P[14].x(), 476);
    EXPECT_EQ(layout.barRect.left, 263);
    EXPECT_EQ(layout.barRect.right, 460);
    EXPECT_EQ(layout.width, 498);
}

TEST(PlayerLayout, WideTitleRowSetsTheRightEdge)
{
    auto w = fixedWidths();
    w[4] = 600;
    const auto layout = computeFullLayout(w, 16, 20, 1);
    EXPECT_EQ(layout.rowRight, 4 + w[3] + 2 + 600);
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
