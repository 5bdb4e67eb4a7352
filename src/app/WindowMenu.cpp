// The system menu's and the pop-up menu's commands.
#include "app/WindowMenu.h"
#include "app/ApplySetupOptions.h"

#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"
#include "platform/ui/PopupMenu.h"

using namespace platform;

// Each program entry runs its handler, and the id then goes on to the window's default handling,
// so system entries such as move, minimise or close are handled there.
void WindowMenu::sysCommand(int id)
{
    PlayerWindow& w = m_window;
    switch (id) {
    case kHelpCommand:
        w.showHelp(kPlayerHelp);
        break;
    case kSetupCommand:
        setup();
        break;
    case kCdIndexCommand:
        cdIndex();
        break;
    case kDiscInfoCommand:
        discInfo();
        break;
    case kSmallFootprintCommand:
        w.toggleCompact();
        break;
    case kAboutCommand:
        w.runAboutDialog();
        break;
    default:
        break;
    }
    // Every id reaches the default handler, the program's own entries included.
    w.defaultSysCommand(id);
    if (id == SC_CLOSE)
        return; // the window is gone
    // Reached for every entry except SC_CLOSE.
    w.applyCaptionRule();
}

// Unlike sysCommand, nothing is passed on: an unknown id returns false so the caller can treat it
// as a button's command.
bool WindowMenu::command(int id)
{
    PlayerWindow& w = m_window;
    switch (id) {
    case kHelpCommand:
        w.showHelp(kPlayerHelp);
        return true;
    case kSetupCommand:
        setup();
        return true;
    case kCdIndexCommand:
        cdIndex();
        return true;
    case kDiscInfoCommand:
        discInfo();
        return true;
    case kVolumeCommand:
        w.runVolumeDialog();
        return true;
    case kPopupSmallFootprintCommand:
        w.toggleCompact();
        return true;
    case kExitCommand:
        w.close();
        return true;
    default:
        return false;
    }
}

void WindowMenu::setup()
{
    m_window.runSetupDialog();
    // The dialog's answer is not asked: applying settings that did not change does no harm.
    applySetupOptions(m_window);
}

void WindowMenu::cdIndex()
{
    m_window.runCdIndexDialog();
    // The readouts are redrawn in full after the dialog, so titles it saved show at once.
    m_window.refreshReadouts(true);
}

void WindowMenu::discInfo()
{
    // The polling timer stays off while the Disc Info dialog runs and is started again with the
    // usual interval once it returns.
    m_window.killTimer(kPollTimer);
    m_window.runDiscInfoDialog();
    m_window.setTimer(kPollTimer, kPollIntervalMs);
}

void WindowMenu::popUp(QPoint globalPos)
{
    DiscEngine& engine = *discEngine;
    // Beyond this point smallFootprint is true, so the Small Footprint entry below is always
    // checked.
    if (!engine.smallFootprint)
        return;
    // The disc is asked at each opening, which also updates the engine's mediaPresent and
    // discRemoved; without a disc, CD Index and Disc Info are still listed but greyed.
    const bool present = engine.checkMedia();
    PopupMenu menu;
    menu.append(kHelpCommand, "Help");
    menu.appendSeparator();
    menu.append(kSetupCommand, "Setup");
    if (present)
        menu.append(kCdIndexCommand, "CD Index");
    else
        menu.append(kCdIndexCommand, "CDIndex", MF_GRAYED);
    menu.append(kDiscInfoCommand, "Disc Info", present ? 0 : MF_GRAYED);
    // Volume is left out entirely, not greyed, when volume control is off.
    if (engine.volumeEnabled)
        menu.append(kVolumeCommand, "Volume");
    menu.append(
        kPopupSmallFootprintCommand, "Small Footprint", engine.smallFootprint ? MF_CHECKED : 0);
    menu.appendSeparator();
    menu.append(kExitCommand, "Exit");
    menu.track(m_window, globalPos);
}
