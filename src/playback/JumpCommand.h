// Jumping to an entry of the play order: the left double-click's command that runs the Jump
// dialog, and what the dialog lists and does with the row the user picks.
#pragma once

#include <string>
#include <vector>

class DiscEngine;
class PlayerView;

class JumpCommand {
public:
    explicit JumpCommand(PlayerView& view);
    // Does nothing without a disc.
    void run();

    // The dialog's rows: row i - 1 shows entry i of the play order.
    static std::vector<std::string> rows(const DiscEngine& engine);
    // Plays the entry of row `row` from its start, the order going on from there; false (and
    // nothing done) when no row is picked.
    static bool playRow(DiscEngine& engine, int row);

private:
    PlayerView& m_view;
};
