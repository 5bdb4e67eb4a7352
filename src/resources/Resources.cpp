// The compiled-in pictures: tables of the XPM arrays beside this file, turned into images once,
// on the first look-up of each kind.
#include "resources/Resources.h"

#include "platform/ui/ButtonFaces.h"

#include <array>
#include <cstddef>

namespace {

// XPM is C text: each file defines one static array of strings.
#include "faces/face1101.xpm"
#include "faces/face1102.xpm"
#include "faces/face1103.xpm"
#include "faces/face1104.xpm"
#include "faces/face1105.xpm"
#include "faces/face1106.xpm"
#include "faces/face1107.xpm"
#include "faces/face1108.xpm"
#include "faces/face1109.xpm"
#include "faces/face1110.xpm"
#include "faces/face1111.xpm"
#include "faces/face1112.xpm"
#include "faces/face1113.xpm"
#include "faces/face3101.xpm"
#include "faces/face3102.xpm"
#include "faces/face3103.xpm"
#include "faces/face3104.xpm"
#include "faces/face3105.xpm"
#include "faces/face3106.xpm"
#include "faces/face3107.xpm"
#include "faces/face3108.xpm"
#include "faces/face3109.xpm"
#include "faces/face3110.xpm"
#include "faces/face3111.xpm"
#include "faces/face3112.xpm"
#include "faces/face3113.xpm"
#include "faces/face5101.xpm"
#include "faces/face5102.xpm"
#include "faces/face5103.xpm"
#include "faces/face5104.xpm"
#include "faces/face5105.xpm"
#include "faces/face5106.xpm"
#include "faces/face5107.xpm"
#include "faces/face5108.xpm"
#include "faces/face5109.xpm"
#include "faces/face5110.xpm"
#include "faces/face5111.xpm"
#include "faces/face5112.xpm"
#include "faces/face5113.xpm"

#include "faces/face1200.xpm"
#include "faces/face3200.xpm"
#include "faces/face5200.xpm"

#include "icons/bopra1.xpm"
#include "icons/bopra2.xpm"
#include "icons/cd_rom1.xpm"
#include "icons/cd_rom2.xpm"
#include "icons/disc1.xpm"
#include "icons/disc2.xpm"
#include "icons/disc3.xpm"
#include "icons/disc4.xpm"
#include "icons/line1.xpm"
#include "icons/line2.xpm"
#include "icons/speaker1.xpm"
#include "icons/speaker2.xpm"
#include "icons/speaker3.xpm"
#include "icons/speaker4.xpm"

#include "bitmaps/about.xpm"

// The lowest transport-button id. A face id adds a state base to the button id, so 1101 is the up
// face of button 101.
constexpr int kFirstButtonId = 101;
// Buttons 101..113. This must match the thirteen entries that each state has in kFaces.
constexpr int kButtonCount = 13;
using platform::kFaceIdBases;

// Pairs a face's resource id with its XPM array.
struct FaceEntry {
    int id;
    const char* const* xpm;
};

// Indexed by state * kButtonCount + (button id - kFirstButtonId), states in kFaceIdBases order.
constexpr std::array<FaceEntry, kFaceIdBases.size() * kButtonCount> kFaces {
    FaceEntry { 1101, face1101_xpm },
    FaceEntry { 1102, face1102_xpm },
    FaceEntry { 1103, face1103_xpm },
    FaceEntry { 1104, face1104_xpm },
    FaceEntry { 1105, face1105_xpm },
    FaceEntry { 1106, face1106_xpm },
    FaceEntry { 1107, face1107_xpm },
    FaceEntry { 1108, face1108_xpm },
    FaceEntry { 1109, face1109_xpm },
    FaceEntry { 1110, face1110_xpm },
    FaceEntry { 1111, face1111_xpm },
    FaceEntry { 1112, face1112_xpm },
    FaceEntry { 1113, face1113_xpm },
    FaceEntry { 3101, face3101_xpm },
    FaceEntry { 3102, face3102_xpm },
    FaceEntry { 3103, face3103_xpm },
    FaceEntry { 3104, face3104_xpm },
    FaceEntry { 3105, face3105_xpm },
    FaceEntry { 3106, face3106_xpm },
    FaceEntry { 3107, face3107_xpm },
    FaceEntry { 3108, face3108_xpm },
    FaceEntry { 3109, face3109_xpm },
    FaceEntry { 3110, face3110_xpm },
    FaceEntry { 3111, face3111_xpm },
    FaceEntry { 3112, face3112_xpm },
    FaceEntry { 3113, face3113_xpm },
    FaceEntry { 5101, face5101_xpm },
    FaceEntry { 5102, face5102_xpm },
    FaceEntry { 5103, face5103_xpm },
    FaceEntry { 5104, face5104_xpm },
    FaceEntry { 5105, face5105_xpm },
    FaceEntry { 5106, face5106_xpm },
    FaceEntry { 5107, face5107_xpm },
    FaceEntry { 5108, face5108_xpm },
    FaceEntry { 5109, face5109_xpm },
    FaceEntry { 5110, face5110_xpm },
    FaceEntry { 5111, face5111_xpm },
    FaceEntry { 5112, face5112_xpm },
    FaceEntry { 5113, face5113_xpm },
};

// Runs at compile time and recomputes each entry's id from its position. For example, i = 17 gives
// base 1 (17 / 13) plus 101 plus 4 (17 % 13), which must be 3105.
constexpr bool facesInLookupOrder()
{
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        const int expected
            = kFaceIdBases[i / kButtonCount] + kFirstButtonId + static_cast<int>(i % kButtonCount);
        if (kFaces[i].id != expected)
            return false;
    }
    return true;
}
// resourceBitmap finds a face by arithmetic, not by search. A reordered or missing entry therefore
// stops the build here instead of handing out the wrong face.
static_assert(facesInLookupOrder(), "resourceBitmap() computes the index from the id");

