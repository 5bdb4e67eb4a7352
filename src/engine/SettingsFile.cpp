// Reading and writing single keys of QBREL.INI in the file's forms.
#include "settings/SettingsFile.h"

#include "engine/DiscEngine.h"
#include "platform/profile/Profile.h"

namespace settings {

int readNumber(const DiscEngine& engine, Key key, int defaultValue)
{
    return profile::getPrivateProfileInt(key.section, key.name, defaultValue, engine.iniPath);
}

bool readFlag(const DiscEngine& engine, Key key) { return readNumber(engine, key, 0) == 1; }

void writeFlag(const DiscEngine& engine, Key key, bool value)
{
    profile::writePrivateProfileString(key.section, key.name, value ? "1" : "0", engine.iniPath);
}

void writeNumber(const DiscEngine& engine, Key key, std::int32_t value)
{
    profile::writePrivateProfileString(
        key.section, key.name, zeroPadText(value).c_str(), engine.iniPath);
}

} // namespace settings
