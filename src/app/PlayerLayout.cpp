// The full-size layout, step by step.
#include "app/PlayerLayout.h"

#include "resources/PlayerControlIds.h"
#include "resources/ProgramConstants.h"

#include <algorithm>

namespace {
// Layout items 14..16 place the Shuffle, Program and Repeat buttons.
constexpr int kFirstModeButtonItem = 14;
}

FullLayout computeFullLayout(
    const std::array<int, 14>& w, int h, int captionHeight, int borderHeight)
{
    FullLayout layout;
    auto& P = layout.itemPos;
    P[1] = { 4, 4 };
    P[2] = { 4 + w[1] + 2, 4 };
    P[3] = { 4, h + 6 };
    P[4] = { 4 + w[3] + 2, h + 6 };
    P[5] = { 4, 2 * h + 8 };
    // The third row runs on from item to item, with wider gaps before the status and the mode.
    constexpr std::array<int, 14> kGapBefore { 0, 0, 0, 0, 0, 0, 2, 6, 2, 17, 2, 17, 2, 2 };
    for (int i = 6; i <= 13; ++i)
        P[i] = { P[i - 1].x() + w[i - 1] + kGapBefore[i], 2 * h + 8 };

    const int R = std::max(P[4].x() + w[4], P[13].x() + w[13]);
    layout.rowRight = R;
    // Three mode buttons of 27 with four equal gaps fill 3h + 41; a small font leaves no gap.
    const int g = 3 * h - 40 < 0 ? 0 : (3 * h - 40) / 4;
    layout.modeButtonGap = g;
    P[14] = { R + 6, g };
    P[15] = { R + 6, 2 * g + 27 };
    P[16] = { R + 6, 3 * g + 54 };

    layout.barRect = { 263, static_cast<std::int16_t>(3 * h + 12),
        static_cast<std::int16_t>(R - 10), static_cast<std::int16_t>(3 * h + 39) };
    layout.width = R + 28;
    layout.height = 3 * h + 45 + captionHeight - borderHeight;

    layout.panel = QRect(3, 3, R + 1, 3 * h + 6);
    for (int i = 1; i <= 13; ++i)
        layout.readouts[i] = QRect(P[i], QSize(w[i], h));
    // The button row stands under the panel; the mode buttons beside it, at items 14..16.
    const int rowY = 3 * h + 10;
    auto place = [&](int id, int x, int y, int width, int height) {
        layout.buttons[id - kPauseButton] = { id, QRect(x, y, width, height) };
    };
    place(kPauseButton, 2, rowY, kButtonWidthPx, kButtonHeightPx);
    for (int id : { kPlayButton, kStopButton, kPreviousButton, kNextButton, kEjectButton })
        place(id, (id - kPlayButton) * kButtonPitchPx + 2, rowY, kButtonWidthPx, kButtonHeightPx);
    place(kRewindButton, kRewindButtonLeftPx, rowY, kButtonWidthPx, kButtonHeightPx);
    place(kForwardButton, kForwardButtonLeftPx, rowY, kButtonWidthPx, kButtonHeightPx);
    place(kVolumeDownButton, kVolumeDownLeftPx, rowY, kVolumeButtonWidthPx, kButtonHeightPx);
    place(kVolumeUpButton, R - kVolumeUpFromRightPx, rowY, kVolumeButtonWidthPx, kButtonHeightPx);
    for (int id : { kShuffleButton, kProgramButton, kRepeatButton }) {
        const QPoint at = P[kFirstModeButtonItem + id - kShuffleButton];
        place(id, at.x(), at.y(), kModeButtonWidthPx, kModeButtonHeightPx);
    }
    return layout;
}

QRect volumeBarSegment(const platform::Rect& barRect, int k)
{
    const int w = (barRect.right - barRect.left - 12) / kTopVolumeStep;
    const int left = barRect.left + 6 + k * w;
    return QRect(left, barRect.top, w / 2, barRect.bottom - barRect.top);
}

int placeCoordinate(int saved, int centred, int screenSize)
{
    return saved > 0 && saved < screenSize ? saved : centred;
}
