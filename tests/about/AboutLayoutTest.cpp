// The About box's set-up arithmetic, worked by hand for a few screens and control sizes.
#include "about/AboutLayout.h"

#include <gtest/gtest.h>

namespace {

// One screen worked by hand: the measures given to layOutAbout and each rectangle it must return.
// Example at 120 dpi: (350 - 2 - 216) / 2 - 15 = 51 for the Pause button's left, with 51 + 216 =
// 267 as its width.
struct LayoutCase {
    const char* name;
    AboutMeasures measures;
    AboutLayout expected;
};

// 96 dpi: an eighth of an inch is 12 pixels; 120 dpi: 15, and 1.5 of it truncates to 22.
const LayoutCase kCases[] {
    { "96 dpi, frame grown round the scroller",
        { 96, 96, { 2, 21 }, { 286, 140 }, 2, { 216, 16 }, { 66, 42 }, { 288, 128 },
            { 1024, 768 } },
        { { 343, 248, 338, 271 }, { 12, 12, 312, 152 }, { 24, 24 }, { 48, 168, 264, 16 },
            { -1, 188, 340, 2 }, { 135, 196, 66, 42 } } },
    { "96 dpi, a frame larger than the scroller keeps its size",
        { 96, 96, { 2, 21 }, { 330, 160 }, 2, { 216, 16 }, { 66, 42 }, { 288, 128 }, { 800, 600 } },
        { { 222, 160, 356, 279 }, { 12, 12, 330, 160 }, { 24, 24 }, { 57, 176, 273, 16 },
            { -1, 196, 358, 2 }, { 144, 204, 66, 42 } } },
    { "120 dpi",
        { 120, 120, { 2, 21 }, { 286, 140 }, 2, { 216, 16 }, { 66, 42 }, { 288, 128 },
            { 1024, 768 } },
        { { 337, 239, 350, 290 }, { 15, 15, 318, 158 }, { 30, 30 }, { 51, 178, 267, 16 },
            { -1, 199, 352, 2 }, { 141, 208, 66, 42 } } },
};

TEST(AboutLayoutTest, PlacesEveryControlAsTheSetUpComputesIt)
{
    for (const LayoutCase& c : kCases) {
        // Each case is traced by name, and each rectangle is compared on its own, so a failure
        // names both the screen and the control.
        SCOPED_TRACE(c.name);
        const AboutLayout got = layOutAbout(c.measures);
        EXPECT_EQ(got.dialog, c.expected.dialog);
        EXPECT_EQ(got.frame, c.expected.frame);
        EXPECT_EQ(got.scroller, c.expected.scroller);
        EXPECT_EQ(got.pauseButton, c.expected.pauseButton);
        EXPECT_EQ(got.line, c.expected.line);
        EXPECT_EQ(got.okButton, c.expected.okButton);
    }
}

} // namespace
