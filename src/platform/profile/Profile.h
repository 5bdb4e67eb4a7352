// Private profile files (QBREL.INI) and the user's WIN.INI, with the old rules: sections and
// keys matched without regard to case, integers read with an optional sign and leading
// digits, single keys written in place, every other line of the file kept byte for byte.
// Not a general INI library: no escapes, no nested sections; enclosing double quotes are dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace profile {

// The integer value of a key: optional blanks, an optional sign, then leading decimal digits
// ("12abc" is 12, "0-1" is 0, a word is 0). Gives defaultValue only when the file, section or
// key is missing or the value is empty.
int getPrivateProfileInt(
    std::string_view section, std::string_view key, int defaultValue, const std::string& path);

// The text value of a key, blanks around it removed; defaultValue when missing.
std::string getPrivateProfileString(std::string_view section, std::string_view key,
    std::string_view defaultValue, const std::string& path);

// Sets a key to value, or deletes it when value is null. A missing key is added at the end of
// its section, a missing section at the end of the file. The file is replaced atomically.
// Returns false when the file cannot be written; callers that follow the old rules ignore it.
bool writePrivateProfileString(
    std::string_view section, std::string_view key, const char* value, const std::string& path);

// The same on WIN.INI.
std::string getProfileString(
    std::string_view section, std::string_view key, std::string_view defaultValue);
bool writeProfileString(std::string_view section, std::string_view key, const char* value);

// The key names of a WIN.INI section, in file order.
std::vector<std::string> getProfileKeys(std::string_view section);

// Where WIN.INI lives: $QUIBREL_WININI, else $XDG_CONFIG_HOME/quibrel/WIN.INI, else
// ~/.config/quibrel/WIN.INI.
std::string winIniPath();

// Removes a file; a file that does not exist is no error.
void deleteFile(const std::string& path);

} // namespace profile
