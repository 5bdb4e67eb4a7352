// Closing and the guarded open for reading.
#include "platform/system/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    if (this != &other) {
        reset();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

int FileDescriptor::reset()
{
    int error = 0;
    if (m_fd >= 0 && ::close(m_fd) != 0)
        error = errno;
    m_fd = -1;
    return error;
}

FileDescriptor onlyRegular(FileDescriptor file)
{
    if (!file)
        return file;
    struct stat info;
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        file.reset();
        errno = EINVAL;
    }
    return file;
}

FileDescriptor openRegularFile(const std::string& path)
{
    FileDescriptor file
        = onlyRegular(FileDescriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)));
    // Reads of a regular file never block anyway; clearing the flag keeps them plain.
    if (file)
        ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    return file;
}

} // namespace platform
