// Construction, set-up and shutdown of the main window.
#include "app/PlayerWindow.h"

#include "about/AboutDialog.h"
#include "app/CompactMode.h"
#include "app/MouseShortcuts.h"
#include "app/SeekButton.h"
#include "app/VolumeStepButton.h"
#include "app/WindowMenu.h"
#include "discindex/DiscIndexDialog.h"
#include "engine/DiscEngine.h"
#include "engine/OnlineLookup.h"
#include "engine/SettingsFile.h"
#include "platform/mci/Mci.h"
#include "platform/ui/BitmapButton.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Help.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/SystemMetrics.h"
#include "playback/DiscInfoDialog.h"
#include "playback/JumpCommand.h"
#include "playback/JumpDialog.h"
#include "playback/TransportCommands.h"
#include "resources/Resources.h"
#include "settings/SetupDialog.h"
#include "settings/VolumeDialog.h"

#include <QFontMetrics>
#include <algorithm>

using namespace platform;

namespace {

// The buttons are made in the order that the Tab key visits them.
constexpr std::array kButtonCreationOrder { kPauseButton, kPlayButton, kStopButton, kPreviousButton,
    kNextButton, kEjectButton, kRewindButton, kForwardButton, kShuffleButton, kProgramButton,
    kRepeatButton, kVolumeDownButton, kVolumeUpButton };

// A dialog frame with a system menu and a minimise box; no sizing border or maximise box is asked
// for, so the size comes from the layout alone.
constexpr std::uint32_t kFullSizeCreationStyle
    = WS_CLIPSIBLINGS | WS_DLGFRAME | WS_SYSMENU | WS_MINIMIZEBOX;

// The texts measured for the layout; entry i sizes readout kReadoutIdBase + i.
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

// What a screen reader calls each button, by id less kButtonIdBase.
constexpr std::array<const char*, 14> kButtonNames { "", "Pause", "Play", "Stop", "Previous track",
    "Rewind", "Fast forward", "Next track", "Eject", "Volume down", "Volume up", "Shuffle",
    "Program", "Repeat" };

}

PlayerWindow::PlayerWindow()
    : Window("Quibrel", kFullSizeCreationStyle)
    , m_transport(std::make_unique<TransportCommands>(*this))
{
    // The window takes the font in which every width and the line height below are measured.
    setFont(displayFont());

    const QFontMetrics metrics(displayFont());
    // Entry 0 stays 0; each width is the advance of a sample text, so the 38-letter sample sets
    // how wide a title readout is.
    for (int i = 1; i <= 13; ++i)
        textWidths[i] = metrics.horizontalAdvance(QString::fromLatin1(layoutTexts[i]));
    // In the display font some status and mode words are wider than the measured samples
    // ("Stopped" than "No  Disc", "[N]" than "[P]"); those readouts grow to their widest word,
    // so that no text is clipped.
    auto widenTo = [&](int id, const auto& texts) {
        for (const char* text : texts)
            textWidths[id - kReadoutIdBase] = std::max(textWidths[id - kReadoutIdBase],
                metrics.horizontalAdvance(QString::fromLatin1(text)));
    };
    widenTo(kStatusReadout, kPlayStateTexts);
    widenTo(kModeReadout, kPlayModeReadouts);
    // One line of the font; the three panel rows start at 4, h + 6 and 2h + 8.
    textHeight = metrics.height();

    const FullLayout layout = computeFullLayout(textWidths, textHeight,
        systemMetric(Metric::CaptionHeight), systemMetric(Metric::BorderHeight));
    itemPos = layout.itemPos;
    // barRect is stored before createControls, which hands it to the volume buttons.
    barRect = layout.barRect;
    fullWidth = layout.width;
    createControls(layout);

    const int screenWidth = systemMetric(Metric::ScreenWidth);
    const int screenHeight = systemMetric(Metric::ScreenHeight);
    // The centred place is the fallback: a 1024-pixel screen and a 400-pixel-wide window give left
    // 312.
    int left = (screenWidth - layout.width) / 2;
    int top = (screenHeight - layout.height) / 2;

    createDiscEngine();
    // The callback is wired as soon as the engine exists, before its settings load and the device
    // opens.
    discEngine->online->titlesArrived = [this] { takeOnlineTitles(); };
    discEngine->loadSettings();
    discEngine->openDevice();

    // These are read from the engine's settings file, so the engine must exist first. x1, y1 hold
    // the full-size place and x2, y2 the compact one, as onDestroy writes them; a missing key
    // gives 0.
    x1 = readNumber(discEngine->iniPath, kX1Key, 0);
    x2 = readNumber(discEngine->iniPath, kX2Key, 0);
    y1 = readNumber(discEngine->iniPath, kY1Key, 0);
    y2 = readNumber(discEngine->iniPath, kY2Key, 0);
    // Only the full-size pair places the window here; a 0, or 1500 on a 1280-wide screen, falls
    // back to the centred value.
    left = placeCoordinate(x1, left, screenWidth);
    top = placeCoordinate(y1, top, screenHeight);
    moveWindow(left, top, layout.width, layout.height);

    // The window's icon: the first frame of the chosen group.
    loadIcons();
    setIcon(iconFrames[0]);
}