struct IconEntry {
    std::string_view name; // in capitals, as the icon resources were always named
    const char* const* xpm;
};

// Searched by name in resourceIcon; an entry's position is also its index in iconImages.
constexpr std::array kIcons {
    IconEntry { "DISC1", disc1_xpm },
    IconEntry { "DISC2", disc2_xpm },
    IconEntry { "DISC3", disc3_xpm },
    IconEntry { "DISC4", disc4_xpm },
    IconEntry { "CD_ROM1", cd_rom1_xpm },
    IconEntry { "CD_ROM2", cd_rom2_xpm },
    IconEntry { "SPEAKER1", speaker1_xpm },
    IconEntry { "SPEAKER2", speaker2_xpm },
    IconEntry { "SPEAKER3", speaker3_xpm },
    IconEntry { "SPEAKER4", speaker4_xpm },
    IconEntry { "LINE1", line1_xpm },
    IconEntry { "LINE2", line2_xpm },
    IconEntry { "BOPRA1", bopra1_xpm },
    IconEntry { "BOPRA2", bopra2_xpm },
};

// The bitmaps looked up by name rather than by id; for now only the About picture.
constexpr std::array kNamedBitmaps { IconEntry { "ABOUT", about_xpm } };

// Folds only the ASCII letters a..z and passes every other byte through unchanged, whatever the
// locale.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Case-blind equality: the lengths are compared first, then each folded character. "disc1" matches
// "DISC1", while "disc10" fails on length alone.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i]))
            return false;
    }
    return true;
}

// A whole table is converted the first time one of its pictures is asked for: the static's
// initialisation is thread-safe, and later look-ups only share the converted image.
template <std::size_t N, typename XpmOf>
std::array<QImage, N> convertAll(XpmOf xpmOf, QImage::Format format)
{
    std::array<QImage, N> images;
    // Each slot starts as a null image and is replaced by its XPM decoded and converted to format.
    for (std::size_t i = 0; i < N; ++i)
        images[i] = QImage(xpmOf(i)).convertToFormat(format);
    return images;
}

// The 39 button faces are converted to opaque RGB32 in one go, on the first call only.
const std::array<QImage, kFaces.size()>& faceImages()
{
    static const auto images = convertAll<kFaces.size()>(
        [](std::size_t i) { return kFaces[i].xpm; }, QImage::Format_RGB32);
    return images;
}

// The Save button of the CD Index dialog: up, pressed and focused.
constexpr std::array kSaveFaces { FaceEntry { 1200, face1200_xpm },
    FaceEntry { 3200, face3200_xpm }, FaceEntry { 5200, face5200_xpm } };

// The Save faces have their own table and cache, so asking for one does not convert the 39
// transport faces.
const std::array<QImage, kSaveFaces.size()>& saveFaceImages()
{
    static const auto images = convertAll<kSaveFaces.size()>(
        [](std::size_t i) { return kSaveFaces[i].xpm; }, QImage::Format_RGB32);
    return images;
}

// Icons keep an alpha channel (premultiplied ARGB), unlike the faces, so their transparent pixels
// stay transparent when drawn.
const std::array<QImage, kIcons.size()>& iconImages()
{
    static const auto images = convertAll<kIcons.size()>(
        [](std::size_t i) { return kIcons[i].xpm; }, QImage::Format_ARGB32_Premultiplied);
    return images;
}

// The About picture, converted on its first look-up like the other tables.
const std::array<QImage, kNamedBitmaps.size()>& namedBitmapImages()
{
    static const auto images = convertAll<kNamedBitmaps.size()>(
        [](std::size_t i) { return kNamedBitmaps[i].xpm; }, QImage::Format_RGB32);
    return images;
}

} // namespace

// Tries each state base in turn: button = id - base - 101. For id 3105, base 1000 gives 2004,
// which is out of range; base 3000 gives 4, so the face at 1 * 13 + 4 = 17 is returned.
QImage resourceBitmap(int id)
{
    for (std::size_t state = 0; state < kFaceIdBases.size(); ++state) {
        const int button = id - kFaceIdBases[state] - kFirstButtonId;
        if (button >= 0 && button < kButtonCount)
            return faceImages()[state * kButtonCount + static_cast<std::size_t>(button)];
    }
    // Ids that are no transport face are compared exactly with the three Save faces.
    for (std::size_t i = 0; i < kSaveFaces.size(); ++i)
        if (kSaveFaces[i].id == id)
            return saveFaceImages()[i];
    // Anything else gets a null image. For example, 1114 gives 13 under base 1000 and a negative
    // number under the others.
    return {};
}

// A linear, case-blind search; the first matching name wins.
QImage namedResourceBitmap(std::string_view name)
{
    for (std::size_t i = 0; i < kNamedBitmaps.size(); ++i) {
        if (sameName(kNamedBitmaps[i].name, name))
            return namedBitmapImages()[i];
    }
    return {};
}

// Same search over the icon table. A name that matches nothing, such as "disc5", gives a null
// image.
QImage resourceIcon(std::string_view name)
{
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
        if (sameName(kIcons[i].name, name))
            return iconImages()[i];
    }
    return {};
}
