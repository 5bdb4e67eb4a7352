// Replacement through a fixed temporary name, fsync and rename. A fixed name (rather than a
// unique one per write) means a write cut short by a kill leaves at most one stale file, which
// the next write reuses.
#include "platform/system/FileReplacement.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
    // The process umask without changing it (umask() can only be read by setting it, which
    // would race with other threads creating files).
    mode_t currentUmask()
    {
        mode_t mask = 022;
        if (FILE* status = std::fopen("/proc/self/status", "re")) {
            char line[256];
            while (std::fgets(line, sizeof line, status)) {
                unsigned value = 0;
                if (std::sscanf(line, "Umask: %o", &value) == 1) {
                    mask = static_cast<mode_t>(value);
                    break;
                }
            }
            std::fclose(status);
        }
        return mask;
    }

    FileReplacement::RenameHook& renameHook()
    {
        static FileReplacement::RenameHook hook;
        return hook;
    }

    std::filesystem::path directoryOf(const std::filesystem::path& file)
    {
        std::filesystem::path directory = file.parent_path();
        return directory.empty() ? "." : directory;
    }

    ReplaceFaultHook& faultHook()
    {
        static ReplaceFaultHook hook;
        return hook;
    }

    int injectedFault(ReplaceStep step) { return faultHook() ? faultHook()(step) : 0; }
}

std::string replacementTarget(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        auto target = std::filesystem::weakly_canonical(path, error);
        if (!error)
            return target.string();
    }
    return path;
}

void FileReplacement::setRenameHook(RenameHook hook) { renameHook() = std::move(hook); }

FileReplacement::FileReplacement(const std::string& path, const std::string& tempName)
    : m_target(replacementTarget(path))
    , m_temp((directoryOf(m_target) / tempName).string())
{
}

FileReplacement::~FileReplacement()
{
    m_file.reset();
    if (m_created)
        ::unlink(m_temp.c_str());
}

int FileReplacement::create()
{
    mode_t mode = 0666 & ~currentUmask();
    struct stat info;
    if (::stat(m_target.c_str(), &info) == 0) {
        // Renaming over a directory, FIFO or device would either fail late or destroy it.
        if (!S_ISREG(info.st_mode))
            return EINVAL;
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return errno;
    }
    // No following a planted link, and no blocking on a FIFO of the temporary name.
    m_file = FileDescriptor(::open(
        m_temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode));
    if (!m_file)
        return errno;
    m_created = true;
    if (::fstat(m_file.get(), &info) != 0)
        return errno;
    if (!S_ISREG(info.st_mode))
        return EINVAL;
    return ::fchmod(m_file.get(), mode) == 0 ? 0 : errno;
}

int FileReplacement::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int FileReplacement::sync() { return ::fsync(m_file.get()) == 0 ? 0 : errno; }

int FileReplacement::close() { return m_file.reset(); }

int FileReplacement::rename()
{
    if (renameHook())
        renameHook()(m_target);
    if (::rename(m_temp.c_str(), m_target.c_str()) != 0)
        return errno;
    m_created = false;
    // Makes the rename survive a power loss; a failure here changes nothing a reader sees.
    FileDescriptor directory(
        ::open(directoryOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory)
        ::fsync(directory.get());
    return 0;
}

bool replaceFile(const std::string& path, std::string_view contents)
{
    const std::string name = std::filesystem::path(replacementTarget(path)).filename().string();
    FileReplacement file(path, "." + name + ".tmp");
    return injectedFault(ReplaceStep::Create) == 0 && file.create() == 0
        && injectedFault(ReplaceStep::Write) == 0 && file.write(contents) == 0
        && injectedFault(ReplaceStep::Sync) == 0 && file.sync() == 0
        && injectedFault(ReplaceStep::Close) == 0 && file.close() == 0
        && injectedFault(ReplaceStep::Rename) == 0 && file.rename() == 0;
}

void setReplaceFaultHook(ReplaceFaultHook hook) { faultHook() = std::move(hook); }

} // namespace platform
