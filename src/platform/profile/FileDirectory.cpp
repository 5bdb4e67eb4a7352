// The choice is made afresh at each call: it costs one access check, and tests move the
// program's directory between cases.
#include "platform/profile/FileDirectory.h"

#include "platform/profile/Profile.h"
#include "platform/system/Process.h"

#include <filesystem>
#include <unistd.h>

namespace profile {

std::string fileDirectory()
{
    std::string directory = platform::programDirectory();
    if (::access(directory.c_str(), W_OK) == 0)
        return directory;
    const std::filesystem::path config = std::filesystem::path(profile::winIniPath()).parent_path();
    std::error_code error;
    std::filesystem::create_directories(config, error);
    return config.string() + '/';
}

} // namespace profile
