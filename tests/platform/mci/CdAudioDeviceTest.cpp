// The device's command table, its notices, its door and its opens, against the fake drive.
#include "DeviceFixture.h"

#include <dirent.h>

using namespace mci;

namespace test {
namespace {

    // Everything the tests call that is not declared here, such as open, send, play, hear,
    // recorder, drive and device, comes from DeviceFixture.
    class CdAudioDeviceTest : public DeviceFixture { };

    // One row per command the program sends, with the result it relies on.
    struct Row {
        const char* what;
        std::uint32_t command;
        std::uint32_t flags;
        std::uint32_t item; // status item, or the target of a seek
        std::uint32_t track;
        ErrorCode error;
        std::uint32_t value; // status result
    };

    TEST_F(CdAudioDeviceTest, AnswersEveryRowOfTheCommandTable)
    {
        // The rows run in order on one open device, so each seek sets the position that the rows
        // after it read; track 5 is out of range because the disc has 4 tracks, and 2:0:0:30 is
        // refused while 2:0:0:12 is taken, since track 2 is packLength(0, 0, 30) long.
        const Row rows[] = {
            { "mode, stopped", MCI_STATUS, 0x100, MCI_STATUS_MODE, 0, 0, MCI_MODE_STOP },
            { "number of tracks", MCI_STATUS, 0x102, MCI_STATUS_NUMBER_OF_TRACKS, 0, 0, 4 },
            { "disc length", MCI_STATUS, 0x100, MCI_STATUS_LENGTH, 0, 0, packLength(0, 1, 10) },
            { "current track", MCI_STATUS, 0x100, MCI_STATUS_CURRENT_TRACK, 0, 0, 1 },
            { "track length", MCI_STATUS, 0x110, MCI_STATUS_LENGTH, 2, 0, packLength(0, 0, 30) },
            { "position", MCI_STATUS, 0x100, MCI_STATUS_POSITION, 0, 0, packPosition(1, 0, 0, 0) },
            { "media present", MCI_STATUS, 0x102, MCI_STATUS_MEDIA_PRESENT, 0, 0, 1 },
            { "track 5 length", MCI_STATUS, 0x110, MCI_STATUS_LENGTH, 5, MCIERR_TRACK_OUT_OF_RANGE,
                0 },
            { "unknown item", MCI_STATUS, 0x100, 99, 0, MCIERR_BAD_STATUS_ITEM, 0 },
            { "seek to 2:0:0:12", MCI_SEEK, 0xA, packPosition(2, 0, 0, 12), 0, 0, 0 },
            { "position after seek", MCI_STATUS, 0x100, MCI_STATUS_POSITION, 0, 0,
                packPosition(2, 0, 0, 12) },
            { "current track after seek", MCI_STATUS, 0x100, MCI_STATUS_CURRENT_TRACK, 0, 0, 2 },
            { "seek past the track", MCI_SEEK, 0xA, packPosition(2, 0, 0, 30), 0,
                MCIERR_POSITION_OUT_OF_RANGE, 0 },
            { "seek to start", MCI_SEEK, 0x102, 0, 0, 0, 0 },
            { "position at start", MCI_STATUS, 0x100, MCI_STATUS_POSITION, 0, 0,
                packPosition(1, 0, 0, 0) },
            { "stop", MCI_STOP, 0x2, 0, 0, 0, 0 },
            { "unknown command", 0x0809, 0, 0, 0, MCIERR_UNSUPPORTED_COMMAND, 0 },
        };
        DeviceId id = open();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            // Fresh blocks for each row; statusBlock is checked after every row, and rows that
            // send no status block expect 0 from the fresh one.
            StatusParms statusBlock;
            SeekParms seekBlock;
            GenericParms generic;
            ParamBlock block = &generic;
            if (row.command == MCI_STATUS) {
                statusBlock.item = row.item;
                statusBlock.track = row.track;
                block = &statusBlock;
            } else if (row.command == MCI_SEEK) {
                seekBlock.to = row.item;
                block = &seekBlock;
            }
            EXPECT_EQ(send(id, row.command, row.flags, block), row.error);
            EXPECT_EQ(statusBlock.returnValue, row.value);
        }
        // No row asks for a notice, so none may have been posted.
        EXPECT_TRUE(recorder.notices.empty());
    }

