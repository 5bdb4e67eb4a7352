// The full-size layout of the main window, computed from the measured widths of the sample
// texts and the line height: a pure function, so that the numbers can be checked without a
// screen.
#pragma once

#include "platform/ui/Rect.h"

#include <QPoint>
#include <QRect>
#include <array>

// Where a control of the main window goes, by control id.
struct ControlPlace {
    int id = 0;
    QRect rect;
};

struct FullLayout {
    std::array<QPoint, 17> itemPos {}; // items 1..16; entry 0 unused
    int rowRight = 0;
    int modeButtonGap = 0;
    platform::Rect barRect;
    int width = 0;
    int height = 0;
    // The places of the display panel, of readout kReadoutIdBase + i at entry i (1..13), and
    // of every button, Pause to Repeat in id order.
    QRect panel;
    std::array<QRect, 14> readouts {};
    std::array<ControlPlace, 13> buttons {};
};

// textWidths: entries 1..13 (entry 0 unused); textHeight: one line of the font.
FullLayout computeFullLayout(
    const std::array<int, 14>& textWidths, int textHeight, int captionHeight, int borderHeight);

// The part of the volume bar that segment k (1..16) lights, over the bar's full height; the
// painting and every repaint of one segment agree on it.
QRect volumeBarSegment(const platform::Rect& barRect, int k);

// A saved coordinate is taken when it lies strictly inside the screen, else the centred one.
int placeCoordinate(int saved, int centred, int screenSize);

// Places of the controls in the full-size layout that do not depend on the text items.
constexpr int kButtonWidthPx = 33;
constexpr int kButtonHeightPx = 29;
constexpr int kButtonPitchPx = 35;
constexpr int kVolumeButtonWidthPx = 10;
constexpr int kModeButtonWidthPx = 16;
constexpr int kModeButtonHeightPx = 27;
constexpr int kRewindButtonLeftPx = 107;
constexpr int kForwardButtonLeftPx = 142;
constexpr int kVolumeDownLeftPx = 249;
// The volume-up button sits this far left of the panel's right edge.
constexpr int kVolumeUpFromRightPx = 8;
