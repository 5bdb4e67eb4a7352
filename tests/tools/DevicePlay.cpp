// device_play TRACK: plays one track of the configured drive (QUIBREL_CDROM) through the real
// device and output, waits for its completion notice and for the tail to be heard, and exits
// 0, or 1 with the reason. Used by the end-to-end sound-server tests and the benchmarks; the
// discs they play come from disc_image.
//   DEVICE_PLAY_BREAKS=N      interrupts the play N times at random places and goes on from
//                             the stopped place; DEVICE_PLAY_BREAK=pause resumes the way the
//                             player does (a play to the track's end), =stop with a plain play
//   DEVICE_PLAY_SECONDS=S     plays only this long
//   DEVICE_PLAY_DELAY_MS=MS   waits this long before the play
// It prints the monotonic time of each stop and play it sends, and at the end how often the
// output ran dry and how many commands went on without the server's answer.
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/mci/CdAudioDevice.h"
#include "platform/ui/MessageTarget.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <random>

namespace {
// The notice comes a little before the last frame is heard, so that a next play can join.
constexpr int kTailMs = 1000;

class QuitOnNotice : public platform::MessageTarget {
public:
    void onMessage(std::uint32_t message, std::uintptr_t code, std::intptr_t) override
    {
        if (message != mci::MM_MCINOTIFY || (breaking && code == mci::MCI_NOTIFY_ABORTED))
            return;
        result = code == mci::MCI_NOTIFY_SUCCESSFUL ? 0 : 1;
        if (result)
            std::fprintf(stderr, "device_play: notice code %u\n", static_cast<unsigned>(code));
        QTimer::singleShot(kTailMs, [] { QCoreApplication::quit(); });
    }
    int result = 1;
    bool breaking = false;
};

void stamp(const char* what)
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("device_play: %s at %ld.%09ld\n", what, static_cast<long>(now.tv_sec), now.tv_nsec);
    std::fflush(stdout);
}

int envInt(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    unsigned track = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 1;
    auto device = mci::createCdAudioDevice();
    mci::OpenParms open;
    open.deviceType = mci::MCI_DEVTYPE_CD_AUDIO;
    if (mci::ErrorCode e = device->sendCommand(0, mci::MCI_OPEN, 0x3102, &open)) {
        std::fprintf(stderr, "device_play: open failed: %s\n", device->errorString(e).c_str());
        return 1;
    }
    mci::SetParms set;
    set.timeFormat = mci::MCI_FORMAT_TMSF;
    device->sendCommand(open.deviceId, mci::MCI_SET, mci::MCI_SET_TIME_FORMAT, &set);
    mci::StatusParms count;
    count.item = mci::MCI_STATUS_NUMBER_OF_TRACKS;
    device->sendCommand(open.deviceId, mci::MCI_STATUS, mci::MCI_STATUS_ITEM, &count);
    QuitOnNotice target;
    mci::PlayParms play;
    play.callback = target.handle();
    play.from = track;
    play.to = track + 1;
    std::uint32_t flags
        = mci::MCI_NOTIFY | mci::MCI_FROM | (track < count.returnValue ? mci::MCI_TO : 0);
    int delayMs = envInt("DEVICE_PLAY_DELAY_MS", 0);
    auto send = [&](std::uint32_t withFlags) {
        stamp("play");
        if (mci::ErrorCode e
            = device->sendCommand(open.deviceId, mci::MCI_PLAY, withFlags, &play)) {
            std::fprintf(stderr, "device_play: play failed: %s\n", device->errorString(e).c_str());
            QCoreApplication::exit(1);
        }
    };
    QTimer::singleShot(delayMs, [&] { send(flags); });

    int breaks = envInt("DEVICE_PLAY_BREAKS", 0);
    const char* kind = std::getenv("DEVICE_PLAY_BREAK");
    std::uint32_t resumeFlags
        = kind && !std::strcmp(kind, "stop") ? 0u : mci::MCI_NOTIFY | (flags & mci::MCI_TO);
    unsigned seed = std::random_device {}();
    std::printf("device_play: seed %u\n", seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> playMs(150, 700), restMs(50, 400);
    target.breaking = breaks > 0;
    // Each step is timed from the one before, so that a slow command never bunches them up.
    std::function<void(int)> interrupt = [&](int left) {
        mci::GenericParms stop {};
        stamp("stop");
        device->sendCommand(open.deviceId, mci::MCI_STOP, mci::MCI_WAIT, &stop);
        QTimer::singleShot(restMs(random), [&, left] {
            bool last = left == 1;
            // The last resume asks for the notice again, so that the end is known.
            send(last ? flags & ~mci::MCI_FROM : resumeFlags);
            if (last) {
                target.breaking = false;
                return;
            }
            QTimer::singleShot(playMs(random), [&, left] { interrupt(left - 1); });
        });
    };
    if (breaks > 0)
        QTimer::singleShot(delayMs + playMs(random), [&] { interrupt(breaks); });
    if (const char* seconds
        = std::getenv("DEVICE_PLAY_SECONDS")) // play only this long (benchmarks)
        QTimer::singleShot(delayMs + std::atoi(seconds) * 1000, [&target] {
            target.result = 0;
            QCoreApplication::quit();
        });
    app.exec();
    std::printf("device_play: %llu underruns, %llu late commands\n",
        static_cast<unsigned long long>(audio::processOutput().underruns()),
        static_cast<unsigned long long>(audio::processOutput().lateCommands()));
    return target.result;
}
