// The layout switch, step by step.
#include "app/CompactMode.h"

#include "app/CompactLayout.h"
#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/SystemMetrics.h"

using namespace platform;

namespace {

constexpr std::uint32_t kFullSizeStyle
    = WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr std::uint32_t kCompactStyle
    = WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX;
static_assert(kFullSizeStyle == 0x14CA0000 && kCompactStyle == 0x148A0000);

// What the strip does without: every readout but the time and the number, the seek buttons,
// the volume buttons and the mode buttons.
constexpr std::array kHiddenInCompact { 201, 202, 203, 204, 205, 207, 209, 210, 211, 212, 213,
    kRewindButton, kForwardButton, kVolumeDownButton, kVolumeUpButton, kShuffleButton,
    kProgramButton, kRepeatButton };

}

void CompactMode::toggle()
{
    PlayerWindow& w = m_window;
    DiscEngine& engine = *discEngine;
    w.timeMode = 1;
    const QRect place = engine.smallFootprint ? leaveCompact() : enterCompact();
    if (engine.playState == Playing)
        w.showPauseButton();
    else
        w.showPlayButton();
    w.moveWindow(place.x(), place.y(), place.width(), place.height());
    w.update();
    engine.smallFootprint = !engine.smallFootprint;
}

QRect CompactMode::enterCompact()
{
    PlayerWindow& w = m_window;
    w.x1 = static_cast<std::int16_t>(w.pos().x());
    w.y1 = static_cast<std::int16_t>(w.pos().y());
    for (int id : kHiddenInCompact)
        w.showControl(id, false);

    const CompactLayout layout = computeCompactLayout(w.textWidths, w.textHeight,
        systemMetric(Metric::BorderWidth), systemMetric(Metric::BorderHeight));
    w.setStyle(kCompactStyle);
    for (const auto& place : kCompactButtonPlaces)
        w.moveControl(
            place.id, place.x, kCompactButtonTopPx, kCompactButtonWidthPx, kCompactButtonHeightPx);
    w.panel->setGeometry(layout.panel);
    w.moveControl(kTimeReadout, layout.timeReadout.x(), layout.timeReadout.y(),
        layout.timeReadout.width(), layout.timeReadout.height());
    w.refreshReadouts(true);
    w.moveControl(kNumberReadout, layout.numberReadout.x(), layout.numberReadout.y(),
        layout.numberReadout.width(), layout.numberReadout.height());
    return QRect(QPoint(w.x2, w.y2), layout.window);
}

QRect CompactMode::leaveCompact()
{
    PlayerWindow& w = m_window;
    const int h = w.textHeight;
    w.x2 = static_cast<std::int16_t>(w.pos().x());
    w.y2 = static_cast<std::int16_t>(w.pos().y());
    const FullLayout layout = computeFullLayout(
        w.textWidths, h, systemMetric(Metric::CaptionHeight), systemMetric(Metric::BorderHeight));
    w.panel->setGeometry(3, 3, layout.rowRight + 1, 3 * h + 6);
    for (int id = kFirstReadout; id <= 213; ++id)
        w.showControl(id, true);
    for (int id = kPauseButton; id <= kRepeatButton; ++id)
        w.showControl(id, true);
    for (int i = 1; i <= 13; ++i)
        w.moveControl(200 + i, w.itemPos[i].x(), w.itemPos[i].y(), w.textWidths[i], h);
    // The volume and mode buttons never moved.
    w.moveControl(kPauseButton, 2, 3 * h + 10, kButtonWidthPx, kButtonHeightPx);
    for (int id = kPlayButton; id <= kEjectButton; ++id)
        w.moveControl(
            id, (id - 102) * kButtonPitchPx + 2, 3 * h + 10, kButtonWidthPx, kButtonHeightPx);
    w.setStyle(kFullSizeStyle);
    return QRect(w.x1, w.y1, layout.width, layout.height);
}
