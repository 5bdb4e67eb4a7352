// Checks the compiled-in pictures: every face and icon frame is there at its size, drawn in the
// 16-colour palette, and the states and frames that should look different do.
#include "resources/Resources.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// An inclusive range of face ids whose pictures all share one width and height.
struct FaceSize {
    int firstId;
    int lastId;
    int width;
    int height;
};

// Together the three ranges cover face ids 101 to 113 with no gaps.
constexpr std::array kFaceSizes {
    FaceSize { 101, 108, 33, 29 },
    FaceSize { 109, 110, 10, 29 },
    FaceSize { 111, 113, 16, 27 },
};

// Each face is stored once under each base, at base + id. Face 101, for example, appears as 1101,
// 3101 and 5101, and these three pictures must all differ.
constexpr std::array kStateBases { 1000, 3000, 5000 };

// Frames are compared only within their own group, so frames in different groups may be equal.
const std::vector<std::vector<std::string>> kIconGroups {
    { "disc1", "disc2", "disc3", "disc4" },
    { "cd_rom1", "cd_rom2" },
    { "speaker1", "speaker2" },
    { "speaker3", "speaker4" },
    { "line1", "line2" },
    { "bopra1", "bopra2" },
};

// Any pixel with zero alpha passes whatever its colour bits, which lets icons with transparent
// backgrounds pass. Every other pixel must equal one of the 16 ARGB values exactly.
bool inPalette(QRgb pixel)
{
    static const std::array<QRgb, 16> palette { 0xff000000, 0xff800000, 0xff008000, 0xff808000,
        0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00,
        0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff };
    if (qAlpha(pixel) == 0)
        return true;
    for (QRgb colour : palette) {
        if (pixel == colour)
            return true;
    }
    return false;
}

// Opaque pixels outside the palette, counted on a straight ARGB copy.
int offPaletteCount(const QImage& image)
{
    // After conversion to ARGB32, pixel() returns 0xAARRGGBB for indexed, RGB32 and alpha images
    // alike, so the exact compare in inPalette holds.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x)
            count += inPalette(argb.pixel(x, y)) ? 0 : 1;
    }
    return count;
}

TEST(ResourcesWidgetTest, EveryFaceHasItsSizeAndItsThreeStatesDiffer)
{
    for (const FaceSize& group : kFaceSizes) {
        for (int id = group.firstId; id <= group.lastId; ++id) {
            // The array is sized from kStateBases, so adding a base also adds a state to check.
            std::array<QImage, kStateBases.size()> states;
            for (std::size_t s = 0; s < states.size(); ++s) {
                SCOPED_TRACE(kStateBases[s] + id);
                states[s] = resourceBitmap(kStateBases[s] + id);
                // ASSERT returns from the whole test, so a missing picture stops all later ids
                // too.
                ASSERT_FALSE(states[s].isNull());
                EXPECT_EQ(states[s].size(), QSize(group.width, group.height));
                EXPECT_FALSE(states[s].hasAlphaChannel());
                EXPECT_EQ(offPaletteCount(states[s]), 0);
            }
            // The inner trace went out of scope with its loop, so the pairwise checks need their
            // own trace naming the face.
            SCOPED_TRACE(id);
            EXPECT_NE(states[0], states[1]);
            EXPECT_NE(states[0], states[2]);
            EXPECT_NE(states[1], states[2]);
        }
    }
}

// Icons have no alpha requirement, unlike faces, but must be 32 by 32 and use only the palette.
TEST(ResourcesWidgetTest, EveryIconIs32By32AndTheFramesOfAGroupDiffer)
{
    for (const auto& group : kIconGroups) {
        std::vector<QImage> frames;
        for (const std::string& name : group) {
            SCOPED_TRACE(name);
            frames.push_back(resourceIcon(name));
            ASSERT_FALSE(frames.back().isNull());
            EXPECT_EQ(frames.back().size(), QSize(32, 32));
            EXPECT_EQ(offPaletteCount(frames.back()), 0);
        }
        // Every pair in the group is checked, so a four-frame group makes six comparisons.
        for (std::size_t i = 0; i < frames.size(); ++i) {
            for (std::size_t j = i + 1; j < frames.size(); ++j)
                EXPECT_NE(frames[i], frames[j]) << group[i] << " and " << group[j];
        }
    }
}

TEST(ResourcesWidgetTest, TheFiguresStandOnATransparentBackground)
{
    // Only these figures are expected to be cut out. Each of the four corner pixels must be fully
    // transparent.
    for (const char* name : { "speaker3", "speaker4", "bopra1", "bopra2" }) {
        SCOPED_TRACE(name);
        const QImage frame = resourceIcon(name);
        for (const QPoint corner : { QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31) })
            EXPECT_EQ(frame.pixelColor(corner).alpha(), 0);
    }
}

TEST(ResourcesWidgetTest, IconNamesMatchWithoutRegardToCase)
{
    // The lookup ignores case in the name, and the upper-case disc2 check below shows different
    // frames still stay distinct.
    for (const char* name : { "disc1", "DISC1", "Disc1", "dIsC1" })
        EXPECT_EQ(resourceIcon(name), resourceIcon("disc1")) << name;
    EXPECT_EQ(resourceIcon("CD_ROM2"), resourceIcon("cd_rom2"));
    EXPECT_NE(resourceIcon("disc1"), resourceIcon("disc2"));
}

TEST(ResourcesWidgetTest, TheAboutPictureIs288By128In16ColoursUnderAnyCaseOfItsName)
{
    const QImage about = namedResourceBitmap("About");
    ASSERT_FALSE(about.isNull());
    EXPECT_EQ(about.size(), QSize(288, 128));
    // Like the faces, the picture must be opaque, yet still pass the palette check.
    EXPECT_FALSE(about.hasAlphaChannel());
    EXPECT_EQ(offPaletteCount(about), 0);
    for (const char* name : { "ABOUT", "about", "aBoUt" })
        EXPECT_EQ(namedResourceBitmap(name), about) << name;
}

TEST(ResourcesWidgetTest, UnknownIdsAndNamesGiveNullImages)
{
    // These ids are just outside valid blocks: 1100 and 1114 bracket 1101 to 1113. The list also
    // has a bare face id with no base, bases that are not in the list (2101, 4101, 6101) and a
    // negative id.
    for (int id : { 0, 101, 1000, 1100, 1114, 2101, 3100, 3114, 4101, 5100, 5114, 6101, -1101 })
        EXPECT_TRUE(resourceBitmap(id).isNull()) << id;
    // Names must match whole: no stray spaces, no other separator, no frame number past the group
    // and no prefix of a real name.
    for (const char* name : { "", "disc", "disc0", "disc5", "disc1 ", " disc1", "cd-rom1",
             "speaker5", "line3", "bopra3", "disc12" })
        EXPECT_TRUE(resourceIcon(name).isNull()) << '"' << name << '"';
    for (const char* name : { "", "abou", "about ", "disc1", "DlgAbout" })
        EXPECT_TRUE(namedResourceBitmap(name).isNull()) << '"' << name << '"';
}

} // namespace
