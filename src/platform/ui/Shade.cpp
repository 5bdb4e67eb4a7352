// Recessed means dark grey above and to the left, white below and to the right.
#include "platform/ui/Shade.h"

#include "platform/ui/DialogTemplate.h"

#include <QPainter>
#include <algorithm>

namespace platform {

namespace {
    // The shadow colour of every shape; the light edge is white.
    const QColor kDarkGrey(128, 128, 128);
    // The shape sits in the low four bits of the style, and flags sit above it.
    constexpr std::uint32_t kShapeMask = 0x0F;
}

Shade::Shade(QWidget* parent, int id, std::uint32_t style)
    : QWidget(parent)
    , m_id(id)
    , m_style(style)
{
    // The shade never takes clicks or focus, so they fall to the controls and window beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shade::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int right = width() - 1, bottom = height() - 1;
    switch (m_style & kShapeMask) {
    // A horizontal dip is two one-pixel lines, dark then white, centred in the height. A height of
    // 10 puts them at rows 4 and 5; a height of 0 or 1 puts them at rows 0 and 1.
    case BSS_HDIP: {
        const int y = std::max(0, (height() - 2) / 2);
        p.setPen(kDarkGrey);
        p.drawLine(0, y, right, y);
        p.setPen(Qt::white);
        p.drawLine(0, y + 1, right, y + 1);
        break;
    }
    // The vertical dip mirrors the horizontal one across the width.
    case BSS_VDIP: {
        const int x = std::max(0, (width() - 2) / 2);
        p.setPen(kDarkGrey);
        p.drawLine(x, 0, x, bottom);
        p.setPen(Qt::white);
        p.drawLine(x + 1, 0, x + 1, bottom);
        break;
    }
    // BSS_GROUP and any unknown shape draw a recessed frame. Dark lines run along the top and left
    // edges, stopping one pixel short of the far corners, and white lines along the bottom and
    // right edges meet them there. In a 10-pixel-wide shade the top line runs from x 0 to 8 and
    // the right line sits at x 9.
    default:
        p.setPen(kDarkGrey);
        p.drawLine(0, 0, right - 1, 0);
        p.drawLine(0, 0, 0, bottom - 1);
        p.setPen(Qt::white);
        p.drawLine(1, bottom, right, bottom);
        p.drawLine(right, 1, right, bottom);
        break;
    }
}

} // namespace platform
