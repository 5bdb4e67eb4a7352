// Construction, set-up and shutdown of the main window.
#include "app/PlayerWindow.h"

#include "discindex/DiscIndexDialog.h"
#include "engine/DiscEngine.h"
#include "platform/mci/Mci.h"
#include "platform/ui/BitmapButton.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Help.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/SystemMetrics.h"
#include "playback/DiscInfoDialog.h"
#include "playback/JumpCommand.h"
#include "playback/JumpDialog.h"
#include "settings/SettingsFile.h"

#include <QFontMetrics>

using namespace platform;

namespace {

constexpr std::uint32_t kFullSizeCreationStyle
    = WS_CLIPSIBLINGS | WS_DLGFRAME | WS_SYSMENU | WS_MINIMIZEBOX;

// The texts measured for the layout; entry i sizes readout 200 + i.
constexpr std::array<const char*, 14> layoutTexts {
    "",
    "Disc: ",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKL",
    "Song: ",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKL",
    "Position:",
    "00:00",
    "Remain: ",
    "00",
    "Status: ",
    "No  Disc",
    "Mode: ",
    "[P]",
    "[R]",
};

}

PlayerWindow::PlayerWindow()
    : Window("Quibrel", kFullSizeCreationStyle)
{
    timeMode = 1;
    setFont(displayFont());

    const QFontMetrics metrics(displayFont());
    for (int i = 1; i <= 13; ++i)
        textWidths[i] = metrics.horizontalAdvance(QString::fromLatin1(layoutTexts[i]));
    textHeight = metrics.height();

    const FullLayout layout = computeFullLayout(textWidths, textHeight,
        systemMetric(Metric::CaptionHeight), systemMetric(Metric::BorderHeight));
    itemPos = layout.itemPos;
    barRect = layout.barRect;
    fullWidth = layout.width;
    createControls();

    const int screenWidth = systemMetric(Metric::ScreenWidth);
    const int screenHeight = systemMetric(Metric::ScreenHeight);
    int left = (screenWidth - layout.width) / 2;
    int top = (screenHeight - layout.height) / 2;

    createDiscEngine();
    discEngine->loadSettings();
    discEngine->openDevice();

    x1 = settings::readNumber(*discEngine, settings::kX1, 0);
    x2 = settings::readNumber(*discEngine, settings::kX2, 0);
    y1 = settings::readNumber(*discEngine, settings::kY1, 0);
    y2 = settings::readNumber(*discEngine, settings::kY2, 0);
    left = placeCoordinate(x1, left, screenWidth);
    top = placeCoordinate(y1, top, screenHeight);
    moveWindow(left, top, layout.width, layout.height);

    // The window class: its icon, and the light grey background the client area paints.
    loadIcons();
    setIcon(iconFrames[0]);
}

PlayerWindow::~PlayerWindow() = default;

void PlayerWindow::createControls()
{
    const int h = textHeight;
    const int R = fullWidth - 28;
    panel = new StaticText(this, kPanel, QString());
    panel->setGeometry(3, 3, R + 1, 3 * h + 6);
    for (int i = 1; i <= 13; ++i) {
        readouts[i] = new StaticText(this, 200 + i, QString::fromLatin1(layoutTexts[i]));
        readouts[i]->setGeometry(itemPos[i].x(), itemPos[i].y(), textWidths[i], h);
    }
    readouts[5]->setAlignment(Qt::AlignRight);
    readouts[7]->setAlignment(Qt::AlignRight);

    const int rowY = 3 * h + 10;
    auto makeButton
        = [this](int id, QRect place) { buttons[id - 100] = new BitmapButton(this, id, place); };
    makeButton(kPauseButton, { 2, rowY, kButtonWidthPx, kButtonHeightPx });
    for (int id : { kPlayButton, kStopButton, kPreviousButton, kNextButton, kEjectButton })
        makeButton(id, { (id - 102) * kButtonPitchPx + 2, rowY, kButtonWidthPx, kButtonHeightPx });
    makeButton(kRewindButton, { 107, rowY, kButtonWidthPx, kButtonHeightPx });
    makeButton(kForwardButton, { 142, rowY, kButtonWidthPx, kButtonHeightPx });
    for (int id : { kShuffleButton, kProgramButton, kRepeatButton }) {
        const QPoint at = itemPos[id - 111 + 14];
        makeButton(id, { at.x(), at.y(), kModeButtonWidthPx, kModeButtonHeightPx });
    }
    makeButton(kVolumeDownButton, { 249, rowY, kVolumeButtonWidthPx, kButtonHeightPx });
    makeButton(kVolumeUpButton, { R - 8, rowY, kVolumeButtonWidthPx, kButtonHeightPx });
}