PlayerWindow::~PlayerWindow()
{
    // The engine outlives its window in tests; an answer after this has no one to show it.
    if (discEngine)
        discEngine->online->titlesArrived = nullptr;
}

void PlayerWindow::createControls(const FullLayout& layout)
{
    // Made first, the panel lies under the readouts, because Qt stacks later siblings above
    // earlier ones.
    panel = new StaticText(this, kPanel, QString());
    panel->setGeometry(layout.panel);
    for (int i = 1; i <= 13; ++i) {
        // Each readout starts with its sample text until setUp and refreshReadouts give it real
        // values.
        readouts[i] = new StaticText(this, kReadoutIdBase + i, QString::fromLatin1(layoutTexts[i]));
        readouts[i]->setGeometry(layout.readouts[i]);
    }
    // The two label readouts end flush against the value readouts to their right.
    readouts[kTimeLabel - kReadoutIdBase]->setAlignment(Qt::AlignRight);
    readouts[kTrackLabel - kReadoutIdBase]->setAlignment(Qt::AlignRight);

    for (int id : kButtonCreationOrder) {
        // layout.buttons is indexed from kPauseButton and buttons from kButtonIdBase; each id
        // reaches both through its own base.
        const QRect place = layout.buttons[id - kPauseButton].rect;
        BitmapButton*& button = buttons[id - kButtonIdBase];
        // Rewind, Forward and the two volume buttons repeat every 55 ms while held; the bool picks
        // the direction, and the volume buttons also get the bar's rectangle.
        if (id == kRewindButton || id == kForwardButton)
            button = new SeekButton(this, id, place, id == kForwardButton, kHoldRepeatIntervalMs);
        else if (id == kVolumeDownButton || id == kVolumeUpButton)
            button = new VolumeStepButton(
                this, id, place, id == kVolumeUpButton, kHoldRepeatIntervalMs, barRect);
        else
            button = new BitmapButton(this, id, place, resourceBitmap);
    }
    // Names go on in id order, unlike the creation loop above, which follows the Tab order.
    for (int id = kPauseButton; id <= kRepeatButton; ++id)
        buttons[id - kButtonIdBase]->setAccessibleName(kButtonNames[id - kButtonIdBase]);
    panel->setAccessibleName("Display");
}

