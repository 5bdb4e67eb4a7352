// What the output hears: every frame of a track, nothing repeated or skipped across a pause,
// no gap between tracks played in order, and silence in time where a disc is unreadable.
#include "DeviceFixture.h"

#include <QThread>
#include <algorithm>

using namespace mci;

namespace test {
namespace {

    // The inherited constructor lets a derived fixture pass how many frames the output queues
    // ahead of the ear; without an argument the fixture's default of 1024 applies.
    class CdAudioPlaybackTest : public DeviceFixture {
    protected:
        using DeviceFixture::DeviceFixture;

        // Plays track 1 and, from its completion notice, track 2, as the player advances.
        DeviceId playTrack1ThenTrack2FromItsNotice()
        {
            DeviceId id = open();
            // The recorder appends each notice before it calls then, so the size is 1 only on the
            // first notice; this way only track 1's successful completion starts track 2, and
            // track 2's own notice does not start it again.
            recorder.then = [this, id](std::uintptr_t code) {
                if (code == MCI_NOTIFY_SUCCESSFUL && recorder.notices.size() == 1)
                    play(id, kNotify | kFrom | kTo, 2, 3);
            };
            play(id, kNotify | kFrom | kTo, 1, 2);
            return id;
        }

        // The recording without the silence before the first sound and after the last.
        std::vector<std::int16_t> heardSound() const
        {
            const auto& r = output.recorded();
            std::size_t first = 0, end = r.size();
            // Samples come in left and right pairs, with the right sample being the negated left
            // as in expected(), so stepping by 2 trims whole frames; silence between the first and
            // last sound is kept.
            while (first < end && r[first] == 0)
                first += 2;
            while (end > first && r[end - 1] == 0)
                end -= 2;
            return { r.begin() + static_cast<std::ptrdiff_t>(first),
                r.begin() + static_cast<std::ptrdiff_t>(end) };
        }
    };

    TEST_F(CdAudioPlaybackTest, HearsEveryFrameOfTheTrackBitForBit)
    {
        DeviceId id = open();
        play(id, kNotify | kFrom | kTo, 2, 3);
        // Hearing 3000 frames past the track's length in periods of 500 lets the tail play out and
        // adds silence after it.
        hear(FakeDrive::trackFrames(2) + 3000, 500);
        // Two samples per heard frame: the recording holds every frame the output advanced,
        // silence included, so a dropped or doubled frame changes the size.
        EXPECT_EQ(output.recorded().size(), 2 * (FakeDrive::trackFrames(2) + 3000));
        EXPECT_EQ(heardSound(), expected(FakeDrive::trackStartFrame(2), FakeDrive::trackFrames(2)));
    }

    TEST_F(CdAudioPlaybackTest, PauseAndResumeNeitherRepeatNorSkip)
    {
        DeviceId id = open();
        play(id, kFrom | kTo, 2, 3);
        // Each pass pauses at a different point: it hears some frames, stops with MCI_WAIT, lets
        // 2000 frames of silence pass, then plays with kTo only, so playback resumes from the
        // current position up to track 3.
        for (std::size_t heard : { 1234, 4000, 777 }) {
            hear(heard, 300);
            command(id, MCI_STOP, MCI_WAIT);
            hear(2000);
            play(id, kTo, 0, 3);
        }
        hear(FakeDrive::trackFrames(2));
        auto sound = heardSound();
        // Removing the zero samples drops the silence the pauses inserted, so only the order of
        // the track's samples is compared.
        std::erase(sound, 0);
        EXPECT_EQ(sound, expected(FakeDrive::trackStartFrame(2), FakeDrive::trackFrames(2)))
            << "a pause may insert silence, never repeat or drop a frame";
    }

    TEST_F(CdAudioPlaybackTest, TheNextTrackStartedFromTheNoticeJoinsWithoutAGap)
    {
        playTrack1ThenTrack2FromItsNotice();
        hear(FakeDrive::trackFrames(1) + FakeDrive::trackFrames(2) + 4000);
        EXPECT_EQ(heardSound(), expected(0, FakeDrive::trackFrames(1) + FakeDrive::trackFrames(2)));
        // One notice per play: track 1's, which started track 2, then track 2's.
        EXPECT_EQ(recorder.notices.size(), 2u);
    }

    TEST_F(CdAudioPlaybackTest, AJoinedPlayReportsItsTrackWhileTheOldTailIsStillQueued)
    {
        DeviceId id = playTrack1ThenTrack2FromItsNotice();
        // In 100-frame steps, hearing stops at the first notice, when the callback has already
        // started track 2 and track 1's tail still sits in the output.
        while (recorder.notices.empty())
            hear(100, 100);
        ASSERT_GT(output.queuedFrames(), 0u) << "the end of track 1 is still to be heard";
        EXPECT_EQ(status(id, MCI_STATUS_CURRENT_TRACK), 2u);
        EXPECT_EQ(status(id, MCI_STATUS_POSITION), packPosition(2, 0, 0, 0));
    }

