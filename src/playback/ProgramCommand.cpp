// The Program button's command.
#include "playback/ProgramCommand.h"

#include "engine/DiscEngine.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Window.h"
#include "playback/PlayerView.h"
#include "playback/ProgramDialog.h"
#include "playback/StartEntry.h"
#include "settings/EventSounds.h"

using namespace platform;

ProgramCommand::ProgramCommand(PlayerView& view)
    : m_view(view)
{
}

void ProgramCommand::run()
{
    DiscEngine& engine = *discEngine;
    if (engine.playMode == Programmed) {
        const int answer = messageBox(
            m_view.platformWindow().handle(), kEditPlaylistQuestion, "Quibrel", MB_YESNOCANCEL);
        if (answer == IDNO) {
            // Back to the disc's order; what plays goes on, and orderPos keeps its number.
            for (int i = 1; i <= engine.trackCount; ++i)
                engine.playOrder[i] = static_cast<std::uint8_t>(i);
            engine.orderCount = engine.trackCount;
            engine.playMode = Normal;
            m_view.refreshReadouts(true);
            return;
        }
        if (answer != IDYES)
            return;
    }
    if (ProgramDialog::runModal(m_view.platformWindow()) == IDOK) {
        playEventSound(kPlaySound);
        engine.playMode = Programmed;
        startEntry(engine, 1);
        // Also after a refused play, as Previous and Next do: the program stands either way.
        m_view.showPauseButton();
    }
    m_view.refreshReadouts(true);
}
