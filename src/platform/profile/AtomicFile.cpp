// POSIX file reading behind the profile functions: reads that refuse non-regular files (a FIFO
// must not block us).
#include "platform/profile/AtomicFile.h"

#include "platform/system/FileDescriptor.h"

#include <array>
#include <cerrno>
#include <unistd.h>

namespace profile {

ReadResult readWholeFile(const std::string& path, std::string& contents)
{
    contents.clear();
    platform::FileDescriptor file = platform::openRegularFile(path);
    if (!file)
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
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

} // namespace profile
