// The unit is an eighth of an inch; every division truncates, as the integer arithmetic it
// was first written in did.
#include "about/AboutLayout.h"

#include <algorithm>

AboutLayout layOutAbout(const AboutMeasures& m)
{
    AboutLayout out;
    const int cx = m.dotsPerInchX / 8;
    const int cy = m.dotsPerInchY / 8;

    const int frameWidth = std::max(m.frame.width(), m.scroller.width() + 2 * cx);
    const int frameHeight = std::max(m.frame.height(), m.scroller.height() + 2 * cy);

    const int dialogWidth = m.nonClient.width() + cx + frameWidth + cx;
    const int dialogHeight = m.nonClient.height() + cy + frameHeight + cy + m.lineHeight + cy
        + m.okButton.height() + static_cast<int>(1.5 * cy);
    const int clientWidth = dialogWidth - m.nonClient.width();

    out.frame = QRect(cx, cy, frameWidth, frameHeight);
    out.scroller = QPoint(2 * cx, 2 * cy);

    // The width is the left edge plus the button's width, which makes the button reach further
    // right than it is wide; the box has always looked like this.
    const int pauseLeft = (dialogWidth - 2 - m.pauseButton.width()) / 2 - cx;
    const int pauseTop = cy + frameHeight + cy / 3;
    out.pauseButton
        = QRect(pauseLeft, pauseTop, pauseLeft + m.pauseButton.width(), m.pauseButton.height());

    const int lineTop = pauseTop + m.pauseButton.height() + cy / 3;
    out.line = QRect(-1, lineTop, dialogWidth + 2, m.lineHeight);

    out.okButton = QRect(clientWidth / 2 - m.okButton.width() / 2, lineTop + m.lineHeight + cy / 2,
        m.okButton.width(), m.okButton.height());

    out.dialog = QRect((m.screen.width() - dialogWidth) / 2, (m.screen.height() - dialogHeight) / 2,
        dialogWidth, dialogHeight);
    return out;
}