    TEST_F(CdAudioPlaybackTest, AStopAfterARangeEndedLetsItsTailPlayOut)
    {
        DeviceId id = open();
        play(id, kNotify | kFrom, 4);
        // Hear up to where the output holds the end but has not played it yet.
        while (recorder.notices.empty())
            hear(100, 100);
        command(id, MCI_STOP, MCI_WAIT);
        hear(4000);
        EXPECT_EQ(heardSound(), expected(FakeDrive::trackStartFrame(4), FakeDrive::trackFrames(4)));
    }

    TEST_F(CdAudioPlaybackTest, AScratchedRangePlaysAsSilenceOnTime)
    {
        prepare = [](FakeDrive& drive) { drive.failSectors(25, 31); };
        DeviceId id = open();
        play(id, kNotify | kFrom | kTo, 2, 3);
        hear(FakeDrive::trackFrames(2) + 3000);
        auto wanted = expected(FakeDrive::trackStartFrame(2), FakeDrive::trackFrames(2));
        // Offsets count from sector 20, with 588 frames per sector and two samples per frame; for
        // example, sector 25 starts at sample 2 * 5 * 588 = 5880, and sectors 25 through 30 become
        // silence.
        std::fill(wanted.begin() + 2 * (25 - 20) * 588, wanted.begin() + 2 * (31 - 20) * 588, 0);
        const auto& r = output.recorded();
        ASSERT_GE(r.size(), wanted.size());
        // The recording is compared from its first sample without trimming, so frames shifted by
        // time lost on the failed sectors would not match.
        EXPECT_TRUE(std::equal(wanted.begin(), wanted.end(), r.begin()))
            << "frames stay where they belong";
        // The unreadable sectors do not fail the play: exactly one notice follows, and it reports
        // success.
        EXPECT_EQ(recorder.notices, (std::vector<Notice> { { MCI_NOTIFY_SUCCESSFUL, id } }));
    }

    TEST_F(CdAudioPlaybackTest, PositionIsWhatWasHeardNotWhatWasRead)
    {
        DeviceId id = open();
        play(id, kFrom, 1);
        // 588 * 7 + 10 frames are seven whole CD frames and ten samples more, so the heard
        // position is track 1, 0:00, frame 7, whatever the reader has read ahead.
        hear(588 * 7 + 10);
        EXPECT_EQ(status(id, MCI_STATUS_POSITION), packPosition(1, 0, 0, 7));
    }

    // An output that holds a third of a second, as a sound server holds a long queue, heard in
    // real time: the end of a range is handed over well before it is heard.
    class LongQueuePlaybackTest : public CdAudioPlaybackTest {
    protected:
        // 14,700 frames are a third of a second at 44,100 frames per second.
        static constexpr std::size_t kQueueFrames = 14'700;
        LongQueuePlaybackTest()
            : CdAudioPlaybackTest(kQueueFrames)
        {
        }
        void hearInTime(std::size_t frames)
        {
            // Steps of 441 frames are 10 ms of sound, each followed by a 10 ms sleep, so wall time
            // keeps pace with the sound; processEvents then delivers notices posted from other
            // threads.
            for (std::size_t step = 441; frames > 0; frames -= std::min(frames, step)) {
                hear(std::min(frames, step), step);
                QThread::msleep(10);
                QCoreApplication::processEvents();
            }
        }
    };

    TEST_F(LongQueuePlaybackTest, TheNoticeComesWhenTheTailIsAllButHeard)
    {
        DeviceId id = open();
        std::uint64_t queuedAtNotice = 0;
        recorder.then = [&](std::uintptr_t) { queuedAtNotice = output.queuedFrames(); };
        play(id, kNotify | kFrom | kTo, 2, 3);
        // The loop runs until the stream owes nothing, meaning every frame of the range has been
        // handed to the output.
        while (mixer.cdStream().owesFrames())
            hearInTime(441);
        // 2205 more frames are 50 ms, far less than the 14,700 still queued, so the range is not
        // yet all heard.
        hearInTime(2205);
        EXPECT_TRUE(recorder.notices.empty()) << "the last frame was handed over, not yet heard";
        EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_PLAY);
        EXPECT_LT(status(id, MCI_STATUS_POSITION), packPosition(2, 0, 0, 30));
        // A whole queue's length of hearing plays out the tail.
        hearInTime(kQueueFrames);
        ASSERT_EQ(recorder.notices, (std::vector<Notice> { { MCI_NOTIFY_SUCCESSFUL, id } }));
        EXPECT_GT(queuedAtNotice, 0u) << "early enough for a next play to join";
        // 44,100 / 5 = 8,820 frames.
        EXPECT_LE(queuedAtNotice, 44'100u / 5) << "no earlier than a fifth of a second before";
        EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
    }

    TEST_F(LongQueuePlaybackTest, TheNextTrackStillJoinsWithoutAGap)
    {
        playTrack1ThenTrack2FromItsNotice();
        hearInTime(FakeDrive::trackFrames(1) + FakeDrive::trackFrames(2) + kQueueFrames);
        EXPECT_EQ(heardSound(), expected(0, FakeDrive::trackFrames(1) + FakeDrive::trackFrames(2)));
        EXPECT_EQ(recorder.notices.size(), 2u);
    }

} // namespace
} // namespace test
