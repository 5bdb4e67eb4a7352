// POSIX file access behind the profile functions: reads that refuse non-regular files (a FIFO
// must not block us), and replacement through mkstemp, fsync and rename.
#include "platform/profile/AtomicFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace profile {

namespace {
    class FileDescriptor {
    public:
        explicit FileDescriptor(int fd)
            : m_fd(fd)
        {
        }
        ~FileDescriptor()
        {
            if (m_fd >= 0)
                ::close(m_fd);
        }
        FileDescriptor(const FileDescriptor&) = delete;
        FileDescriptor& operator=(const FileDescriptor&) = delete;

        int get() const { return m_fd; }
        // Closes now and tells whether the kernel accepted the data (NFS reports errors here).
        bool close()
        {
            int fd = m_fd;
            m_fd = -1;
            return ::close(fd) == 0;
        }

    private:
        int m_fd;
    };

    // Removes the temporary file unless the rename has taken it over.
    class TemporaryFile {
    public:
        explicit TemporaryFile(std::string path)
            : m_path(std::move(path))
        {
        }
        ~TemporaryFile()
        {
            if (!m_path.empty())
                ::unlink(m_path.c_str());
        }
        TemporaryFile(const TemporaryFile&) = delete;
        TemporaryFile& operator=(const TemporaryFile&) = delete;

        const std::string& path() const { return m_path; }
        void release() { m_path.clear(); }

    private:
        std::string m_path;
    };

    bool writeAll(int fd, std::string_view data)
    {
        while (!data.empty()) {
            ssize_t written = ::write(fd, data.data(), data.size());
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            data.remove_prefix(static_cast<size_t>(written));
        }
        return true;
    }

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

    // Writing through a symbolic link replaces the file it points to, not the link.
    std::filesystem::path resolvedTarget(const std::string& path)
    {
        std::error_code error;
        if (std::filesystem::is_symlink(path, error)) {
            auto target = std::filesystem::weakly_canonical(path, error);
            if (!error)
                return target;
        }
        return path;
    }

    void syncDirectory(const std::filesystem::path& directory)
    {
        int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
}

ReadResult readWholeFile(const std::string& path, std::string& contents)
{
    contents.clear();
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    struct stat info;
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return ReadResult::Failed;
    std::array<char, 65536> buffer;
    for (;;) {
        ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return ReadResult::Failed;
        }
        if (got == 0)
            return ReadResult::Read;
        contents.append(buffer.data(), static_cast<size_t>(got));
    }
}

bool replaceFile(const std::string& path, std::string_view contents)
{
    std::filesystem::path target = resolvedTarget(path);
    std::filesystem::path directory = target.parent_path();
    if (directory.empty())
        directory = ".";

    mode_t mode = 0666 & ~currentUmask();
    struct stat info;
    if (::stat(target.c_str(), &info) == 0) {
        // Renaming over a directory, FIFO or device would either fail late or destroy it.
        if (!S_ISREG(info.st_mode))
            return false;
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }

    std::string pattern = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    FileDescriptor file(::mkostemp(name.data(), O_CLOEXEC));
    if (file.get() < 0)
        return false;
    TemporaryFile temporary(name.data());

    if (::fchmod(file.get(), mode) != 0 || !writeAll(file.get(), contents)
        || ::fsync(file.get()) != 0 || !file.close())
        return false;
    if (::rename(temporary.path().c_str(), target.c_str()) != 0)
        return false;
    temporary.release();
    syncDirectory(directory);
    return true;
}

} // namespace profile
