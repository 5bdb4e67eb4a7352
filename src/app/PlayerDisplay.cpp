// What the main window shows: the readouts, the caption while minimised, the animated icon,
// the display colours, the volume bar, and the states of the buttons.
#include "app/PlayerWindow.h"

#include "engine/DeviceStatus.h"
#include "engine/DiscEngine.h"
#include "engine/PlayTexts.h"
#include "platform/mci/Mci.h"
#include "platform/ui/BitmapButton.h"
#include "platform/ui/StaticText.h"
#include "resources/ProgramConstants.h"
#include "resources/Resources.h"

#include <QEvent>
#include <QPainter>

using namespace platform;

namespace {

const QColor kDisplayText(0, 199, 199);

struct TimeModeLabels {
    const char* timeLabel;
    const char* numberLabel;
};
constexpr std::array<TimeModeLabels, 4> kTimeModeLabels { { { "", "" }, { "Position:", "Track:" },
    { "Remain:", "Remain:" }, { "Length:", "Tracks:" } } };

constexpr int kIconGroups = 6;
constexpr std::array<std::array<const char*, 4>, kIconGroups> iconNames { {
    { "disc1", "disc2", "disc3", "disc4" },
    { "cd_rom1", "cd_rom2", "cd_rom1", "cd_rom2" },
    { "speaker1", "speaker2", "speaker1", "speaker2" },
    { "speaker3", "speaker4", "speaker3", "speaker4" },
    { "line1", "line2", "line1", "line2" },
    { "bopra1", "bopra2", "bopra1", "bopra2" },
} };

constexpr std::array<QColor, 4> kBarColours { QColor(0, 0, 127), QColor(0, 0, 191),
    QColor(0, 0, 255), QColor(255, 0, 0) };

// A number as the readouts show it: at least two characters, a "0" in front of shorter text.
QString padded(long value)
{
    QString text = QString::number(value);
    return text.size() < 2 ? "0" + text : text;
}

template <std::size_t N> QString textOf(const std::array<const char*, N>& texts, unsigned index)
{
    return index < N ? QString::fromLatin1(texts[index]) : QString();
}

QString titleText(const DiscEngine& engine, unsigned slot)
{
    return slot < kTitleSlots ? QString::fromLatin1(engine.titles[slot].data()) : QString();
}

}

// What a screen reader says before a value readout's text, by id less kReadoutIdBase; the
// label readouts say their own text.
constexpr std::array<const char*, 14> kReadoutNames { "", nullptr, "Disc title", nullptr,
    "Track title", nullptr, "Track time", nullptr, "Track number", nullptr, "Status", nullptr,
    "Play mode", "Repeat" };

void PlayerWindow::setReadout(int id, const QString& text)
{
    StaticText* readout = readouts[id - kReadoutIdBase];
    readout->setText(text);
    if (const char* name = kReadoutNames[id - kReadoutIdBase])
        readout->setAccessibleName(QString::fromLatin1(name) + " " + text.trimmed());
}

void PlayerWindow::refreshReadouts(bool full)
{
    DiscEngine& engine = *discEngine;
    const std::uint32_t position
        = deviceStatus(engine.deviceId, handle(), mci::MCI_STATUS_ITEM, mci::MCI_STATUS_POSITION);
    const unsigned t = mci::byteOf(position, 0);
    const int m = mci::byteOf(position, 1);
    const int s = mci::byteOf(position, 2);
    const int p = m * 60 + s;
    long number = t;
    QString time = padded(m) + ":" + padded(s);

    if (isMinimized() && engine.mediaPresent)
        setCaption(titleText(engine, engine.currentTrack));
    else if (!engine.mediaPresent)
        setCaption("Quibrel");

    if (timeMode == 2 || timeMode == 3) {
        const std::uint32_t length = deviceStatus(engine.deviceId, handle(),
            mci::MCI_STATUS_ITEM | mci::MCI_TRACK, mci::MCI_STATUS_LENGTH, t);
        const int L = static_cast<int>(mci::byteOf(length, 0)) * 60
            + static_cast<int>(mci::byteOf(length, 1));
        const int v = timeMode == 2 ? L - p : L;
        time = padded(v / 60) + ":" + padded(v % 60);
        number
            = timeMode == 2 ? static_cast<std::uint8_t>(engine.trackCount - t) : engine.trackCount;
    }
    setReadout(kTimeReadout, time);

    if (full) {
        const auto& labels = kTimeModeLabels[timeMode < kTimeModeLabels.size() ? timeMode : 1];
        setReadout(kTimeLabel, labels.timeLabel);
        setReadout(kTrackLabel, labels.numberLabel);
        setReadout(kNumberReadout, padded(number));
        setReadout(kDiscTitleReadout, titleText(engine, 0));
        setReadout(kTrackTitleReadout, titleText(engine, engine.currentTrack));
        setReadout(kStatusReadout, textOf(kPlayStateTexts, engine.playState));
        setReadout(kModeReadout, textOf(kPlayModeReadouts, engine.playMode));
        setReadout(kRepeatReadout, engine.repeatOn ? "[R]" : "");
        if (!engine.animatedIcons)
            engine.iconFrame = 0;
    }

    if (isMinimized() && engine.animatedIcons && engine.playState == Playing) {
        engine.iconFrame = engine.iconFrame < engine.iconLastFrame ? engine.iconFrame + 1 : 0;
        setIcon(iconFrames[engine.iconFrame]);
    }
}

