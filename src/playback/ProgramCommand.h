// The Program button's command: asks what to do with a program that is playing, runs the
// Program dialog, and on its OK plays the new program from its first entry in programmed mode.
#pragma once

class PlayerView;

class ProgramCommand {
public:
    explicit ProgramCommand(PlayerView& view);
    void run();

private:
    PlayerView& m_view;
};

inline constexpr const char* kEditPlaylistQuestion
    = "Edit current playlist? (\"No\" will return to sequential playback mode)";