    TEST_F(CdAudioDeviceTest, RefusesOtherTimeFormatsTypesAndIds)
    {
        DeviceId id = open();
        SetParms set;
        set.timeFormat = 0; // milliseconds
        EXPECT_EQ(send(id, MCI_SET, MCI_SET_TIME_FORMAT, &set), MCIERR_BAD_TIME_FORMAT);
        OpenParms other;
        // 514 is a device type other than CD audio.
        other.deviceType = 514;
        EXPECT_EQ(send(0, MCI_OPEN, 0x3102, &other), MCIERR_BAD_DEVICE_TYPE);
        // 0xFFFF was never handed out as an id.
        EXPECT_EQ(command(0xFFFF, MCI_STOP, MCI_WAIT), MCIERR_BAD_DEVICE_ID);
        // Every error the device returns in these tests must have a message.
        for (ErrorCode e : { MCIERR_BAD_TIME_FORMAT, MCIERR_BAD_DEVICE_TYPE, MCIERR_BAD_DEVICE_ID,
                 MCIERR_NOT_AUDIO_TRACK, MCIERR_NO_MEDIA, MCIERR_DOOR_OPEN,
                 MCIERR_TRACK_OUT_OF_RANGE })
            EXPECT_FALSE(device->errorString(e).empty()) << e;
    }

    // Every way a notified play can end, and the one code it gets.
    struct Ending {
        const char* what;
        std::function<void(CdAudioDeviceTest&, DeviceId)> act;
        std::uintptr_t code;
    };

