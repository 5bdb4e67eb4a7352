// Reading and writing the [sounds] entries through the profile layer.
#include "settings/SoundEntries.h"

#include "platform/profile/Profile.h"

namespace {
constexpr const char* kSection = "sounds";

// Strips spaces and tabs from both ends, so "  a b \t" gives "a b". All-blank text gives an empty
// string.
std::string trimmed(std::string text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
}

// Rebuilds the list from the section. Each value is split at its first comma: "click.wav, Quibrel
// : Stop" gives file "click.wav" and description "Quibrel : Stop". A value with no comma becomes
// the file, with an empty description.
void SoundEntries::load()
{
    m_entries.clear();
    for (const std::string& key : profile::getProfileKeys(kSection)) {
        const std::string value = profile::getProfileString(kSection, key, "");
        const auto comma = value.find(',');
        Entry entry { key, trimmed(value.substr(0, comma)), {} };
        if (comma != std::string::npos)
            entry.description = trimmed(value.substr(comma + 1));
        m_entries.push_back(std::move(entry));
    }
}

std::string SoundEntries::listName(const Entry& entry)
{
    // Entries without a description are listed under their key.
    return entry.description.empty() ? entry.key : entry.description;
}

void SoundEntries::setFile(std::size_t index, std::string file)
{
    // An out-of-range index, or the file already held, changes nothing and marks nothing for
    // saving.
    if (index >= m_entries.size() || m_entries[index].file == file)
        return;
    m_entries[index].file = std::move(file);
    m_entries[index].changed = true;
}

// Writes only changed entries, rejoined as "file, description". An entry whose write fails stays
// marked, so a later save retries it. The result is false if any write failed.
bool SoundEntries::save()
{
    bool saved = true;
    for (Entry& entry : m_entries) {
        if (!entry.changed)
            continue;
        std::string value = entry.file;
        if (!entry.description.empty())
            value += ", " + entry.description;
        if (profile::writeProfileString(kSection, entry.key, value.c_str()))
            entry.changed = false;
        else
            saved = false;
    }
    return saved;
}
