// The stuck-reader guard.
#include "Fifo.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Far longer than any open or read of a regular file: only a blocked call takes this long.
constexpr std::chrono::seconds kGracePeriod { 10 };
}

bool makeFifo(const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }

bool returnsWithoutWriter(const std::string& fifoPath, const std::function<void()>& call)
{
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(kGracePeriod) == std::future_status::ready)
        return true;
    // The reader waits in its open or in a read: a writer that comes and goes ends both.
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        const int writer = ::open(fifoPath.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    return false;
}
