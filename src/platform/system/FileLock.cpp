// flock polled without blocking, so that the wait has a bound: a blocking flock cannot be
// given a timeout without signals, which would reach every thread of the program.
#include "platform/system/FileLock.h"

#include "platform/system/FileReplacement.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {
    constexpr std::chrono::milliseconds kRetryPeriod { 5 };

    FileLock::ContentionHook& contentionHook()
    {
        static FileLock::ContentionHook hook;
        return hook;
    }

    // A lock file is never read or written; it need only be a regular file we can open, and
    // one that another user created read-only still carries a lock.
    FileDescriptor openLockFile(const std::string& path)
    {
        constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        FileDescriptor file(::open(path.c_str(), O_RDWR | kFlags, 0666));
        if (!file && errno == EACCES)
            file = FileDescriptor(::open(path.c_str(), O_RDONLY | kFlags, 0666));
        return onlyRegular(std::move(file));
    }

    // Whether the locked file is still the one of that name: a holder that removed it on
    // release may have left us a lock on a file no one else will ever open.
    bool stillNamed(int fd, const std::string& path)
    {
        struct stat opened, named;
        return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0
            && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
    }
}

FileLock::FileLock(const std::string& file)
    : m_path(replacementTarget(file) + ".lock")
{
}

FileLock::~FileLock()
{
    // Removed before it is unlocked, so that whoever gets it next sees it gone and opens anew.
    if (m_held)
        ::unlink(m_path.c_str());
}

void FileLock::setContentionHook(ContentionHook hook) { contentionHook() = std::move(hook); }

int FileLock::acquire(std::chrono::milliseconds wait)
{
    if (m_held)
        return 0;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (!m_file) {
            m_file = openLockFile(m_path);
            if (!m_file)
                return errno;
        }
        if (::flock(m_file.get(), LOCK_EX | LOCK_NB) == 0) {
            if (stillNamed(m_file.get(), m_path)) {
                m_held = true;
                return 0;
            }
            m_file.reset();
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return errno;
        if (contentionHook()) {
            if (int error = contentionHook()(m_path))
                return error;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return EWOULDBLOCK;
        std::this_thread::sleep_for(kRetryPeriod);
    }
}

} // namespace platform
