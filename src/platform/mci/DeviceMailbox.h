// The one way the CD-audio device's worker threads reach the UI thread: a report is left in the
// mailbox and an eventfd is written; on the UI thread a socket notifier empties the mailbox.
// The output thread, inside the mixer's render, may neither allocate nor wait, so its one
// report, the token of a range that has ended, goes into an atomic slot where the latest token
// wins. The reader's reports carry data and come seldom: they are calls queued under a mutex
// and run in the order they were posted, before the range token.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QSocketNotifier;

namespace mci {

class DeviceMailbox {
public:
    // UI thread. rangeEnded runs on the UI thread with each token delivered.
    explicit DeviceMailbox(std::function<void(std::uint64_t token)> rangeEnded);
    ~DeviceMailbox();
    DeviceMailbox(const DeviceMailbox&) = delete;
    DeviceMailbox& operator=(const DeviceMailbox&) = delete;

    // Output thread: neither allocates nor blocks (an atomic store and a non-blocking write).
    void postRangeEnd(std::uint64_t token);
    // Any thread but the output's: report runs on the UI thread. Reports posted after the
    // mailbox is gone are never run.
    void post(std::function<void()> report);

private:
    void deliver();

    int m_fd;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void(std::uint64_t)> m_rangeEnded;
    std::atomic<std::uint64_t> m_token { 0 };
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_reports; // guarded by m_mutex
};

} // namespace mci
