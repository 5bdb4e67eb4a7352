// What the Disc Info dialog shows, and the length requests it sends.
#include "playback/DiscInfo.h"
#include "RecordingMciDriver.h"
#include "engine/DiscEngine.h"

#include <gtest/gtest.h>

using namespace mci;

namespace {

// A handle that length requests must carry as their owner.
constexpr platform::WindowHandle kDialog = 77;

class DiscInfoTest : public testing::Test {
protected:
    // Fills the recording device and the engine with a disc of the given size, in plain order, and
    // clears the call log so only DiscInfo's requests are seen.
    void disc(int tracks)
    {
        device.trackCount = static_cast<std::uint32_t>(tracks);
        // Shown as "47:05"; the third part is not displayed.
        device.discLength = packLength(47, 5, 12);
        OpenParms open;
        mciSendCommand(0, MCI_OPEN, MCI_WAIT, &open);
        engine.deviceId = open.deviceId;
        engine.trackCount = static_cast<std::uint8_t>(tracks);
        engine.orderCount = static_cast<std::uint8_t>(tracks);
        setTitle(engine.titles[0], "Unknown");
        for (int t = 1; t <= tracks; ++t) {
            setTitle(engine.titles[t], "Track " + std::to_string(t));
            engine.playOrder[t] = static_cast<std::uint8_t>(t);
            // Track t lasts 3 minutes t seconds, so track 4 reads "03:04".
            device.trackLengths[t] = packLength(3, static_cast<unsigned>(t), 50);
        }
        device.calls.clear();
    }
    RecordingMciDriver device;
    DiscEngine engine;
};

TEST_F(DiscInfoTest, TextsOfATwelveAndANineTrackDisc)
{
    struct Case {
        int tracks;
        const char* count;
    };
    // The track count is shown with two digits: 9 gives "09".
    for (auto [tracks, count] : { Case { 12, "12" }, Case { 9, "09" } }) {
        SCOPED_TRACE(tracks);
        disc(tracks);
        const DiscInfo info = DiscInfo::read(engine, kDialog);
        EXPECT_EQ(info.title, "Unknown");
        EXPECT_EQ(info.tracks, count);
        EXPECT_EQ(info.totalLength, "47:05");
        EXPECT_EQ(info.status, "Stopped");
        EXPECT_EQ(info.mode, "Normal");
        ASSERT_EQ(info.trackRows.size(), std::size_t(tracks));
        // Rows start at zero, so row 3 is track 4.
        EXPECT_EQ(info.trackRows[3], "04 - 03:04 - Track 4");
        ASSERT_EQ(info.playlistRows.size(), std::size_t(tracks));
        // In plain order, entry 9 plays track 9.
        EXPECT_EQ(info.playlistRows[8], "09 -- 09");
    }
}

TEST_F(DiscInfoTest, AsksForTheDiscAndEachTrackLengthWithoutWaiting)
{
    disc(2);
    DiscInfo::read(engine, kDialog);
    // One length request for the whole disc (track 0, no MCI_TRACK), then one per track with
    // MCI_TRACK; none sets MCI_WAIT, and each carries the dialog's handle.
    auto length = [](std::uint32_t flags, std::uint32_t track) {
        MciCall call { 1, MCI_STATUS, flags, MciBlock::Status, kDialog };
        call.item = MCI_STATUS_LENGTH;
        call.track = track;
        return call;
    };
    EXPECT_EQ(device.calls,
        (std::vector<MciCall> { length(MCI_STATUS_ITEM, 0), length(MCI_STATUS_ITEM | MCI_TRACK, 1),
            length(MCI_STATUS_ITEM | MCI_TRACK, 2) }));
}

TEST_F(DiscInfoTest, ShowsThePlayingEntryAndItsTrackOrTheFirstRows)
{
    disc(12);
    // In this order, entry 4 is track 1.
    const int shuffled[] { 3, 11, 6, 1, 12, 2, 4, 5, 7, 8, 9, 10 };
    for (int k = 1; k <= 12; ++k)
        engine.playOrder[k] = static_cast<std::uint8_t>(shuffled[k - 1]);
    engine.playMode = Shuffled;
    // While playing, the playlist selection is the entry at orderPos and the track selection is
    // the playing track's row (track 1 is row 0).
    engine.orderPos = 4;
    engine.currentTrack = 1;
    engine.playState = Playing;
    DiscInfo info = DiscInfo::read(engine, kDialog);
    EXPECT_EQ(info.mode, "Shuffled");
    EXPECT_EQ(info.status, "Playing");
    EXPECT_EQ(info.playlistRows[info.playlistSelection], "04 -- 01");
    EXPECT_EQ(info.trackSelection, 0);

    // When stopped or paused, both selections fall back to the first row whatever the position and
    // track.
    engine.currentTrack = 6;
    engine.orderPos = 3;
    for (PlayState state : { Stopped, Paused }) {
        engine.playState = state;
        info = DiscInfo::read(engine, kDialog);
        EXPECT_EQ(info.playlistSelection, 0);
        EXPECT_EQ(info.trackSelection, 0);
    }
}

TEST_F(DiscInfoTest, AProgramOfTwentyEntriesOnANineTrackDisc)
{
    disc(9);
    engine.playMode = Programmed;
    engine.orderCount = 20;
    // k % 9 + 1 cycles through tracks 2 to 9 and 1, so the 20 playlist rows follow orderCount
    // while the track rows still number 9.
    for (int k = 1; k <= 20; ++k)
        engine.playOrder[k] = static_cast<std::uint8_t>(k % 9 + 1);
    const DiscInfo info = DiscInfo::read(engine, kDialog);
    EXPECT_EQ(info.mode, "Programmed");
    EXPECT_EQ(info.playlistRows.size(), 20u);
    EXPECT_EQ(info.trackRows.size(), 9u);
}

}
