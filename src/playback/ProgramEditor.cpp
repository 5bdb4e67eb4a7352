// The Program dialog's program and its buttons.
#include "playback/ProgramEditor.h"

#include "engine/DiscEngine.h"
#include "playback/PlayOrderRows.h"

#include <algorithm>

// Available row r always holds track r+1, because rows are pushed in track order from 1.
ProgramEditor::ProgramEditor(const DiscEngine& engine)
    : m_engine(engine)
{
    copyProgram();
    for (int t = 1; t <= engine.trackCount; ++t)
        m_availableRows.push_back(availableRow(engine, t));
}

void ProgramEditor::copyProgram()
{
    // Zeroing first makes a non-programmed engine give count 0 and leaves no old entries behind.
    selectedTracks.fill(0);
    if (m_engine.playMode != Programmed)
        return;
    // Byte 0 holds the count and bytes 1..count hold tracks, the same layout as orderCount with
    // playOrder from index 1.
    selectedTracks[0] = m_engine.orderCount;
    std::copy_n(m_engine.playOrder.begin() + 1, m_engine.orderCount, selectedTracks.begin() + 1);
}

void ProgramEditor::setUp()
{
    copyProgram();
    // kMaxEntries is 255 because that is the most a one-byte count in a 256-byte block can hold.
    if (count() >= kMaxEntries)
        addEnabled = false;
    if (count() > 0) {
        removeEnabled = true;
        clearEnabled = true;
    }
}

bool ProgramEditor::add(int row)
{
    // kNoRow (-1) and any row past the last track are refused.
    if (row < 0 || row >= static_cast<int>(m_availableRows.size()))
        return false;
    const int n = count();
    if (n >= kMaxEntries)
        return false;
    // Available row 6 adds track 7 as entry n+1. The count is written after the entry.
    selectedTracks[n + 1] = static_cast<std::uint8_t>(row + 1);
    selectedTracks[0] = static_cast<std::uint8_t>(n + 1);
    if (count() == kMaxEntries)
        addEnabled = false;
    removeEnabled = true;
    clearEnabled = true;
    return true;
}

ProgramEditor::Removal ProgramEditor::remove(int row)
{
    const int n = count();
    // The single-entry case is checked before the row, so the only entry goes even with kNoRow.
    // clear also resets the three buttons.
    if (n == 1) {
        clear();
        return Removal::Cleared;
    }
    if (row < 0 || row >= n)
        return Removal::Nothing;
    // Entries after the removed one move down one place. With n=4 and row 1, entries 3 and 4
    // become 2 and 3, slot 4 is zeroed and the count becomes 3.
    std::copy(selectedTracks.begin() + row + 2, selectedTracks.begin() + n + 1,
        selectedTracks.begin() + row + 1);
    selectedTracks[n] = 0;
    selectedTracks[0] = static_cast<std::uint8_t>(n - 1);
    // Any removal leaves count below 255, so Add comes back on. Remove and Clear stay on because
    // an entry remains.
    if (count() < kMaxEntries)
        addEnabled = true;
    return Removal::Removed;
}

void ProgramEditor::clear()
{
    selectedTracks.fill(0);
    removeEnabled = false;
    clearEnabled = false;
    addEnabled = true;
}

bool ProgramEditor::store(DiscEngine& engine) const
{
    const int n = count();
    if (n == 0)
        return false;
    // Only the count and entries 1..n are written, and engine entries past n keep their old bytes.
    // The play mode is not touched here.
    engine.orderCount = selectedTracks[0];
    std::copy_n(selectedTracks.begin() + 1, n, engine.playOrder.begin() + 1);
    return true;
}

std::string ProgramEditor::selectedRowOf(int entry) const
{
    // An entry whose track is 0 or past the last row gets an empty string in place of an Available
    // row.
    const int row = selectedTracks[entry] - 1;
    const bool known = row >= 0 && row < static_cast<int>(m_availableRows.size());
    return selectedRow(entry, known ? m_availableRows[row] : std::string());
}

std::vector<std::string> ProgramEditor::selectedRows() const
{
    std::vector<std::string> rows;
    for (int i = 1; i <= count(); ++i)
        rows.push_back(selectedRowOf(i));
    return rows;
}
