// Reading and writing single keys of QBREL.INI in the file's forms.
#include "engine/SettingsFile.h"

#include "engine/NumberText.h"
#include "platform/profile/Profile.h"

namespace settings {

int readNumber(const std::string& iniPath, Key key, int defaultValue)
{
    return profile::getPrivateProfileInt(key.section, key.name, defaultValue, iniPath);
}

bool readFlag(const std::string& iniPath, Key key) { return readNumber(iniPath, key, 0) == 1; }

void writeFlag(const std::string& iniPath, Key key, bool value)
{
    profile::writePrivateProfileString(key.section, key.name, value ? "1" : "0", iniPath);
}

void writeNumber(const std::string& iniPath, Key key, std::int32_t value)
{
    profile::writePrivateProfileString(key.section, key.name, zeroPadText(value).c_str(), iniPath);
}

} // namespace settings
