// The text rules of profile files, on file contents held in memory: finding a key's value and
// producing the contents with one key set or deleted. No file access, so it can be fuzzed alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

// The raw value of the first matching key of the first matching section, blanks around it
// removed and one pair of enclosing double quotes dropped; nullopt when section or key is
// missing.
std::optional<std::string> findValue(
    std::string_view contents, std::string_view section, std::string_view key);

// The key names of the first matching section in file order, as spelled in the file; of names
// that differ only in case, the first, which is the one a lookup finds.
std::vector<std::string> sectionKeys(std::string_view contents, std::string_view section);

enum class EditResult {
    Changed, // newContents holds the edited file
    Unchanged, // the file already says so (or a missing key was to be deleted)
    Refused, // a name or value that would break the file's lines
};

// Sets section/key to value, or deletes the key when value is null. Only the one line of the
// key changes (or is inserted); every other byte of contents is kept.
EditResult editValue(std::string_view contents, std::string_view section, std::string_view key,
    const char* value, std::string& newContents);

} // namespace profile
