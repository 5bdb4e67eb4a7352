// The event-sound entries of WIN.INI [sounds] as the sound applet edits them: each entry's
// event name (the text after the first comma) and its wave file (the text before it). Not a
// window: the applet's list and buttons show and change what this holds.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class SoundEntries {
public:
    struct Entry {
        std::string key;
        std::string file; // empty for none
        std::string description; // the event's name, as the user reads it
        bool changed = false;
    };

    // Reads every entry of [sounds] in file order.
    void load();
    const std::vector<Entry>& entries() const { return m_entries; }
    // The name an entry is listed by: its description, or its key when it has none.
    static std::string listName(const Entry& entry);

    // Gives an entry another file; an empty one plays nothing.
    void setFile(std::size_t index, std::string file);

    // Writes the changed entries, each on its own line of WIN.INI; every other line stays as
    // it was. False when WIN.INI could not be written.
    bool save();

private:
    std::vector<Entry> m_entries;
};
