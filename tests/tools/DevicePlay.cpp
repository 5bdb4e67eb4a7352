// device_play TRACK: plays one track of the configured drive (QUIBREL_CDROM) through the real
// device and output, waits for its completion notice and for the tail to be heard, and exits
// 0, or 1 with the reason. Used by the end-to-end sound-server test and the benchmarks, with
// two helpers for the test: --make-image DIR (a two-track .cue/.bin of known samples) and
// --compare RECORDING (whether a raw recording holds track 2 of that image, frame for frame).
#include "platform/mci/CdAudioDevice.h"
#include "platform/ui/MessageTarget.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
class QuitOnNotice : public platform::MessageTarget {
public:
    void onMessage(std::uint32_t message, std::uintptr_t code, std::intptr_t) override
    {
        if (message != mci::MM_MCINOTIFY)
            return;
        result = code == mci::MCI_NOTIFY_SUCCESSFUL ? 0 : 1;
        if (result)
            std::fprintf(stderr, "device_play: notice code %u\n", static_cast<unsigned>(code));
        QTimer::singleShot(500, [] { QCoreApplication::quit(); }); // the buffered tail plays out
    }
    int result = 1;
};
}

constexpr int kTrackSectors[] = { 75, 150 };

std::int16_t imageSample(long i) { return static_cast<std::int16_t>(300 + i * 131 % 16000); }

int makeImage(const std::string& dir)
{
    std::ofstream bin(dir + "/disc.bin", std::ios::binary);
    for (long i = 0; i < (kTrackSectors[0] + kTrackSectors[1]) * 1176L; ++i) {
        std::int16_t s = imageSample(i);
        bin.write(reinterpret_cast<const char*>(&s), 2);
    }
    std::ofstream(dir + "/disc.cue")
        << "FILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
           "  TRACK 02 AUDIO\n    INDEX 01 00:01:00\n";
    return bin ? 0 : 1;
}

int compare(const char* recording)
{
    std::ifstream in(recording, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> heard(bytes.size() / 2);
    std::memcpy(heard.data(), bytes.data(), heard.size() * 2);
    std::size_t first = 0, end = heard.size() & ~std::size_t(1);
    while (first < end && heard[first] == 0 && heard[first + 1] == 0)
        first += 2;
    while (end > first && heard[end - 1] == 0 && heard[end - 2] == 0)
        end -= 2;
    long wanted = kTrackSectors[1] * 1176L;
    long base = kTrackSectors[0] * 1176L;
    std::printf("recorded %zu frames, sound in %zu, track has %ld\n", heard.size() / 2,
        (end - first) / 2, wanted / 2);
    if (static_cast<long>(end - first) != wanted) {
        long at = -1;
        for (long i = 0; i < wanted && at < 0; i += 2)
            if (heard[first] == imageSample(base + i)
                && heard[first + 1] == imageSample(base + i + 1))
                at = i / 2;
        std::fprintf(stderr,
            "device_play: the recording's sound is not the track's length; it begins at frame "
            "%ld\n",
            at);
        return 1;
    }
    for (long i = 0; i < wanted; ++i) {
        if (heard[first + static_cast<std::size_t>(i)] != imageSample(base + i)) {
            std::fprintf(stderr, "device_play: sample %ld differs: %d, not %d\n", i,
                heard[first + static_cast<std::size_t>(i)], imageSample(base + i));
            return 1;
        }
    }
    std::printf("the recording matches the track sample for sample\n");
    return 0;
}

int main(int argc, char** argv)
{
    if (argc > 2 && !std::strcmp(argv[1], "--make-image"))
        return makeImage(argv[2]);
    if (argc > 2 && !std::strcmp(argv[1], "--compare"))
        return compare(argv[2]);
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
    int delayMs
        = std::getenv("DEVICE_PLAY_DELAY_MS") ? std::atoi(std::getenv("DEVICE_PLAY_DELAY_MS")) : 0;
    QTimer::singleShot(delayMs, [&] {
        if (mci::ErrorCode e = device->sendCommand(open.deviceId, mci::MCI_PLAY, flags, &play)) {
            std::fprintf(stderr, "device_play: play failed: %s\n", device->errorString(e).c_str());
            QCoreApplication::exit(1);
        }
    });
    if (const char* seconds
        = std::getenv("DEVICE_PLAY_SECONDS")) // play only this long (benchmarks)
        QTimer::singleShot(delayMs + std::atoi(seconds) * 1000, [&target] {
            target.result = 0;
            QCoreApplication::quit();
        });
    app.exec();
    return target.result;
}
