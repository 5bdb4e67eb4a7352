// The layout switch, step by step.
#include "app/CompactMode.h"

#include "app/CompactLayout.h"
#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/SystemMetrics.h"

using namespace platform;

namespace {

// The two styles differ only in the frame: a caption for the full-size layout and a plain border
// for the strip. The assertion pins both combined values, so any change to a flag breaks the
// build.
constexpr std::uint32_t kFullSizeStyle
    = WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr std::uint32_t kCompactStyle
    = WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX;
static_assert(kFullSizeStyle == 0x14CA0000 && kCompactStyle == 0x148A0000);

// What the strip does without: every readout but the time and the number, the seek buttons,
// the volume buttons and the mode buttons.
constexpr std::array kHiddenInCompact { kDiscLabel, kDiscTitleReadout, kSongLabel,
    kTrackTitleReadout, kTimeLabel, kTrackLabel, kStatusLabel, kStatusReadout, kModeLabel,
    kModeReadout, kRepeatReadout, kRewindButton, kForwardButton, kVolumeDownButton, kVolumeUpButton,
    kShuffleButton, kProgramButton, kRepeatButton };

// Unpacks a QRect into the four coordinates that moveControl takes.
void moveTo(PlayerWindow& w, int id, const QRect& place)
{
    w.moveControl(id, place.x(), place.y(), place.width(), place.height());
}

}

// The branch is chosen from smallFootprint before it is inverted at the end. Inside enterCompact
// and leaveCompact the flag therefore still names the layout being left.
void CompactMode::toggle()
{
    PlayerWindow& w = m_window;
    DiscEngine& engine = *discEngine;
    w.timeMode = 1;
    const QRect place = engine.smallFootprint ? leaveCompact() : enterCompact();
    // Pause and Play share the strip's first place, so the button matching the play state is shown
    // after the switch.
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
    // Saves the full-size window's place before anything moves; leaveCompact returns the window
    // there.
    w.x1 = static_cast<std::int16_t>(w.pos().x());
    w.y1 = static_cast<std::int16_t>(w.pos().y());
    for (int id : kHiddenInCompact)
        w.showControl(id, false);

    const CompactLayout layout = computeCompactLayout(w.textWidths, w.textHeight,
        systemMetric(Metric::BorderWidth), systemMetric(Metric::BorderHeight));
    w.setStyle(kCompactStyle);
    for (const ControlPlace& button : layout.buttons)
        moveTo(w, button.id, button.rect);
    w.panel->setGeometry(layout.panel);
    moveTo(w, kTimeReadout, layout.timeReadout);
    w.refreshReadouts(true);
    moveTo(w, kNumberReadout, layout.numberReadout);
    // The strip goes back to where it was last left (x2, y2), at the size just computed.
    return QRect(QPoint(w.x2, w.y2), layout.window);
}

QRect CompactMode::leaveCompact()
{
    PlayerWindow& w = m_window;
    // Saves the strip's place for the next enterCompact before the full-size layout is restored.
    w.x2 = static_cast<std::int16_t>(w.pos().x());
    w.y2 = static_cast<std::int16_t>(w.pos().y());
    const FullLayout layout = computeFullLayout(w.textWidths, w.textHeight,
        systemMetric(Metric::CaptionHeight), systemMetric(Metric::BorderHeight));
    w.panel->setGeometry(layout.panel);
    // Shows every id in the readout range and in the button range, which brings back everything
    // enterCompact hid.
    for (int id = kFirstReadout; id <= kLastReadout; ++id)
        w.showControl(id, true);
    for (int id = kPauseButton; id <= kRepeatButton; ++id)
        w.showControl(id, true);
    // Readout ids are kReadoutIdBase plus 1 to 13, matching entries 1 to 13 of the layout's
    // readouts.
    for (int i = 1; i <= 13; ++i)
        moveTo(w, kReadoutIdBase + i, layout.readouts[i]);
    // The volume and mode buttons never moved; placing them again changes nothing.
    for (const ControlPlace& button : layout.buttons)
        moveTo(w, button.id, button.rect);
    // Here the frame changes after the controls are placed. enterCompact changes it before.
    w.setStyle(kFullSizeStyle);
    return QRect(w.x1, w.y1, layout.width, layout.height);
}
