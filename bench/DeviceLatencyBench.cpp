// Device latencies on the demo disc with the threaded reader: from a play to the first frame
// the output can take, from a stop to the output getting nothing more, and the silence
// inserted between two tracks played in order (the next play sent from the notice).
#include "platform/audio/CaptureOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/cdrom/DemoDrive.h"
#include "platform/mci/CdAudioDevice.h"
#include "platform/ui/MessageTarget.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace {

void DemoDrive_frame(int track, std::int64_t f, std::int16_t& l, std::int16_t& r)
{
    cdrom::DemoDrive::frameAt(track, f, l, r);
}

struct Rig : platform::MessageTarget {
    Rig()
    {
        mci::CdAudioDevice::Parts parts;
        parts.openDrive = [] { return std::make_unique<cdrom::DemoDrive>(); };
        parts.mixer = &mixer;
        parts.output = &output;
        device = std::make_unique<mci::CdAudioDevice>(std::move(parts));
        mci::OpenParms open;
        open.deviceType = mci::MCI_DEVTYPE_CD_AUDIO;
        device->sendCommand(0, mci::MCI_OPEN, 0x3102, &open);
        id = open.deviceId;
    }
    void onMessage(std::uint32_t, std::uintptr_t code, std::intptr_t) override
    {
        if (code == mci::MCI_NOTIFY_SUCCESSFUL && onSuccess)
            onSuccess();
    }
    void play(std::uint32_t flags, std::uint32_t from, std::uint32_t to)
    {
        mci::PlayParms p;
        p.callback = handle();
        p.from = from;
        p.to = to;
        device->sendCommand(id, mci::MCI_PLAY, flags, &p);
    }
    audio::Mixer mixer;
    audio::CaptureOutput output { 4096 };
    std::unique_ptr<mci::CdAudioDevice> device;
    mci::DeviceId id = 0;
    std::function<void()> onSuccess;
};

void PlayToFirstFrame(benchmark::State& state)
{
    Rig rig;
    std::array<std::int16_t, 2 * 441> period;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        rig.play(mci::MCI_FROM, 3, 0);
        while (rig.mixer.render(period.data(), 441) == 0)
            std::this_thread::yield();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        mci::GenericParms g;
        rig.device->sendCommand(rig.id, mci::MCI_STOP, mci::MCI_WAIT, &g);
    }
}
BENCHMARK(PlayToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void StopToSilence(benchmark::State& state)
{
    Rig rig;
    std::array<std::int16_t, 2 * 441> period;
    for (auto _ : state) {
        rig.play(mci::MCI_FROM, 5, 0);
        while (rig.mixer.render(period.data(), 441) == 0)
            std::this_thread::yield();
        auto start = std::chrono::steady_clock::now();
        mci::GenericParms g;
        rig.device->sendCommand(rig.id, mci::MCI_STOP, mci::MCI_WAIT, &g);
        while (rig.mixer.render(period.data(), 441) != 0) { }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(StopToSilence)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Plays the last two seconds of track 1 and then track 2 from the notice, hearing in 10 ms
// periods as a sound server would, and counts the silent frames between them.
void GapBetweenTracks(benchmark::State& state)
{
    Rig rig;
    std::size_t silent = 0;
    for (auto _ : state) {
        rig.output.clearRecorded();
        bool second = false;
        rig.onSuccess = [&] {
            if (!second) {
                second = true;
                rig.play(mci::MCI_NOTIFY | mci::MCI_FROM | mci::MCI_TO, 2, 3);
            }
        };
        unsigned length = cdrom::DemoDrive::table().tracks[0].sectorCount - 150;
        rig.play(mci::MCI_NOTIFY | mci::MCI_FROM | mci::MCI_TO,
            mci::packPosition(1, length / 4500, length / 75 % 60, length % 75), 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (int i = 0; i < 400; ++i) {
            rig.output.advance(441);
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const auto& r = rig.output.recorded();
        std::size_t first = 0;
        while (first < r.size() && r[first] == 0 && r[first + 1] == 0)
            first += 2;
        std::size_t boundary = first + 150 * 588 * 2;
        for (std::size_t i = boundary - 2 * 2000; i < boundary + 2 * 2000 && i + 1 < r.size();
             i += 2) {
            // The demo fades each track's edges, so count frames that are exactly zero in a row.
            std::size_t run = 0;
            while (i + run * 2 + 1 < r.size() && r[i + run * 2] == 0 && r[i + run * 2 + 1] == 0)
                ++run;
            silent = std::max(silent, run > 2 ? run : 0);
        }
        rig.onSuccess = nullptr;
        mci::GenericParms g;
        rig.device->sendCommand(rig.id, mci::MCI_STOP, mci::MCI_WAIT, &g);
    }
    // The demo's own silent frames at the edges of the two tracks are not inserted silence.
    std::size_t own = 0;
    std::int16_t l, r;
    for (std::int64_t f = 0; DemoDrive_frame(2, f, l, r), l == 0 && r == 0; ++f)
        ++own;
    auto t1 = cdrom::DemoDrive::table().tracks[0];
    for (std::int64_t f = std::int64_t(t1.sectorCount) * 588 - 1;
         DemoDrive_frame(1, f, l, r), l == 0 && r == 0; --f)
        ++own;
    state.counters["silent_frames"] = static_cast<double>(silent);
    state.counters["inserted_frames"] = static_cast<double>(silent > own ? silent - own : 0);
}
BENCHMARK(GapBetweenTracks)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
