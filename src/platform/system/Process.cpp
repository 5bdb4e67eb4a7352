// Program directory from /proc/self/exe, and case-insensitive environment lookup.
#include "platform/system/Process.h"

#include <filesystem>
#include <strings.h>
#include <unistd.h>

// The process environment as an array of "NAME=value" strings ending in a null entry; the loop
// also stops if it is null.
extern char** environ;

namespace platform {

namespace {
    // Holds the directory set by setProgramDirectory; once set, programDirectory returns it and
    // never reads /proc.
    std::optional<std::string>& redirected()
    {
        static std::optional<std::string> directory;
        return directory;
    }

    // An empty directory becomes "/".
    std::string withSlash(std::string directory)
    {
        if (directory.empty() || directory.back() != '/')
            directory += '/';
        return directory;
    }
}

std::string programDirectory()
{
    if (redirected())
        return *redirected();
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without /proc/self/exe the working directory stands in; if that fails too, current_path
    // yields an empty path and the result is "/".
    if (error)
        return withSlash(std::filesystem::current_path(error).string());
    return withSlash(exe.parent_path().string());
}

void setProgramDirectory(std::string directory) { redirected() = withSlash(std::move(directory)); }

std::optional<std::string> environmentValue(std::string_view name)
{
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string_view text(*entry);
        auto equals = text.find('=');
        // The name must fill the whole part before '=', so "PATH" does not match "PATHEXT=x", and
        // an entry without '=' never matches; the first entry that matches wins, as "Path" before
        // "PATH".
        if (equals == name.size() && strncasecmp(text.data(), name.data(), name.size()) == 0)
            return std::string(text.substr(equals + 1));
    }
    return std::nullopt;
}

} // namespace platform
