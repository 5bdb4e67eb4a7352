// The player's one main window: the black display panel with its thirteen readouts, the row
// of bitmap buttons with the volume bar, and the three mode buttons, laid out from the
// measured display font. Its members are spread over files by subject: construction, set-up
// and shutdown in PlayerWindow.cpp; readouts and painting in PlayerDisplay.cpp; the polling
// timer in PollTimer.cpp. The button commands and the end of a track are a TransportCommands
// that the window hands them to. It hands its menus to WindowMenu, its double-clicks and hit
// test to MouseShortcuts and the layout switch to CompactMode; the seek and volume buttons act
// on their own while held (SeekButton, VolumeStepButton).
#pragma once

#include "app/PlayerLayout.h"
#include "engine/PlayTexts.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Window.h"
#include "playback/PlayerView.h"
#include "resources/PlayerControlIds.h"
#include "resources/ProgramConstants.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <memory>

class DiscIndexDialog;
class TransportCommands;

namespace platform {
class StaticText;
class BitmapButton;
}

class PlayerWindow : public platform::Window, public PlayerView {
public:
    PlayerWindow();
    ~PlayerWindow() override;

    // Runs once, after the window and its controls exist and before it is first shown.
    void setUp();

    virtual void toggleCompact();
    virtual void refreshVolumeControls();
    virtual void loadIcons();

    // The display operations that the transport and play-order commands use.
    platform::Window& platformWindow() override { return *this; }
    void showPauseButton() override;
    void showPlayButton() override;
    void enableDiscControls() override;
    void enterNoDiscState() override;
    void refreshReadouts(bool full) override;
    QRect volumeSegment(int k) const override;
    void runCdIndexDialog() override;
    // The caption for the window's state: the track's title while minimised with a disc in,
    // else "Quibrel".
    void applyCaptionRule();

    void paintVolumeBar(QPainter& painter);

    // Once a second: follows the drive and advances the readouts.
    void pollTick();
    // The device's completion notice for a play.
    void endOfTrack(std::uintptr_t code);

    std::int16_t x1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y1 = 0;
    std::int16_t y2 = 0;
    std::array<QPoint, 17> itemPos {}; // items 1..16
    std::array<int, 14> textWidths {}; // entries 1..13
    int textHeight = 0;
    std::array<platform::StaticText*, 14> readouts {}; // ids 201..213 at id - kReadoutIdBase
    platform::StaticText* panel = nullptr;
    std::array<platform::BitmapButton*, 14> buttons {}; // ids 101..113 at id - kButtonIdBase
    platform::Rect barRect;
    std::array<QImage, 4> iconFrames;
    std::uint8_t timeMode = 1;
    int fullWidth = 0;

    // Handlers.
    void onCommand(int id) override;
    void onSysCommand(int id) override;
    void onTimer(int timerId) override;
    void onMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
    void onDoubleClick(Qt::MouseButton button, platform::MouseArea area, QPoint) override;
    void onNonClientRightButtonDown(QPoint globalPos) override;
    int hitTest(QPoint windowPos) override;
    std::optional<platform::ControlColours> controlColours(int controlId) override;
    void paintClient(QPainter& painter, const QRect& dirty) override;
    void onDestroy() override;
    void onHelpKey() override;

    // Dialogs and help that open from here.
    void runSetupDialog();
    void runDiscInfoDialog();
    void runVolumeDialog();
    void runJumpDialog();
    void runAboutDialog();
    void showHelp(HelpContext context);

protected:
    // Every change of the window's state, whoever makes it (the window manager, a remote Raise,
    // the system menu), sets the caption.
    void changeEvent(QEvent* event) override;

private:
    // Reads a disc that has just come back, and offers to name it when the index lacks it.
    void takeArrivedDisc();
    // Titles found online have come: the readouts and an open CD Index dialog take them.
    void takeOnlineTitles();

    void createControls(const FullLayout& layout);
    void setReadout(int id, const QString& text);
    void swapPlayAndPause(int shownId, int hiddenId);

    std::unique_ptr<TransportCommands> m_transport;
    DiscIndexDialog* m_indexDialog = nullptr; // while one runs
};
