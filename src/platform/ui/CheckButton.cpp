// Painting of the two marks in the 16-colour palette, and the radio rule that a click only
// ever sets a radio button.
#include "platform/ui/CheckButton.h"

#include <QPainter>
#include <QPolygon>

namespace platform {

namespace {
    // The mark is a 12-pixel square at the left edge, centred vertically; the text starts 4 pixels
    // after it, at x = 16.
    constexpr int kMarkSizePx = 12;
    constexpr int kTextGapPx = 4;
    const QColor kDarkGrey(128, 128, 128);
    const QColor kFaceGrey(192, 192, 192);
}

// The button checks itself on click; turning off the others of a radio group is left to the
// dialog.
CheckButton::CheckButton(QWidget* parent, int id, Kind kind, const QString& text)
    : QAbstractButton(parent)
    , m_id(id)
    , m_kind(kind)
{
    setCheckable(true);
    setAutoExclusive(false); // the group is the dialog's, counted in template order
    setText(text);
}

// A click on a radio button always leaves it checked, even when it already was; only a check box
// flips between checked and clear.
void CheckButton::nextCheckState()
{
    if (m_kind == Kind::Radio)
        setChecked(true);
    else
        QAbstractButton::nextCheckState();
}

void CheckButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kFaceGrey);
    // Centres the mark vertically: for a button 20 pixels high, top = (20 - 12) / 2 = 4.
    const int top = (height() - kMarkSizePx) / 2;
    const QRect mark(0, top, kMarkSizePx, kMarkSizePx);
    const bool down = isDown();
    if (m_kind == Kind::Check) {
        // While the button is held down, the box is filled grey instead of white.
        p.fillRect(mark, down ? kFaceGrey : Qt::white);
        // Sunken bevel: a dark grey outer line above and left, a black inner line inside it, and a
        // white line below and right.
        p.setPen(kDarkGrey);
        p.drawLine(mark.topLeft(), mark.topRight());
        p.drawLine(mark.topLeft(), mark.bottomLeft());
        p.setPen(Qt::black);
        p.drawLine(mark.topLeft() + QPoint(1, 1), mark.topRight() + QPoint(-1, 1));
        p.drawLine(mark.topLeft() + QPoint(1, 1), mark.bottomLeft() + QPoint(1, -1));
        p.setPen(Qt::white);
        p.drawLine(mark.bottomLeft(), mark.bottomRight());
        p.drawLine(mark.topRight(), mark.bottomRight());
        if (isChecked()) {
            // A thick tick, drawn pixel-exact without smoothing.
            p.setPen(isEnabled() ? Qt::black : kDarkGrey);
            // Each stroke is drawn twice, the second one pixel lower, so the tick is two pixels
            // thick.
            for (int i = 0; i < 2; ++i) {
                p.drawLine(3, top + 5 + i, 5, top + 7 + i);
                p.drawLine(5, top + 7 + i, 9, top + 3 + i);
            }
        }
    } else {
        // With c = 6 the diamond's corners are (6, top), (11, top + 6), (6, top + 11) and (0, top
        // + 6): top, right, bottom, left.
        const int c = kMarkSizePx / 2;
        const QPolygon diamond({ QPoint(c, top), QPoint(kMarkSizePx - 1, top + c),
            QPoint(c, top + kMarkSizePx - 1), QPoint(0, top + c) });
        p.setBrush(down ? kFaceGrey : Qt::white);
        p.setPen(Qt::NoPen);
        p.drawPolygon(diamond);
        p.setPen(kDarkGrey);
        // The upper-left edges are drawn dark and the lower-right edges white, the same sunken
        // light as the check box.
        p.drawLine(diamond.point(3), diamond.point(0));
        p.drawLine(diamond.point(0), diamond.point(1));
        p.setPen(Qt::white);
        p.drawLine(diamond.point(1), diamond.point(2));
        p.drawLine(diamond.point(2), diamond.point(3));
        if (isChecked()) {
            // The chosen dot is a smaller diamond, 3 pixels inside the outline on each side: (6,
            // top + 3), (9, top + 6), (6, top + 8), (3, top + 6).
            const QPolygon dot({ QPoint(c, top + 3), QPoint(c + 3, top + c),
                QPoint(c, top + kMarkSizePx - 4), QPoint(c - 3, top + c) });
            p.setPen(Qt::NoPen);
            p.setBrush(isEnabled() ? Qt::black : kDarkGrey);
            p.drawPolygon(dot);
        }
    }
    // The text fills the rest of the button, to the right of the mark and the gap.
    const QRect textArea = rect().adjusted(kMarkSizePx + kTextGapPx, 0, 0, 0);
    if (!isEnabled()) {
        // Etched: a white copy one pixel down and right under the grey text.
        p.setPen(Qt::white);
        p.drawText(textArea.translated(1, 1),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    }
    p.setPen(isEnabled() ? Qt::black : kDarkGrey);
    p.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    // The dotted focus frame surrounds only the text as measured, one pixel wider on each side and
    // one pixel shorter at the bottom.
    if (hasFocus()) {
        const QRect used = p.boundingRect(
            textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(used.adjusted(-1, 0, 1, -1));
    }
}

} // namespace platform
