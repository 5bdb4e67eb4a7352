// A main window on the offscreen platform over the recording fake device, with its files in a
// temporary directory, a fixed screen, a manual clock and scripted message boxes.
#pragma once

#include "RecordingMciDriver.h"
#include "ScopedEnv.h"
#include "ScopedProgramDirectory.h"
#include "TempDir.h"
#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Timers.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class PlayerFixture : public testing::Test {
protected:
    PlayerFixture();
    ~PlayerFixture() override;

    // Builds and sets up the window, as the program does at start.
    void start();
    // The text a readout (201..213) shows.
    QString readout(int id) const;
    bool visible(int buttonId) const;
    bool enabled(int buttonId) const;
    // Plays of the fake device since the last call, as (from, to, flags).
    std::vector<MciCall> takePlays();
    // The tracks those plays started from, taken the same way.
    std::vector<std::uint32_t> playedTracks();
    // Puts the player in programmed mode with this program.
    void program(const std::vector<int>& tracks);
    void writeFile(const std::string& name, const std::string& contents);

    TempDir dir;
    ScopedEnv winIni; // WIN.INI beside the program's files
    ScopedProgramDirectory programDirectory;
    platform::ScopedManualTimers clock;
    RecordingMciDriver device;
    std::vector<platform::MessageBoxCall> boxes;
    std::unique_ptr<PlayerWindow> window;
    DiscEngine* engine = nullptr;
};
