// Reading and writing single keys of QBREL.INI in the file's forms.
#include "engine/SettingsFile.h"

#include "engine/NumberText.h"
#include "platform/profile/Profile.h"

// Thin wrappers over the profile calls on the key's section and name: readFlag counts only the
// value 1 as set, so 2 or a missing key reads false, and the writers store "1"/"0" or the number
// as zeroPadText renders it.
int readNumber(const std::string& iniPath, SettingsKey key, int defaultValue)
{
    return profile::getPrivateProfileInt(key.section, key.name, defaultValue, iniPath);
}

bool readFlag(const std::string& iniPath, SettingsKey key)
{
    return readNumber(iniPath, key, 0) == 1;
}

void writeFlag(const std::string& iniPath, SettingsKey key, bool value)
{
    profile::writePrivateProfileString(key.section, key.name, value ? "1" : "0", iniPath);
}

void writeNumber(const std::string& iniPath, SettingsKey key, std::int32_t value)
{
    profile::writePrivateProfileString(key.section, key.name, zeroPadText(value).c_str(), iniPath);
}
