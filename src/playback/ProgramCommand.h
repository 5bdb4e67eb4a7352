// The Program button's command: asks what to do with a program that is playing, runs the
// Program dialog, and on its OK plays the new program from its first entry in programmed mode.
#pragma once

#include <functional>

class PlayerWindow;

class ProgramCommand {
public:
    // Runs the Program dialog modally over the window and returns its result (1 OK, 2 Cancel);
    // on OK the dialog has already stored the program into the engine's play order.
    using DialogRun = std::function<int(PlayerWindow&)>;

    explicit ProgramCommand(PlayerWindow& window);
    void run(const DialogRun& runDialog);

private:
    PlayerWindow& m_window;
};

inline constexpr const char* kEditPlaylistQuestion
    = "Edit current playlist? (\"No\" will return to sequential playback mode)";
