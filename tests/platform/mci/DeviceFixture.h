// A CD-audio device over the fake drive, a capture output and a reader that moves only when
// the test turns it: the device's clock is the frames the test lets the output hear.
#pragma once

#include "FakeDrive.h"
#include "platform/audio/CaptureOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/mci/CdAudioDevice.h"
#include "platform/ui/MessageTarget.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace test {

struct Notice {
    std::uintptr_t code;
    std::intptr_t device;
    bool operator==(const Notice&) const = default;
};

class NoticeRecorder : public platform::MessageTarget {
public:
    void onMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        if (message != mci::MM_MCINOTIFY)
            return;
        notices.push_back({ wParam, lParam });
        if (then)
            then(wParam);
    }
    std::vector<Notice> notices;
    std::function<void(std::uintptr_t code)> then; // what the program would do on a notice
};

class DeviceFixture : public testing::Test {
public:
    // queueFrames: how far ahead of the ear the output holds frames, as a sound server does.
    explicit DeviceFixture(std::size_t queueFrames = 1024)
        : output(queueFrames)
    {
        mci::CdAudioDevice::Parts parts;
        parts.openDrive = [this] {
            ++drivesOpened;
            auto made = std::make_unique<FakeDrive>();
            drive = made.get();
            prepare(*made);
            return made;
        };
        parts.mixer = &mixer;
        parts.output = &output;
        parts.readerMode = cdrom::DiscReader::Mode::Manual;
        device = std::make_unique<mci::CdAudioDevice>(std::move(parts));
    }

    mci::DeviceId open(std::uint32_t flags = 0x3102)
    {
        mci::OpenParms block;
        block.deviceType = mci::MCI_DEVTYPE_CD_AUDIO;
        EXPECT_EQ(send(0, mci::MCI_OPEN, flags, &block), 0u);
        mci::SetParms set;
        set.timeFormat = mci::MCI_FORMAT_TMSF;
        send(block.deviceId, mci::MCI_SET, mci::MCI_SET_TIME_FORMAT, &set);
        return block.deviceId;
    }
    mci::ErrorCode send(
        mci::DeviceId id, std::uint32_t command, std::uint32_t flags, mci::ParamBlock parms)
    {
        return device->sendCommand(id, command, flags, parms);
    }
    std::uint32_t status(mci::DeviceId id, std::uint32_t item, std::uint32_t track = 0)
    {
        mci::StatusParms block;
        block.item = item;
        block.track = track;
        send(id, mci::MCI_STATUS, mci::MCI_STATUS_ITEM | (track ? mci::MCI_TRACK : 0), &block);
        return block.returnValue;
    }
    mci::ErrorCode play(
        mci::DeviceId id, std::uint32_t flags, std::uint32_t from = 0, std::uint32_t to = 0)
    {
        mci::PlayParms block;
        block.callback = recorder.handle();
        block.from = from;
        block.to = to;
        return send(id, mci::MCI_PLAY, flags, &block);
    }
    mci::ErrorCode command(mci::DeviceId id, std::uint32_t command, std::uint32_t flags)
    {
        mci::GenericParms block;
        block.callback = recorder.handle();
        return send(id, command, flags, &block);
    }
    // Lets the output hear frames frames, the reader keeping ahead, notices delivered as they
    // come, in periods like a sound server's.
    void hear(std::size_t frames, std::size_t period = 441)
    {
        while (frames > 0) {
            std::size_t step = std::min(frames, period);
            pump();
            output.advance(step);
            QCoreApplication::processEvents();
            frames -= step;
        }
    }
    void pump()
    {
        if (auto* reader = device->reader())
            while (reader->step()) { }
        output.fill();
        QCoreApplication::processEvents();
    }
    // The fake drive's frames from disc frame first, count of them, as recorded samples.
    static std::vector<std::int16_t> expected(std::int64_t first, std::int64_t count)
    {
        std::vector<std::int16_t> samples;
        for (std::int64_t f = first; f < first + count; ++f) {
            samples.push_back(FakeDrive::leftAt(f));
            samples.push_back(static_cast<std::int16_t>(-FakeDrive::leftAt(f)));
        }
        return samples;
    }

    std::function<void(FakeDrive&)> prepare = [](FakeDrive&) {};
    int drivesOpened = 0;
    FakeDrive* drive = nullptr;
    audio::Mixer mixer;
    audio::CaptureOutput output;
    NoticeRecorder recorder;
    std::unique_ptr<mci::CdAudioDevice> device;
};

constexpr std::uint32_t kNotify = mci::MCI_NOTIFY;
constexpr std::uint32_t kFrom = mci::MCI_FROM;
constexpr std::uint32_t kTo = mci::MCI_TO;

} // namespace test
