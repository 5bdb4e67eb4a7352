// The toolkit's faces are XPM pixel art beside this file, drawn for the 32 x 20 and 33 x 21
// dialog-unit buttons in the system font (64 x 40 and 66 x 42 pixels).
#include "platform/ui/DialogButton.h"

#include "platform/ui/BitmapButton.h"
#include "platform/ui/ButtonFaces.h"
#include "platform/ui/PictureSource.h"

#include <QPainter>
#include <array>
#include <cstdlib>

namespace {

#include "faces/cancel_32x20_focused.xpm"
#include "faces/cancel_32x20_pressed.xpm"
#include "faces/cancel_32x20_up.xpm"
#include "faces/cancel_33x21_focused.xpm"
#include "faces/cancel_33x21_pressed.xpm"
#include "faces/cancel_33x21_up.xpm"
#include "faces/help_32x20_focused.xpm"
#include "faces/help_32x20_pressed.xpm"
#include "faces/help_32x20_up.xpm"
#include "faces/help_33x21_focused.xpm"
#include "faces/help_33x21_pressed.xpm"
#include "faces/help_33x21_up.xpm"
#include "faces/no_32x20_focused.xpm"
#include "faces/no_32x20_pressed.xpm"
#include "faces/no_32x20_up.xpm"
#include "faces/no_33x21_focused.xpm"
#include "faces/no_33x21_pressed.xpm"
#include "faces/no_33x21_up.xpm"
#include "faces/ok_32x20_focused.xpm"
#include "faces/ok_32x20_pressed.xpm"
#include "faces/ok_32x20_up.xpm"
#include "faces/ok_33x21_focused.xpm"
#include "faces/ok_33x21_pressed.xpm"
#include "faces/ok_33x21_up.xpm"
#include "faces/yes_32x20_focused.xpm"
#include "faces/yes_32x20_pressed.xpm"
#include "faces/yes_32x20_up.xpm"
#include "faces/yes_33x21_focused.xpm"
#include "faces/yes_33x21_pressed.xpm"
#include "faces/yes_33x21_up.xpm"

// The state count comes from kFaceIdBases, and each xpm row below holds one image per state in
// that same order.
constexpr int kFaceStates = platform::kFaceIdBases.size();
constexpr int kFaceSizes = 2;

// One toolkit button, with the control id it stands for, its key and its XPM art for each size and
// state.
struct ToolkitFaces {
    int id;
    char mnemonic; // the key that presses it, underlined on the face; 0 for none
    // [size][state]: sizes 32 x 20 and 33 x 21 units; states up, pressed, focused.
    std::array<std::array<const char* const*, kFaceStates>, kFaceSizes> xpm;
};

// A face set's position in this table is the index that toolkitImage caches its images under, so
// entries keep their order.
constexpr std::array kToolkitFaces {
    ToolkitFaces { 1, 0,
        { { { ok_32x20_up_xpm, ok_32x20_pressed_xpm, ok_32x20_focused_xpm },
            { ok_33x21_up_xpm, ok_33x21_pressed_xpm, ok_33x21_focused_xpm } } } },
    ToolkitFaces { 2, 0,
        { { { cancel_32x20_up_xpm, cancel_32x20_pressed_xpm, cancel_32x20_focused_xpm },
            { cancel_33x21_up_xpm, cancel_33x21_pressed_xpm, cancel_33x21_focused_xpm } } } },
    ToolkitFaces { 998, 0,
        { { { help_32x20_up_xpm, help_32x20_pressed_xpm, help_32x20_focused_xpm },
            { help_33x21_up_xpm, help_33x21_pressed_xpm, help_33x21_focused_xpm } } } },
    ToolkitFaces { 6, 'Y',
        { { { yes_32x20_up_xpm, yes_32x20_pressed_xpm, yes_32x20_focused_xpm },
            { yes_33x21_up_xpm, yes_33x21_pressed_xpm, yes_33x21_focused_xpm } } } },
    ToolkitFaces { 7, 'N',
        { { { no_32x20_up_xpm, no_32x20_pressed_xpm, no_32x20_focused_xpm },
            { no_33x21_up_xpm, no_33x21_pressed_xpm, no_33x21_focused_xpm } } } },
};

// Decodes each face on its first use and keeps it in a static slot, so the returned reference
// stays valid. For example, Yes (faces 3) at 33 x 21 (size 1) and focused (state 2) lands in slot
// (3 * 2 + 1) * 3 + 2 = 23.
const QImage& toolkitImage(std::size_t faces, int size, int state)
{
    static std::array<QImage, kToolkitFaces.size() * kFaceSizes * kFaceStates> images;
    QImage& image = images[(faces * kFaceSizes + size) * kFaceStates + state];
    if (image.isNull())
        image = QImage(kToolkitFaces[faces].xpm[size][state]).convertToFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

namespace platform {

// Searches linearly by id and picks the size whose pixel width and height together differ least
// from the button. For example, a 66 x 42 button is 4 away from the 64 x 40 face and 0 away from
// 66 x 42, so it takes the large face. A tie also goes to the large face, because the comparison
// is strict.
QImage toolkitFace(int id, int state, QSize buttonSize)
{
    for (std::size_t i = 0; i < kToolkitFaces.size(); ++i) {
        if (kToolkitFaces[i].id != id)
            continue;
        const QImage& small = toolkitImage(i, 0, state);
        const QImage& large = toolkitImage(i, 1, state);
        const auto distance = [&](const QImage& face) {
            return std::abs(face.width() - buttonSize.width())
                + std::abs(face.height() - buttonSize.height());
        };
        return distance(small) < distance(large) ? small : large;
    }
    // An unknown id gives a null image, which tells currentFace to use the program's bitmaps
    // instead.
    return {};
}

QChar toolkitMnemonic(int id)
{
    for (const auto& faces : kToolkitFaces)
        if (faces.id == id)
            return QChar::fromLatin1(faces.mnemonic);
    return {};
}

DialogButton::DialogButton(QWidget* parent, int id)
    : QAbstractButton(parent)
    , m_id(id)
{
    // StrongFocus lets both Tab and a click give the button focus, so its focused face can show.
    setFocusPolicy(Qt::StrongFocus);
}

QImage DialogButton::currentFace() const
{
    const FaceState state = faceState(*this);
    QImage face = toolkitFace(m_id, static_cast<int>(state), size());
    // The toolkit face wins, and the program bitmap for the face id of this state is used only
    // when none exists.
    if (face.isNull())
        face = programBitmap(faceId(m_id, state));
    // Only a real face is greyed; a null face stays null.
    if (!isEnabled() && !face.isNull())
        return greyedFace(face);
    return face;
}

void DialogButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage face = currentFace();
    // Any face not of the button's exact size, a null one included, leaves a margin, so the grey
    // goes down first. A larger face gets negative offsets and is cropped equally on each side.
    if (face.size() != size())
        p.fillRect(rect(), QColor(192, 192, 192));
    p.drawImage((width() - face.width()) / 2, (height() - face.height()) / 2, face);
}

} // namespace platform