void PlayerWindow::setUp()
{
    DiscEngine& engine = *discEngine;
    // A settings file from another version opens Setup before the timer starts and before the play
    // state is read.
    if (engine.checkSettingsVersion() != kSettingsVersion)
        runSetupDialog();
    setTimer(kPollTimer, kPollIntervalMs);
    setReadout(kTrackLabel, "Track:");
    for (int id : { kDiscTitleReadout, kTrackTitleReadout, kModeReadout, kRepeatReadout })
        setReadout(id, QString());
    // The engine may already be playing after openDevice, so the button shown follows its state.
    if (engine.playState == Playing)
        showPauseButton();
    else
        showPlayButton();
    // Device completion notices come to this window, where onMessage passes them to endOfTrack.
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
    // The media check comes after the device check, so its result is the one left standing.
    if (engine.checkMedia())
        enableDiscControls();
    else
        enterNoDiscState();
    // When lookupTitles returns false with a disc in, CD Index opens. The poll timer stops while
    // that modal dialog runs, so no tick changes the readouts under it, and it restarts
    // afterwards.
    if (engine.mediaPresent && !engine.lookupTitles()) {
        killTimer(kPollTimer);
        runCdIndexDialog();
        setTimer(kPollTimer, kPollIntervalMs);
        refreshReadouts(true);
    }
    if (engine.smallFootprint) {
        // The flag is cleared first, so that toggleCompact switches from the full-size layout just
        // built to the compact one.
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
    // A minimised window's place is not saved. Otherwise the current place goes into the pair of
    // the layout shown, and all four numbers are written, so the other layout keeps its last
    // place.
    if (!isMinimized()) {
        if (engine.smallFootprint) {
            x2 = pos().x();
            y2 = pos().y();
        } else {
            x1 = pos().x();
            y1 = pos().y();
        }
        writeNumber(engine.iniPath, kX1Key, x1);
        writeNumber(engine.iniPath, kY1Key, y1);
        writeNumber(engine.iniPath, kX2Key, x2);
        writeNumber(engine.iniPath, kY2Key, y2);
        writeFlag(engine.iniPath, kWinSizeKey, engine.smallFootprint);
    }
    killTimer(kPollTimer);
}

void PlayerWindow::onSysCommand(int id) { WindowMenu(*this).sysCommand(id); }

void PlayerWindow::onNonClientRightButtonDown(QPoint globalPos)
{
    WindowMenu(*this).popUp(globalPos);
}

// A fresh MouseShortcuts for each call; it keeps no state.
void PlayerWindow::onDoubleClick(Qt::MouseButton button, MouseArea area, QPoint)
{
    MouseShortcuts(*this).doubleClick(button, area);
}

int PlayerWindow::hitTest(QPoint windowPos)
{
    return MouseShortcuts(*this).hitTest(defaultHitTest(windowPos));
}

void PlayerWindow::onCommand(int id)
{
    // Ids go to WindowMenu first; any id it does not take goes to the transport commands.
    if (!WindowMenu(*this).command(id))
        m_transport->command(id);
}

void PlayerWindow::endOfTrack(std::uintptr_t code) { m_transport->endOfTrack(code); }

void PlayerWindow::toggleCompact() { CompactMode(*this).toggle(); }

void PlayerWindow::onTimer(int) { pollTick(); }

void PlayerWindow::runJumpDialog() { JumpCommand(*this).run(); }

void PlayerWindow::runDiscInfoDialog() { DiscInfoDialog::runModal(*this); }

void PlayerWindow::onMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t)
{
    // For MM_MCINOTIFY, wParam carries the notice code that endOfTrack reads.
    if (message == mci::MM_MCINOTIFY)
        endOfTrack(wParam);
}

void PlayerWindow::runSetupDialog() { SetupDialog(this).execute(); }

void PlayerWindow::runCdIndexDialog()
{
    DiscIndexDialog dialog(this);
    // m_indexDialog points at this stack dialog only while execute runs, so takeOnlineTitles
    // reaches it then and never after.
    m_indexDialog = &dialog;
    dialog.execute();
    m_indexDialog = nullptr;
}

void PlayerWindow::takeOnlineTitles()
{
    DiscEngine& engine = *discEngine;
    if (!engine.mediaPresent || engine.lookupTitles())
        return;
    // An open CD Index dialog takes the new titles too, before the readouts are refreshed.
    if (m_indexDialog)
        m_indexDialog->takeEngineTitles();
    refreshReadouts(true);
}

void PlayerWindow::runVolumeDialog()
{
    VolumeDialog(this).execute();
    // The bar shows the level the dialog left, also where the dialog covered it.
    invalidateClient(barRect.toQRect());
}

void PlayerWindow::runAboutDialog() { runAboutBox(*this); }

void PlayerWindow::onHelpKey() { showHelp(kPlayerHelp); }

void PlayerWindow::showHelp(HelpContext context)
{
    platform::winHelp(handle(), kHelpFile, platform::HELP_CONTEXT, context);
}
