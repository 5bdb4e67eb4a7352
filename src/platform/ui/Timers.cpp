// Real timers on QTimer, and the manual clock for tests.
#include "platform/ui/Timers.h"

#include <QTimer>
#include <algorithm>

namespace platform {

namespace {

    // A stopped QTimer is kept, not deleted, because a handler may kill the very timer whose
    // expiry is calling it.
    class QtTimers : public Timers {
    public:
        // The first set of a host and id makes its QTimer and connects it once. Later sets only
        // restart it with the new period, so a handler never runs twice per expiry.
        void set(TimerHost* host, int timerId, int periodMs) override
        {
            auto& timer = m_timers[{ host, timerId }];
            if (!timer) {
                timer = std::make_unique<QTimer>();
                QObject::connect(
                    timer.get(), &QTimer::timeout, [host, timerId] { host->onTimer(timerId); });
            }
            // start restarts a running timer, so setting again both changes the period and counts
            // from now.
            timer->start(periodMs);
        }
        void kill(TimerHost* host, int timerId) override
        {
            auto found = m_timers.find({ host, timerId });
            if (found != m_timers.end())
                found->second->stop();
        }
        // A killed timer stays in the map, stopped; isActive tells it apart.
        bool isRunning(const TimerHost* host, int timerId) const override
        {
            auto found = m_timers.find({ host, timerId });
            return found != m_timers.end() && found->second->isActive();
        }
        // Called when a host is destroyed, so its timers must never call it again. deleteLater
        // defers the deletion, because this may run inside one of those timers' timeout handlers.
        void killAll(TimerHost* host) override
        {
            for (auto it = m_timers.begin(); it != m_timers.end();) {
                if (it->first.first == host) {
                    it->second->stop();
                    it->second.release()->deleteLater();
                    it = m_timers.erase(it);
                } else {
                    ++it;
                }
            }
        }

    private:
        std::map<std::pair<const TimerHost*, int>, std::unique_ptr<QTimer>> m_timers;
    };

    // A test clock when installed, not owned; null means the real timers.
    Timers* installed = nullptr;
}

// Every host removes its timers on destruction, so no expiry or manual advance reaches a destroyed
// host.
TimerHost::~TimerHost() { Timers::current().killAll(this); }

Timers& Timers::current()
{
    // The real timers are created on first use and used whenever no test clock is installed.
    static QtTimers real;
    return installed ? *installed : real;
}

void Timers::install(Timers* timers) { installed = timers; }

void ManualTimers::set(TimerHost* host, int timerId, int periodMs)
{
    // A period of at least 1 keeps advance from finding the same timer due forever. With period 0
    // its due time would never pass the end.
    periodMs = std::max(periodMs, 1);
    // Setting again replaces the entry, counting the new period from the current clock.
    m_timers[{ host, timerId }] = { periodMs, m_now + periodMs };
}

// Killing removes the entry; killing an unknown timer does nothing.
void ManualTimers::kill(TimerHost* host, int timerId) { m_timers.erase({ host, timerId }); }

bool ManualTimers::isRunning(const TimerHost* host, int timerId) const
{
    return m_timers.count({ host, timerId }) != 0;
}

void ManualTimers::killAll(TimerHost* host)
{
    std::erase_if(m_timers, [host](const auto& entry) { return entry.first.first == host; });
}

// With m_now at 0 and a 100 ms timer, advance(250) fires it at 100 and 200 and leaves m_now at 250
// with the timer due at 300.
void ManualTimers::advance(int ms)
{
    const long long end = m_now + ms;
    for (;;) {
        // Handlers may set or kill timers, so look for the next due one afresh each time.
        auto next = m_timers.end();
        // The earliest due time wins. Equal due times fire in map order, by host pointer and then
        // timer id.
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
            if (it->second.due <= end
                && (next == m_timers.end() || it->second.due < next->second.due))
                next = it;
        if (next == m_timers.end())
            break;
        // The clock stands at the expiry while the handler runs, so now() inside it gives the due
        // time.
        m_now = next->second.due;
        // The next due time is set before the handler runs. next is not touched afterwards, so a
        // handler may kill or reset this timer safely.
        next->second.due += next->second.periodMs;
        // The map keys hold const pointers, but hosts are stored through set, which takes them
        // non-const.
        auto* host = const_cast<TimerHost*>(next->first.first);
        host->onTimer(next->first.second);
    }
    // The clock ends at the full advance, even when the last expiry came earlier.
    m_now = end;
}

} // namespace platform
