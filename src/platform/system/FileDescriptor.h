// An owned POSIX file descriptor that is closed when it goes out of scope, and the one way the
// program opens a file it reads: without blocking, and only when it is a regular file.
#pragma once

#include <string>

namespace platform {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    FileDescriptor(FileDescriptor&& other) noexcept
        : m_fd(other.m_fd)
    {
        other.m_fd = -1;
    }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { reset(); }

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    // Closes the file now; the close's errno (NFS reports write errors here), or 0.
    int reset();

private:
    int m_fd;
};

// The file if it is a regular one; otherwise closed, with errno EINVAL. A file that failed
// to open is returned as it is, its errno kept.
FileDescriptor onlyRegular(FileDescriptor file);

// Opens path for reading without blocking (a FIFO or a device must never hang the program).
// Anything but a regular file is refused: the result is closed and errno is EINVAL; readers
// take that as a missing file, writers as one they must not replace. Other failures leave the
// open's errno.
FileDescriptor openRegularFile(const std::string& path);

} // namespace platform
