// The atomic replacement of a file: the new contents go to a temporary file beside it, which is
// synced and renamed over it, so that a crash at any point leaves the old or the new file
// whole. A symbolic link stays a link (the file it names is replaced) and the file keeps its
// permission bits. Every step answers an errno, or 0, so that callers can tell which failed.
#pragma once

#include "platform/system/FileDescriptor.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class FileReplacement {
public:
    // path: the file to replace; tempName: the temporary file's name in the same directory.
    FileReplacement(const std::string& path, const std::string& tempName);
    // Removes the temporary file unless it has been renamed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates (or truncates) the temporary file with the mode the file will keep. Refuses
    // (EINVAL) a path that names anything but a regular file or nothing.
    int create();
    int fd() const { return m_file.get(); }
    int write(std::string_view bytes);
    int sync();
    int close();
    // Puts the temporary file in the file's place and syncs the directory.
    int rename();

    const std::string& target() const { return m_target; }

    // For tests: called with the target just before each rename, when the new contents are
    // complete; lets a test order two writers. Pass an empty function to remove it.
    using RenameHook = std::function<void(const std::string& target)>;
    static void setRenameHook(RenameHook hook);
    const std::string& tempPath() const { return m_temp; }

private:
    std::string m_target; // the file itself, links followed
    std::string m_temp;
    FileDescriptor m_file;
    bool m_created = false;
};

// The file that a replacement of path replaces: a symbolic link leads to it.
std::string replacementTarget(const std::string& path);

// The whole replacement in one call: true when path now holds contents.
bool replaceFile(const std::string& path, std::string_view contents);

// The steps of replaceFile, in their order.
enum class ReplaceStep { Create, Write, Sync, Close, Rename };
// For tests: consulted before each step of replaceFile; a nonzero answer (an errno) makes that
// step fail with it, and a hook may also end the process there, as a kill would. Pass an empty
// function to remove it.
using ReplaceFaultHook = std::function<int(ReplaceStep step)>;
void setReplaceFaultHook(ReplaceFaultHook hook);

} // namespace platform
