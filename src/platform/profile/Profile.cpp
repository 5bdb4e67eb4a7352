// The profile functions on files: read the whole file, apply the text rules, and replace the
// file atomically when a write changes it.
#include "platform/profile/Profile.h"

#include "platform/profile/AtomicFile.h"
#include "platform/profile/ProfileText.h"
#include "platform/system/FileLock.h"
#include "platform/system/FileReplacement.h"
#include "platform/system/Text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <set>
#include <unistd.h>

namespace profile {

namespace {
    std::optional<std::string> readValue(
        std::string_view section, std::string_view key, const std::string& path)
    {
        std::string contents;
        if (readWholeFile(path, contents) != ReadResult::Read)
            return std::nullopt;
        return findValue(contents, section, key);
    }

    enum class Edit { Failed, Unchanged, Replace };

    // The file's new contents, or why there are none. A file that exists but cannot be read
    // must not be replaced by one holding a single key.
    Edit edited(std::string_view section, std::string_view key, const char* value,
        const std::string& path, std::string& newContents)
    {
        std::string contents;
        if (readWholeFile(path, contents) == ReadResult::Failed)
            return Edit::Failed;
        switch (editValue(contents, section, key, value, newContents)) {
        case EditResult::Refused:
            return Edit::Failed;
        case EditResult::Unchanged:
            return Edit::Unchanged;
        case EditResult::Changed:
            break;
        }
        return Edit::Replace;
    }

    // Said once per file: a player that keeps finding another program's lock would otherwise
    // say it at every write. Other failures of the lock are those of the write itself (a
    // directory we may not write) and stay as quiet as a failed write.
    void reportWaitOnce(const std::string& path)
    {
        static std::mutex mutex;
        static std::set<std::string> reported;
        std::lock_guard lock(mutex);
        if (reported.insert(path).second)
            std::fprintf(stderr,
                "quibrel: %s was locked by another program for too long; this change to it is "
                "not saved\n",
                path.c_str());
    }

    std::string nonEmptyVariable(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::string(value) : std::string();
    }

    std::string homeDirectory()
    {
        std::string home = nonEmptyVariable("HOME");
        if (!home.empty())
            return home;
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
            return entry->pw_dir;
        return ".";
    }
}

int getPrivateProfileInt(
    std::string_view section, std::string_view key, int defaultValue, const std::string& path)
{
    std::optional<std::string> value = readValue(section, key, path);
    if (!value || value->empty())
        return defaultValue;
    return platform::parseLeadingInt(*value).value;
}

std::string getPrivateProfileString(std::string_view section, std::string_view key,
    std::string_view defaultValue, const std::string& path)
{
    std::optional<std::string> value = readValue(section, key, path);
    return value ? std::move(*value) : std::string(defaultValue);
}

bool writePrivateProfileString(
    std::string_view section, std::string_view key, const char* value, const std::string& path)
{
    // A write that changes nothing needs no lock (nor a lock file in a directory we may not
    // write). Otherwise the file is read again under the lock: another writer may have
    // replaced it since.
    std::string newContents;
    Edit edit = edited(section, key, value, path, newContents);
    if (edit != Edit::Replace)
        return edit == Edit::Unchanged;
    platform::FileLock lock(path);
    if (int error = lock.acquire()) {
        if (error == EWOULDBLOCK)
            reportWaitOnce(path);
        return false;
    }
    edit = edited(section, key, value, path, newContents);
    if (edit != Edit::Replace)
        return edit == Edit::Unchanged;
    return platform::replaceFile(path, newContents);
}

std::vector<std::string> getProfileKeys(std::string_view section)
{
    std::string contents;
    if (readWholeFile(winIniPath(), contents) != ReadResult::Read)
        return {};
    return sectionKeys(contents, section);
}

std::string getProfileString(
    std::string_view section, std::string_view key, std::string_view defaultValue)
{
    return getPrivateProfileString(section, key, defaultValue, winIniPath());
}

bool writeProfileString(std::string_view section, std::string_view key, const char* value)
{
    std::string path = winIniPath();
    if (value) {
        // ~/.config/quibrel does not exist before the first write.
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    }
    return writePrivateProfileString(section, key, value, path);
}

std::string winIniPath()
{
    std::string overridden = nonEmptyVariable("QUIBREL_WININI");
    if (!overridden.empty())
        return overridden;
    std::string config = nonEmptyVariable("XDG_CONFIG_HOME");
    if (config.empty())
        config = homeDirectory() + "/.config";
    return config + "/quibrel/WIN.INI";
}

void deleteFile(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
}

} // namespace profile
