// The commands of the button row and the mode buttons, and the step taken when a track has
// played to its end. The main window owns one and hands it these events; it is not a widget.
#pragma once

#include <cstdint>

class PlayerView;

class TransportCommands {
public:
    explicit TransportCommands(PlayerView& view);

    // A button's click by control id; ids that are not transport buttons are ignored.
    void command(int id);
    // The device's completion notice for a play.
    void endOfTrack(std::uintptr_t code);

private:
    void playCommand();
    void pauseCommand();
    void stopCommand();
    void previousCommand();
    void nextCommand();
    void startCurrentEntry();
    void ejectCommand();
    void volumeDownCommand();
    void volumeUpCommand();
    void repeatCommand();
    void shuffleCommand();

    PlayerView& m_view;
};
