// The checks follow the order in which a replacement needs things: a folder, a readable
// regular file (or none), and a folder that takes the new file.
#include "platform/profile/WriteProblem.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace profile {

namespace {
    std::string because(int error) { return std::string(": ") + std::strerror(error); }
}

std::string writeProblem(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    struct stat info { };
    if (::stat(folder.c_str(), &info) != 0)
        return "the folder " + folder + " cannot be made" + because(errno);
    if (!S_ISDIR(info.st_mode))
        return folder + " is not a folder";
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return path + " is not a regular file";
        if (::access(path.c_str(), R_OK) != 0)
            return path + " cannot be read" + because(errno);
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "the folder " + folder + " cannot be written" + because(errno);
    return path + " could not be replaced (the disk may be full or read-only)";
}

} // namespace profile