void PlayerWindow::applyCaptionRule()
{
    const DiscEngine& engine = *discEngine;
    if (isMinimized() && engine.mediaPresent && engine.currentTrack < kTitleSlots)
        setCaption(titleText(engine, engine.currentTrack));
    else
        setCaption("Quibrel");
}

void PlayerWindow::changeEvent(QEvent* event)
{
    Window::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && discEngine)
        applyCaptionRule();
}

void PlayerWindow::showPauseButton() { swapPlayAndPause(kPauseButton, kPlayButton); }

void PlayerWindow::showPlayButton() { swapPlayAndPause(kPlayButton, kPauseButton); }

void PlayerWindow::swapPlayAndPause(int shownId, int hiddenId)
{
    // Hiding the focused button would hand the focus on to the next one (Stop), and Space
    // would stop the disc: the button that takes its place takes its focus too.
    // The window's own focus child counts, not the application's focus: a click that arrives
    // before the window manager has made the window active leaves no application focus, yet
    // the window gives the focus back to that child when it becomes active.
    const QWidget* hidden = control(hiddenId);
    const bool hadFocus = hidden && focusWidget() == hidden;
    showControl(shownId, true);
    if (hadFocus)
        control(shownId)->setFocus();
    showControl(hiddenId, false);
}

namespace {
constexpr std::array kDiscControls { kPauseButton, kPlayButton, kStopButton, kPreviousButton,
    kRewindButton, kForwardButton, kNextButton, kShuffleButton, kProgramButton, kRepeatButton };
}

void PlayerWindow::enableDiscControls()
{
    enableSystemMenuItem(kCdIndexCommand, true);
    enableSystemMenuItem(kDiscInfoCommand, true);
    for (int id : kDiscControls)
        enableControl(id, true);
    refreshReadouts(true);
}

void PlayerWindow::enterNoDiscState()
{
    enableSystemMenuItem(kCdIndexCommand, false);
    enableSystemMenuItem(kDiscInfoCommand, false);
    for (int id : kDiscControls)
        enableControl(id, false);
    DiscEngine& engine = *discEngine;
    for (auto& slot : engine.titles)
        slot.fill('\0');
    engine.playMode = Normal;
    engine.playState = NoDisc;
    refreshReadouts(true);
}

void PlayerWindow::refreshVolumeControls()
{
    DiscEngine& engine = *discEngine;
    if (engine.volumeEnabled) {
        engine.readVolume();
        enableControl(kVolumeDownButton, true);
        enableControl(kVolumeUpButton, true);
    } else {
        enableControl(kVolumeDownButton, false);
        enableControl(kVolumeUpButton, false);
        engine.volumeLevel = kTopVolumeStep;
    }
    invalidateClient(barRect.toQRect());
}

void PlayerWindow::loadIcons()
{
    DiscEngine& engine = *discEngine;
    // A hand-edited settings file may name a group that does not exist: show the first.
    const unsigned group = engine.iconGroup < kIconGroups ? engine.iconGroup : 0;
    engine.iconLastFrame = group == 0 ? 3 : 1;
    iconFrames = {};
    for (int i = 0; i <= engine.iconLastFrame; ++i)
        iconFrames[i] = resourceIcon(iconNames[group][i]);
    if (!engine.animatedIcons || engine.iconFrame > engine.iconLastFrame)
        engine.iconFrame = 0;
}

QRect PlayerWindow::volumeSegment(int k) const { return volumeBarSegment(barRect, k); }

void PlayerWindow::paintVolumeBar(QPainter& painter)
{
    const DiscEngine& engine = *discEngine;
    painter.fillRect(barRect.toQRect(), Qt::black);
    // Bar i is i + 4 pixels tall on a base line 4 pixels above the bottom: the bars rise from
    // left to right.
    const int bars = std::min<int>(engine.volumeLevel, kTopVolumeStep);
    for (int i = 1; i <= bars; ++i) {
        QRect bar = volumeSegment(i);
        bar.setTop(barRect.bottom - 8 - i);
        bar.setBottom(barRect.bottom - 4 - 1);
        painter.fillRect(bar, kBarColours[(i - 1) / 4]);
    }
}

void PlayerWindow::paintClient(QPainter& painter, const QRect& dirty)
{
    if (dirty.intersects(barRect.toQRect()))
        paintVolumeBar(painter);
}

std::optional<ControlColours> PlayerWindow::controlColours(int controlId)
{
    if (controlId >= kPanel && controlId <= kLastReadout)
        return ControlColours { kDisplayText, Qt::black };
    return std::nullopt;
}
