// The program that the Program dialog builds, apart from its window: the count-and-entries
// block `selectedTracks` (laid out as the engine's orderCount and playOrder), the rows of the
// Available and Selected lists, what Add, Remove and Clear do to them, and which of those three
// buttons are enabled. The dialog shows this state; it is not a dialog itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class DiscEngine;

class ProgramEditor {
public:
    static constexpr int kMaxEntries = 255;
    static constexpr int kNoRow = -1;

    // Starts with the current program in programmed mode, else with an empty one.
    explicit ProgramEditor(const DiscEngine& engine);

    // The set-up of an opening dialog: the program once more, and the three buttons.
    void setUp();
    // Appends the track of Available row `row`; false when nothing was added.
    bool add(int row);
    enum class Removal { Nothing, Cleared, Removed };
    // Takes out the entry of Selected row `row` (kNoRow: none selected). The only entry goes
    // whether selected or not.
    Removal remove(int row);
    void clear();
    // OK: stores the program into the engine's play order; false (nothing stored) when empty.
    bool store(DiscEngine& engine) const;

    int count() const { return selectedTracks[0]; }
    const std::vector<std::string>& availableRows() const { return m_availableRows; }
    // The Selected row of entry i (1-based).
    std::string selectedRowOf(int entry) const;
    std::vector<std::string> selectedRows() const;

    std::array<std::uint8_t, 256> selectedTracks {};
    // The template has all three enabled.
    bool addEnabled = true;
    bool removeEnabled = true;
    bool clearEnabled = true;

private:
    void copyProgram();

    const DiscEngine& m_engine;
    std::vector<std::string> m_availableRows;
};
