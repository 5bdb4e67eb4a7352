// device_play TRACK: plays one track of the configured drive (QUIBREL_CDROM) through the real
// device and output, waits for its completion notice and for the tail to be heard, and exits
// 0, or 1 with the reason. Used by the end-to-end sound-server test and the benchmarks; the
// discs they play come from disc_image.
#include "platform/mci/CdAudioDevice.h"
#include "platform/ui/MessageTarget.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {
// The notice comes when the last frame goes to the sound server; its buffer and the sink's
// latency still lie between that frame and the ear.
constexpr int kTailMs = 1500;

class QuitOnNotice : public platform::MessageTarget {
public:
    void onMessage(std::uint32_t message, std::uintptr_t code, std::intptr_t) override
    {
        if (message != mci::MM_MCINOTIFY)
            return;
        result = code == mci::MCI_NOTIFY_SUCCESSFUL ? 0 : 1;
        if (result)
            std::fprintf(stderr, "device_play: notice code %u\n", static_cast<unsigned>(code));
        QTimer::singleShot(kTailMs, [] { QCoreApplication::quit(); });
    }
    int result = 1;
};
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
