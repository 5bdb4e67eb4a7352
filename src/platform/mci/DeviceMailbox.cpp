/*
 * Wakes the UI thread through an eventfd that a Qt socket notifier watches; each wake runs every
 * queued report in posting order, then hands on the latest range token, if any.
 */
#include "platform/mci/DeviceMailbox.h"

#include <QSocketNotifier>
#include <sys/eventfd.h>
#include <unistd.h>

namespace mci {

static_assert(std::atomic<std::uint64_t>::is_always_lock_free,
    "the output thread's slot must not take a lock");

DeviceMailbox::DeviceMailbox(std::function<void(std::uint64_t)> rangeEnded)
    : m_fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    , m_notifier(std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read))
    , m_rangeEnded(std::move(rangeEnded))
{
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { deliver(); });
}

DeviceMailbox::~DeviceMailbox()
{
    // The notifier goes first so that it never watches a descriptor that is already closed.
    m_notifier.reset();
    ::close(m_fd);
}

void DeviceMailbox::postRangeEnd(std::uint64_t token)
{
    // Storing before the write means the delivery this write wakes already sees the token; an
    // unread token is overwritten by a later one.
    m_token.store(token);
    eventfd_write(m_fd, 1);
}

void DeviceMailbox::post(std::function<void()> report)
{
    {
        std::lock_guard lock(m_mutex);
        m_reports.push_back(std::move(report));
    }
    eventfd_write(m_fd, 1);
}

void DeviceMailbox::deliver()
{
    eventfd_t count = 0;
    // Reading resets the eventfd counter to zero, so several writes before one wake lead to a
    // single delivery.
    eventfd_read(m_fd, &count);
    std::vector<std::function<void()>> reports;
    {
        std::lock_guard lock(m_mutex);
        reports.swap(m_reports);
    }
    for (auto& report : reports)
        report();
    // Exchanging with zero empties the slot, and a zero token counts as none, so a token of zero
    // is never delivered.
    if (std::uint64_t token = m_token.exchange(0))
        m_rangeEnded(token);
}

} // namespace mci
