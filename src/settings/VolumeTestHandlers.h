// The Volume Control Test dialog's handlers: five help pages, the list of auxiliary outputs
// with the one to test, and the test that reads the output's level once and writes it back
// unchanged. They act on the dialog through DialogControls; the dialog window is not here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class DialogControls;
class DiscEngine;

// Control ids of the template VOLTEST.
constexpr int kVolumeTestText = 100;
constexpr int kChannelList = 101;
constexpr int kProceedButton = 102;
constexpr int kMoreButton = 103;

// The help pages 1..5 at 0..4, the texts of record as they have always read.
extern const std::array<const char*, 5> kVolumeTestPages;

class VolumeTestHandlers {
public:
    VolumeTestHandlers(DialogControls& dialog, DiscEngine& engine);

    void setUp();
    // Proceed With Test (102), More (103) and Cancel (2).
    void onCommand(int id);

    bool testDone = false;
    std::uint8_t helpPage = 1;

private:
    void more();
    void proceed();

    DialogControls& m_dialog;
    DiscEngine& m_engine;
};

// The text the first press shows: both result codes, then what they mean.
std::string volumeTestResult(unsigned getResult, unsigned setResult);