    TEST_F(CdAudioDeviceTest, PostsExactlyOneNoticePerNotifiedPlay)
    {
        // Each ending is driven by act on a freshly opened device; the first ending simply hears
        // enough frames to reach the end of the play.
        const Ending endings[] = {
            { "played to the end", [](CdAudioDeviceTest& t, DeviceId) { t.hear(40'000); },
                MCI_NOTIFY_SUCCESSFUL },
            { "superseded", [](CdAudioDeviceTest& t, DeviceId id) { t.play(id, kFrom, 4); },
                MCI_NOTIFY_SUPERSEDED },
            { "stopped",
                [](CdAudioDeviceTest& t, DeviceId id) { t.command(id, MCI_STOP, MCI_WAIT); },
                MCI_NOTIFY_ABORTED },
            { "seek", [](CdAudioDeviceTest& t, DeviceId id) { t.command(id, MCI_SEEK, 0x102); },
                MCI_NOTIFY_ABORTED },
            { "door open", [](CdAudioDeviceTest& t, DeviceId id) { t.command(id, MCI_SET, 0x102); },
                MCI_NOTIFY_ABORTED },
            { "closed", [](CdAudioDeviceTest& t, DeviceId id) { t.command(id, MCI_CLOSE, 0); },
                MCI_NOTIFY_ABORTED },
        };
        for (const Ending& ending : endings) {
            SCOPED_TRACE(ending.what);
            recorder.notices.clear();
            DeviceId id = open();
            // Plays from track 1 to track 2 with a notice requested, then hears 2000 frames so the
            // play is still running when act runs.
            ASSERT_EQ(play(id, kNotify | kFrom | kTo, 1, 2), 0u);
            hear(2000);
            EXPECT_TRUE(recorder.notices.empty()) << "no notice before the play ends";
            ending.act(*this, id);
            // For the five endings that interrupt the play, the notice must not arrive during act
            // itself; it comes while the following hear runs.
            if (ending.code != MCI_NOTIFY_SUCCESSFUL) {
                EXPECT_TRUE(recorder.notices.empty()) << "never delivered from inside the call";
            }
            hear(40'000);
            // Exactly one notice with the ending's code and this id: in the superseding case the
            // second play asks for no notice, so only the first play's notice is posted.
            EXPECT_EQ(recorder.notices, (std::vector<Notice> { { ending.code, id } }));
            command(id, MCI_CLOSE, 0);
        }
    }

    TEST_F(CdAudioDeviceTest, PlaysTheLastTrackToTheEndOfTheDisc)
    {
        DeviceId id = open();
        play(id, kNotify | kFrom, 4);
        EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_PLAY);
        // Hears 2048 frames more than track 4 holds, so the play must end at the end of the disc.
        hear(FakeDrive::trackFrames(4) + 2048);
        EXPECT_EQ(recorder.notices, (std::vector<Notice> { { MCI_NOTIFY_SUCCESSFUL, id } }));
        EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
        EXPECT_EQ(status(id, MCI_STATUS_CURRENT_TRACK), 4u);
        // After playing to the end, the position rests in track 4 rather than going back to the
        // start.
        EXPECT_EQ(status(id, MCI_STATUS_POSITION), packPosition(4, 0, 0, 25));
    }

    TEST_F(CdAudioDeviceTest, PauseKeepsThePlaceAndPlayWithoutFromResumesThere)
    {
        DeviceId id = open();
        play(id, kNotify | kFrom | kTo, 2, 3);
        hear(5000);
        command(id, MCI_STOP, MCI_WAIT);
        std::uint32_t paused = status(id, MCI_STATUS_POSITION);
        EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
        EXPECT_EQ(byteOf(paused, 0), 2u);
        // The frame field counts sectors of 588 frames: 5000 heard frames give 5000 / 588 = 8
        // whole sectors into track 2.
        EXPECT_EQ(byteOf(paused, 3), 5000u / 588);
        hear(3000);
        // Hearing frames while stopped does not move the position.
        EXPECT_EQ(status(id, MCI_STATUS_POSITION), paused);
        play(id, kNotify | kTo, 0, 3);
        // The resumed play starts 8 sectors into track 2, so hearing a whole track's frames is
        // enough to reach its end; the stop earlier aborted the first play.
        hear(FakeDrive::trackFrames(2));
        EXPECT_EQ(recorder.notices,
            (std::vector<Notice> { { MCI_NOTIFY_ABORTED, id }, { MCI_NOTIFY_SUCCESSFUL, id } }));
    }

    TEST_F(CdAudioDeviceTest, RefusesADataTrackAndChangesNothing)
    {
        DeviceId id = open();
        SeekParms seek;
        seek.to = packPosition(2, 0, 0, 5);
        send(id, MCI_SEEK, 0xA, &seek);
        // Track 3 is a data track: the refused play must leave the mode and the sought position as
        // they were.
        EXPECT_EQ(play(id, kNotify | kFrom | kTo, 3, 4), MCIERR_NOT_AUDIO_TRACK);
        EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
        EXPECT_EQ(status(id, MCI_STATUS_POSITION), seek.to);
        EXPECT_EQ(play(id, kFrom, 7), MCIERR_TRACK_OUT_OF_RANGE);
        // Neither refused play started, so hearing frames posts no notice.
        hear(2000);
        EXPECT_TRUE(recorder.notices.empty());
    }

    TEST_F(CdAudioDeviceTest, DoorOpenTakesTheDiscAwayAndClosedBringsItBack)
    {
        DeviceId id = open();
        play(id, kFrom, 1);
        // 0x102 opens the door and 0x202 closes it; while the door is open, the disc reads as
        // gone.
        EXPECT_EQ(command(id, MCI_SET, 0x102), 0u);
        EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_OPEN);
        EXPECT_EQ(status(id, MCI_STATUS_MEDIA_PRESENT), 0u);
        EXPECT_EQ(play(id, kFrom, 1), MCIERR_DOOR_OPEN);
        EXPECT_EQ(command(id, MCI_SET, 0x202), 0u);
        EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
        EXPECT_EQ(status(id, MCI_STATUS_MEDIA_PRESENT), 1u);
        EXPECT_EQ(status(id, MCI_STATUS_NUMBER_OF_TRACKS), 4u);
        // The fake drive now has no disc in its tray, so closing the door again finds nothing.
        drive->setDiscInTray(false);
        command(id, MCI_SET, 0x102);
        command(id, MCI_SET, 0x202);
        EXPECT_EQ(status(id, MCI_STATUS_MEDIA_PRESENT), 0u);
        EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_NOT_READY)
            << "an empty drive is not ready, not stopped";
        EXPECT_EQ(play(id, kFrom, 1), MCIERR_NO_MEDIA);
    }

