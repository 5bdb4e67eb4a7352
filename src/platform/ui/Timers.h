// Window timers with the old rules: timer id N of a window is started or restarted with a new
// period by setting it, stopped by killing it, and each expiry calls the window's timer
// handler with the id. Expiries never pile up while the program is busy: a late timer fires
// once. Tests install a manual clock that fires due timers when it is advanced.
#pragma once

#include <map>
#include <memory>
#include <utility>

namespace platform {

class TimerHost {
public:
    virtual ~TimerHost();
    virtual void onTimer(int timerId) = 0;
};

class Timers {
public:
    virtual ~Timers() = default;
    virtual void set(TimerHost* host, int timerId, int periodMs) = 0;
    virtual void kill(TimerHost* host, int timerId) = 0;
    virtual bool isRunning(const TimerHost* host, int timerId) const = 0;
    // Stops every timer of a host that is going away.
    virtual void killAll(TimerHost* host) = 0;

    // The timers in use: real ones unless a test installed others (not owned).
    static Timers& current();
    static void install(Timers* timers);
};

// A clock that moves only when told to; due timers fire in time order as it advances.
class ManualTimers : public Timers {
public:
    void set(TimerHost* host, int timerId, int periodMs) override;
    void kill(TimerHost* host, int timerId) override;
    bool isRunning(const TimerHost* host, int timerId) const override;
    void killAll(TimerHost* host) override;

    void advance(int ms);
    long long now() const { return m_now; }

private:
    struct Entry {
        int periodMs;
        long long due;
    };
    std::map<std::pair<const TimerHost*, int>, Entry> m_timers;
    long long m_now = 0;
};

// Installs a manual clock for the lifetime of this object.
class ScopedManualTimers : public ManualTimers {
public:
    ScopedManualTimers() { Timers::install(this); }
    ~ScopedManualTimers() override { Timers::install(nullptr); }
};

} // namespace platform
