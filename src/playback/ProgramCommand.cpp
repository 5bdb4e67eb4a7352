// The Program button's command.
#include "playback/ProgramCommand.h"

#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"
#include "platform/ui/MessageBox.h"
#include "playback/ProgramDialog.h"
#include "playback/StartEntry.h"
#include "settings/EventSounds.h"

using namespace platform;

ProgramCommand::ProgramCommand(PlayerWindow& window)
    : m_window(window)
{
}

void ProgramCommand::run()
{
    DiscEngine& engine = *discEngine;
    if (engine.playMode == Programmed) {
        const int answer
            = messageBox(m_window.handle(), kEditPlaylistQuestion, "Quibrel", MB_YESNOCANCEL);
        if (answer == IDNO) {
            // Back to the disc's order; what plays goes on, and orderPos keeps its number.
            for (int i = 1; i <= engine.trackCount; ++i)
                engine.playOrder[i] = static_cast<std::uint8_t>(i);
            engine.orderCount = engine.trackCount;
            engine.playMode = Normal;
            m_window.refreshReadouts(true);
            return;
        }
        if (answer != IDYES)
            return;
    }
    if (ProgramDialog::runModal(m_window) == IDOK) {
        playEventSound(kPlaySound);
        engine.playMode = Programmed;
        startEntry(engine, 1);
        // Also after a refused play, as Previous and Next do: the program stands either way.
        m_window.showPauseButton();
    }
    m_window.refreshReadouts(true);
}