    TEST_F(CdAudioDeviceTest, AVanishedDriveAbortsThePlayAndReadsAsEmpty)
    {
        DeviceId id = open();
        play(id, kNotify | kFrom, 1);
        hear(1000);
        drive->vanish();
        device->reader()->probe(); // as the reader thread does once a second
        // The abort notice is delivered while these frames are heard.
        hear(20'000);
        EXPECT_EQ(recorder.notices, (std::vector<Notice> { { MCI_NOTIFY_ABORTED, id } }));
        EXPECT_EQ(status(id, MCI_STATUS_MEDIA_PRESENT), 0u);
        EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_NOT_READY);
    }

    // Counts every entry, including "." and "..", and gives 0 for a directory that cannot be
    // opened; only counts taken before and after are compared, so the extra entries cancel out.
    int entriesIn(const char* dir)
    {
        int n = 0;
        if (DIR* d = opendir(dir)) {
            while (readdir(d))
                ++n;
            closedir(d);
        }
        return n;
    }

    TEST_F(CdAudioDeviceTest, ShareableOpensShareOneDriveAndReopeningPilesNothingUp)
    {
        DeviceId first = open();
        DeviceId second = open();
        EXPECT_NE(first, second);
        command(first, MCI_CLOSE, 0);
        EXPECT_EQ(status(second, MCI_STATUS_NUMBER_OF_TRACKS), 4u);
        // A closed id is refused even though the drive stays open for the second id.
        EXPECT_EQ(command(first, MCI_STOP, MCI_WAIT), MCIERR_BAD_DEVICE_ID);

        OpenParms exclusive;
        exclusive.deviceType = MCI_DEVTYPE_CD_AUDIO;
        // The same open without the 0x100 bit that the other opens pass is refused while the drive
        // is shared.
        EXPECT_EQ(send(0, MCI_OPEN, 0x3002, &exclusive), MCIERR_NOT_SHAREABLE);

        // Threads and open descriptors of this process, read from /proc, before 300 more opens;
        // none may be added, and only one drive is ever opened or alive.
        int tasks = entriesIn("/proc/self/task");
        int files = entriesIn("/proc/self/fd");
        for (int i = 0; i < 300; ++i)
            open();
        EXPECT_EQ(drivesOpened, 1);
        EXPECT_EQ(FakeDrive::alive.load(), 1);
        EXPECT_EQ(entriesIn("/proc/self/task"), tasks);
        EXPECT_EQ(entriesIn("/proc/self/fd"), files);
    }

    // Builds the device directly with a real Mixer and a CaptureOutput, so its threads run; the
    // first open comes before the thread count is taken, so the threads it starts are part of the
    // baseline.
    TEST(CdAudioDeviceThreads, ReopeningAThreadedDeviceAddsNoThreads)
    {
        audio::Mixer mixer;
        audio::CaptureOutput output;
        mci::CdAudioDevice::Parts parts;
        parts.openDrive = [] { return std::make_unique<FakeDrive>(); };
        parts.mixer = &mixer;
        parts.output = &output;
        mci::CdAudioDevice device(std::move(parts));
        OpenParms block;
        block.deviceType = MCI_DEVTYPE_CD_AUDIO;
        device.sendCommand(0, MCI_OPEN, 0x3102, &block);
        int tasks = entriesIn("/proc/self/task");
        for (int i = 0; i < 100; ++i) {
            device.sendCommand(0, MCI_OPEN, 0x3102, &block);
            GenericParms close;
            // Every second round closes the id the last open wrote into block, so opens and closes
            // interleave while about half the handles stay open.
            if (i % 2)
                device.sendCommand(block.deviceId, MCI_CLOSE, 0, &close);
        }
        EXPECT_EQ(entriesIn("/proc/self/task"), tasks);
        EXPECT_EQ(FakeDrive::alive.load(), 1);
    }

} // namespace
} // namespace test
