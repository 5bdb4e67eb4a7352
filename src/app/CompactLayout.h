// The compact ("Small Footprint") layout of the main window: one strip with the main buttons,
// the track number and the time. A pure function of the measured widths, like the full-size
// layout, so that its numbers can be checked without a screen.
#pragma once

#include "app/PlayerLayout.h"
#include "resources/PlayerControlIds.h"

#include <QRect>
#include <QSize>
#include <array>

// The places of the row's buttons in the compact layout: Pause and Play share the first.
struct CompactButtonPlace {
    int id;
    int x;
};
constexpr std::array<CompactButtonPlace, 6> kCompactButtonPlaces { { { kPauseButton, 2 },
    { kPlayButton, 2 }, { kStopButton, 37 }, { kPreviousButton, 72 }, { kNextButton, 107 },
    { kEjectButton, 142 } } };
constexpr int kCompactButtonTopPx = 2;
constexpr int kCompactButtonWidthPx = 35;
constexpr int kCompactButtonHeightPx = 31;

struct CompactLayout {
    QSize window; // frame included
    QRect panel;
    QRect numberReadout; // kNumberReadout
    QRect timeReadout; // kTimeReadout
    std::array<ControlPlace, kCompactButtonPlaces.size()> buttons {};
};

// textWidths: entries 1..13 (entry 0 unused); textHeight: one line of the font.
CompactLayout computeCompactLayout(
    const std::array<int, 14>& textWidths, int textHeight, int borderWidth, int borderHeight);
