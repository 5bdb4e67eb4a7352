// Window timers on the manual clock.
#include "platform/ui/Timers.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Logs each tick as (clock time, timer id) and can run onTick from inside the handler, so a test
// can act on the clock while it fires.
struct Recorder : platform::TimerHost {
    std::vector<std::pair<long long, int>> ticks;
    // Must be set before any tick, since onTimer reads the time from it.
    platform::ManualTimers* clock = nullptr;
    std::function<void(int)> onTick;
    void onTimer(int id) override
    {
        ticks.emplace_back(clock->now(), id);
        if (onTick)
            onTick(id);
    }
};

TEST(ManualTimers, FireAtEachPeriodInTimeOrder)
{
    // Time on this clock moves only when advance is called.
    platform::ScopedManualTimers clock;
    Recorder host;
    host.clock = &clock;
    clock.set(&host, 1, 1000);
    clock.set(&host, 2, 400);
    // Over 1200 ms timer 2 (period 400) fires at 400, 800 and 1200 and timer 1 at 1000, and the
    // ticks arrive merged in time order.
    clock.advance(1200);
    EXPECT_EQ(host.ticks,
        (std::vector<std::pair<long long, int>> {
            { 400, 2 }, { 800, 2 }, { 1000, 1 }, { 1200, 2 } }));
}

TEST(ManualTimers, SettingAgainRestartsWithTheNewPeriodAndKillStops)
{
    platform::ScopedManualTimers clock;
    Recorder host;
    host.clock = &clock;
    clock.set(&host, 1, 1000);
    clock.advance(900);
    // Setting again at 900 restarts from that moment: the next tick is at 900 + 300 = 1200, not at
    // 1000.
    clock.set(&host, 1, 300);
    clock.advance(300);
    EXPECT_EQ(host.ticks, (std::vector<std::pair<long long, int>> { { 1200, 1 } }));
    clock.kill(&host, 1);
    EXPECT_FALSE(clock.isRunning(&host, 1));
    clock.advance(5000);
    EXPECT_EQ(host.ticks.size(), 1u);
}

TEST(ManualTimers, AHandlerMayKillOrRestartItsOwnTimer)
{
    platform::ScopedManualTimers clock;
    Recorder host;
    host.clock = &clock;
    // Each tick kills its own timer and re-sets it at 500 while fewer than three ticks are logged,
    // giving 1000, 1500, 2000 and then silence.
    host.onTick = [&](int id) {
        clock.kill(&host, id);
        if (host.ticks.size() < 3)
            clock.set(&host, id, 500);
    };
    clock.set(&host, 1, 1000);
    clock.advance(10000);
    EXPECT_EQ(host.ticks,
        (std::vector<std::pair<long long, int>> { { 1000, 1 }, { 1500, 1 }, { 2000, 1 } }));
}

TEST(ManualTimers, AHostThatGoesAwayLosesItsTimers)
{
    platform::ScopedManualTimers clock;
    const platform::TimerHost* gone = nullptr;
    {
        Recorder host;
        host.clock = &clock;
        clock.set(&host, 1, 100);
        gone = &host;
    }
    EXPECT_FALSE(clock.isRunning(gone, 1)); // compared as a key only, never called
    // Advancing must not tick the destroyed host.
    clock.advance(1000);
}

}