void PlayerWindow::setUp()
{
    DiscEngine& engine = *discEngine;
    if (engine.checkSettingsVersion() != settings::kSettingsVersion)
        runSetupDialog();
    setTimer(kPollTimer, kPollIntervalMs);
    setReadout(kTrackLabel, "Track:");
    for (int id : { 202, 204, 212, 213 })
        setReadout(id, QString());
    if (engine.playState == Playing)
        showPauseButton();
    else
        showPlayButton();
    engine.notifyWindow = handle();
    refreshVolumeControls();

    appendSystemMenuSeparator();
    appendSystemMenu(kHelpCommand, "Help");
    appendSystemMenuSeparator();
    appendSystemMenu(kSetupCommand, "Setup");
    appendSystemMenu(kCdIndexCommand, "CD Index");
    appendSystemMenu(kDiscInfoCommand, "Disc Info");
    appendSystemMenu(kSmallFootprintCommand, "Small Footprint");
    appendSystemMenu(kAboutCommand, "About Quibrel");
    setTopMost(engine.alwaysOnTop);

    if (engine.autoStart && engine.playState != Playing) {
        engine.playTrack(1);
        showPauseButton();
    }
    refreshReadouts(true);
    if (engine.deviceOpen)
        enableDiscControls();
    else
        enterNoDiscState();
    if (engine.checkMedia())
        enableDiscControls();
    else
        enterNoDiscState();
    if (engine.mediaPresent && !engine.lookupTitles()) {
        killTimer(kPollTimer);
        runCdIndexDialog();
        setTimer(kPollTimer, kPollIntervalMs);
        refreshReadouts(true);
    }
    if (engine.smallFootprint) {
        engine.smallFootprint = false;
        toggleCompact();
    }
}

void PlayerWindow::onDestroy()
{
    platform::winHelp(handle(), kHelpFile, platform::HELP_QUIT, 0);
    DiscEngine& engine = *discEngine;
    if (engine.autoStop)
        engine.stopPlay(true);
    if (!isMinimized()) {
        if (engine.smallFootprint) {
            x2 = pos().x();
            y2 = pos().y();
        } else {
            x1 = pos().x();
            y1 = pos().y();
        }
        settings::writeNumber(engine, settings::kX1, x1);
        settings::writeNumber(engine, settings::kY1, y1);
        settings::writeNumber(engine, settings::kX2, x2);
        settings::writeNumber(engine, settings::kY2, y2);
        settings::writeFlag(engine, settings::kWinSize, engine.smallFootprint);
    }
    killTimer(kPollTimer);
}

void PlayerWindow::onSysCommand(int id)
{
    if (id == kDiscInfoCommand)
        runDiscInfoDialog();
    defaultSysCommand(id);
    if (id == SC_CLOSE)
        return;
    if (id == kHelpCommand)
        platform::winHelp(handle(), kHelpFile, platform::HELP_CONTEXT, kMainWindowHelpTopic);
    if (id == kCdIndexCommand) {
        runCdIndexDialog();
        refreshReadouts(true);
    }
    const DiscEngine& engine = *discEngine;
    if (isMinimized() && engine.mediaPresent && engine.currentTrack < kTitleSlots)
        setCaption(QString::fromLatin1(engine.titles[engine.currentTrack].data()));
    else
        setCaption("Quibrel");
}

void PlayerWindow::onTimer(int) { pollTick(); }

void PlayerWindow::onDoubleClick(Qt::MouseButton button, MouseArea area, QPoint)
{
    if (button == Qt::LeftButton && area == MouseArea::Client)
        runJumpDialog();
}

void PlayerWindow::runJumpDialog() { JumpCommand(*this).run(); }

void PlayerWindow::runDiscInfoDialog()
{
    // The dialog shows the disc as it was when it opened; the window's readouts stand still too.
    killTimer(kPollTimer);
    DiscInfoDialog::runModal(*this);
    setTimer(kPollTimer, kPollIntervalMs);
}

void PlayerWindow::onMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t)
{
    if (message == mci::MM_MCINOTIFY)
        endOfTrack(wParam);
}

// FIXME: the compact layout and the Setup dialog are not built yet; until they are, the steps
// that call them do nothing.
void PlayerWindow::toggleCompact() { }

void PlayerWindow::runSetupDialog() { }

void PlayerWindow::runCdIndexDialog()
{
    DiscIndexDialog dialog(this);
    dialog.execute();
}
