// An advisory lock (flock) on a lock file beside a file that is rewritten by reading, changing
// and replacing it: two writers that each hold it in turn never lose each other's change.
// Readers take no lock; the replacement's rename already shows them a whole file.
// Not a lock on the file itself: the file is renamed over at every write, and a lock on its
// inode would be lost with it. The lock file lasts only as long as the lock: its holder removes
// it on release, so no lock files pile up beside the user's files; one left by a killed holder
// is taken over by the next.
#pragma once

#include "platform/system/FileDescriptor.h"

#include <chrono>
#include <functional>
#include <string>

namespace platform {

class FileLock {
public:
    // How long a writer on the UI thread waits for another program's rewrite: long enough for
    // a large index synced to a slow disk, short enough that the window is never frozen long.
    static constexpr std::chrono::milliseconds kWriterWait { 2000 };

    // file: the file that is rewritten; the lock file is its name with ".lock", beside the
    // file a symbolic link leads to, so two names of one file share one lock.
    explicit FileLock(const std::string& file);
    // Removes the lock file and releases the lock.
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock, waiting at most wait while another holder keeps it. 0 when held;
    // EWOULDBLOCK when the wait ran out; the errno of creating the lock file otherwise.
    int acquire(std::chrono::milliseconds wait = kWriterWait);
    bool held() const { return m_held; }
    const std::string& path() const { return m_path; }

    // For tests: called each time an acquire finds the lock held by someone else; a nonzero
    // answer (an errno) ends the wait with it. Pass an empty function to remove it.
    using ContentionHook = std::function<int(const std::string& lockPath)>;
    static void setContentionHook(ContentionHook hook);

private:
    std::string m_path;
    FileDescriptor m_file;
    bool m_held = false;
};

} // namespace platform
