// The compact ("Small Footprint") layout of the main window: one strip with the main buttons,
// the track number and the time. A pure function of the measured widths, like the full-size
// layout, so that its numbers can be checked without a screen.
#pragma once

#include <QRect>
#include <QSize>
#include <array>

struct CompactLayout {
    QSize window; // frame included
    QRect panel;
    QRect numberReadout; // 208
    QRect timeReadout; // 206
};

// textWidths: entries 1..13 (entry 0 unused); textHeight: one line of the font.
CompactLayout computeCompactLayout(
    const std::array<int, 14>& textWidths, int textHeight, int borderWidth, int borderHeight);

// The places of the row's buttons in the compact layout: Pause and Play share the first.
struct CompactButtonPlace {
    int id;
    int x;
};
constexpr std::array<CompactButtonPlace, 6> kCompactButtonPlaces { { { 101, 2 }, { 102, 2 },
    { 103, 37 }, { 104, 72 }, { 107, 107 }, { 108, 142 } } };
constexpr int kCompactButtonTopPx = 2;
constexpr int kCompactButtonWidthPx = 35;
constexpr int kCompactButtonHeightPx = 31;
