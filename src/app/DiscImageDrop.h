// A disc image dropped on the main window (.cue, .toc, .nrg) plays as if that disc had been
// put in the drive, and stays the player's source for the next runs (QBREL.INI, [drive]
// source=). What it is not: a file browser; only drops and the remembered choice come here.
#pragma once

#include <string>

class PlayerWindow;

class DiscImageDrop {
public:
    // Makes the window take drops of disc images.
    explicit DiscImageDrop(PlayerWindow& window);

    // Switches the player to the image and plays it; the window's drop lands here.
    void play(const std::string& path);

    // Before the device is first opened: takes the source saved by an earlier run.
    static void restoreSource(const std::string& iniPath);

private:
    PlayerWindow& m_window;
};
