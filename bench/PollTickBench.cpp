// One poll tick with nothing to do: the device queries it makes and its time on the UI thread,
// over a counting device that answers from memory as the real one does.
#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"
#include "platform/mci/Mci.h"
#include "platform/system/Process.h"
#include "platform/ui/Timers.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// Reports a playing disc of 12 tracks, at track 4 3:07, 5:30 long, and counts each command it
// receives.
struct CountingDevice : mci::MciDriver {
    long long commands = 0;
    mci::ErrorCode sendCommand(
        mci::DeviceId, std::uint32_t command, std::uint32_t, mci::ParamBlock parms) override
    {
        // Counted before any answer, so opens and unknown status items count too.
        ++commands;
        if (command == mci::MCI_OPEN)
            std::get<mci::OpenParms*>(parms)->deviceId = 1;
        if (auto* status = std::get_if<mci::StatusParms*>(&parms)) {
            switch ((*status)->item) {
            case mci::MCI_STATUS_MODE:
                (*status)->returnValue = mci::MCI_MODE_PLAY;
                break;
            case mci::MCI_STATUS_MEDIA_PRESENT:
                (*status)->returnValue = 1;
                break;
            case mci::MCI_STATUS_NUMBER_OF_TRACKS:
                (*status)->returnValue = 12;
                break;
            case mci::MCI_STATUS_POSITION:
                (*status)->returnValue = mci::packPosition(4, 3, 7, 0);
                break;
            case mci::MCI_STATUS_LENGTH:
                (*status)->returnValue = mci::packLength(5, 30, 0);
                break;
            default:
                (*status)->returnValue = 1;
            }
        }
        return 0;
    }
    std::string errorString(mci::ErrorCode) override { return {}; }
};

void BM_IdlePollTick(benchmark::State& state)
{
    // A fixed name under the temporary directory, created fresh and removed at the end.
    const auto dir = std::filesystem::temp_directory_path() / "quibrel-bench-poll";
    std::filesystem::create_directories(dir);
    platform::setProgramDirectory(dir.string());
    // The clock and device are declared before the window, so they outlive it when the function
    // returns.
    platform::ScopedManualTimers clock;
    CountingDevice device;
    mci::setDriver(&device);
    PlayerWindow window;
    window.setUp();
    // Runs once with 1 and once with 2, so the two time modes can be compared.
    window.timeMode = static_cast<std::uint8_t>(state.range(0));
    window.pollTick(); // the first tick takes the playing mode
    // Zeroed after setUp and the warm-up tick, so only the timed ticks are counted.
    device.commands = 0;
    for (auto _ : state)
        window.pollTick();
    // For example, 300 commands over 100 ticks give 3 queries per tick.
    state.counters["queries_per_tick"] = static_cast<double>(device.commands) / state.iterations();
    mci::setDriver(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_IdlePollTick)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
