// Jumping to an entry of the play order.
#include "playback/JumpCommand.h"

#include "engine/DiscEngine.h"
#include "platform/ui/MessageBox.h"
#include "playback/JumpDialog.h"
#include "playback/PlayOrderRows.h"
#include "playback/PlayerView.h"
#include "playback/StartEntry.h"
#include "settings/EventSounds.h"

JumpCommand::JumpCommand(PlayerView& view)
    : m_view(view)
{
}

void JumpCommand::run()
{
    if (!discEngine->checkMedia())
        return;
    // The dialog itself starts playback on OK, so what follows only sounds, swaps in the pause
    // button and refreshes; a cancel leaves everything as it was.
    if (JumpDialog::runModal(m_view.platformWindow()) != platform::IDOK)
        return;
    playEventSound(kPlaySound);
    m_view.showPauseButton();
    m_view.refreshReadouts(true);
}

std::vector<std::string> JumpCommand::rows(const DiscEngine& engine)
{
    std::vector<std::string> rows;
    for (int i = 1; i <= engine.orderCount; ++i)
        rows.push_back(jumpRow(engine, i));
    return rows;
}

bool JumpCommand::playRow(DiscEngine& engine, int row)
{
    // A negative row or one past the order is refused; otherwise row + 1 is the 1-based entry, so
    // row 0 plays entry 1.
    if (row < 0 || row >= engine.orderCount)
        return false;
    startEntry(engine, static_cast<std::uint8_t>(row + 1));
    return true;
}
