// Dialog units: the measure of dialog templates, a quarter of the font's average character
// width across and an eighth of its line height down, mapped to pixels with the old rounding.
#pragma once

#include <QRect>

class QFont;

namespace platform {

class DialogUnits {
public:
    // Base units in pixels: the average advance of "A".."Z" and "a".."z", and the line height.
    DialogUnits(int baseX, int baseY);
    static DialogUnits fromFont(const QFont& font);

    int baseX() const { return m_baseX; }
    int baseY() const { return m_baseY; }
    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    // A rectangle in dialog units (x, y, width, height) to pixels: each edge is mapped on its
    // own, so that neighbouring controls meet exactly where their templates meet.
    QRect toPixels(const QRect& units) const;

private:
    int m_baseX;
    int m_baseY;
};

} // namespace platform
