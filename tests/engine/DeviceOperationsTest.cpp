// The engine's device operations against the recording fake device: the commands each one
// sends, in order with their flags and blocks, and the fields it leaves.
#include "RecordingMciDriver.h"
#include "ScopedProgramDirectory.h"
#include "TempDir.h"

#include "engine/DiscEngine.h"
#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>

using namespace mci;

namespace {

// Window handle given to the engine as its notify target. Every command that takes a window, and
// every message box's owner, must carry this value.
constexpr platform::WindowHandle W = 0x42;
// The status queries differ only in MCI_WAIT. The media-present and track-count queries wait for
// their answer; the mode, length and current-track queries do not.
constexpr std::uint32_t kItem = MCI_STATUS_ITEM;
constexpr std::uint32_t kItemWait = MCI_STATUS_ITEM | MCI_WAIT;

// The fields of the engine's state table, and a few more that the operations promise.
struct State {
    // The fields are compared as one value through the defaulted operator==, so a case fails if
    // any single field differs.
    bool deviceOpen = false;
    bool mediaPresent = false;
    bool discRemoved = false;
    int playState = Stopped;
    int currentTrack = 0;
    int orderPos = 0;
    std::uint32_t lastError = 0;
    int trackCount = 0;
    std::string discTitle;

    bool operator==(const State&) const = default;
};

// Prints a State so that a failing EXPECT_EQ shows both tables field by field.
std::ostream& operator<<(std::ostream& out, const State& s)
{
    return out << "{open " << s.deviceOpen << ", media " << s.mediaPresent << ", removed "
               << s.discRemoved << ", state " << s.playState << ", track " << s.currentTrack
               << ", orderPos " << s.orderPos << ", error " << s.lastError << ", tracks "
               << s.trackCount << ", title '" << s.discTitle << "'}";
}

// Copies the engine's fields into a State. The disc title is slot 0 of the title table, read up to
// its first NUL.
State stateOf(const DiscEngine& e)
{
    return { e.deviceOpen, e.mediaPresent, e.discRemoved, e.playState, e.currentTrack, e.orderPos,
        e.lastError, e.trackCount, e.titles[0].data() };
}

// The seven commands of an open that finds a stopped disc, on device id 1.
std::vector<MciCall> openWithDisc(DeviceId id = 1)
{
    // The media-present query passes 0 rather than W as its window. Id 1 is what the fake gives
    // the first open; a second open in the same run gets 2.
    return { expect::open(W), expect::setTimeFormat(id, W),
        expect::status(id, kItem, MCI_STATUS_MODE, W),
        expect::status(id, kItemWait, MCI_STATUS_MEDIA_PRESENT, 0),
        expect::status(id, kItemWait, MCI_STATUS_NUMBER_OF_TRACKS, W),
        expect::status(id, kItem, MCI_STATUS_LENGTH, W),
        expect::status(id, kItem, MCI_STATUS_CURRENT_TRACK, W) };
}

class DeviceOperationsTest : public testing::Test {
protected:
    DeviceOperationsTest()
    {
        // Each message box is recorded and answered with IDOK at once. An error path therefore
        // never waits for a user, and the test can check the box's text, caption, owner and style.
        platform::setMessageBoxScript([this](const platform::MessageBoxCall& call) {
            boxes.push_back(call);
            return platform::IDOK;
        });
        fresh();
    }
    // Clears the script so later tests never push into this fixture's destroyed vector.
    ~DeviceOperationsTest() override { platform::setMessageBoxScript({}); }

    // Replaces the fake device and the engine, so no case sees state, open instances or recorded
    // commands left by the case before it.
    void fresh()
    {
        device = std::make_unique<RecordingMciDriver>();
        engine = std::make_unique<DiscEngine>();
        engine->notifyWindow = W;
        boxes.clear();
    }

    TempDir dir;
    // Declared after dir because members are built in declaration order and this one needs dir's
    // path. It points the engine's program directory, and so its cdlist.idx, into the temporary
    // directory.
    ScopedProgramDirectory programDirectory { dir.path().string() };
    std::unique_ptr<RecordingMciDriver> device;
    std::unique_ptr<DiscEngine> engine;
    std::vector<platform::MessageBoxCall> boxes;
};

struct Box {
    std::string text;
    std::string caption;
};

struct Case {
    const char* name;
    std::function<void(RecordingMciDriver&, DiscEngine&)> setup; // its commands are not checked
    std::function<void(DiscEngine&)> action;
    std::vector<MciCall> calls;
    State state;
    // Set only for cases that must show exactly one message box.
    std::optional<Box> box = std::nullopt;
};

TEST_F(DeviceOperationsTest, EachOperationSendsItsCommandsAndLeavesItsState)
{
    auto none = [](RecordingMciDriver&, DiscEngine&) {};
    auto opened = [](RecordingMciDriver&, DiscEngine& e) { e.openDevice(); };
    // Opens the device and starts the given track. On the fake two-track disc, playing(2) leaves
    // the last track playing.
    auto playing = [](std::uint8_t track) {
        return [track](RecordingMciDriver&, DiscEngine& e) {
            e.openDevice();
            e.playTrack(track);
        };
    };
    // Opens, plays the track and stops without rewind, which leaves that track Paused (see the
    // "stop without rewind pauses" case).
    auto paused = [](std::uint8_t track) {
        return [track](RecordingMciDriver&, DiscEngine& e) {
            e.openDevice();
            e.playTrack(track);
            e.stopPlay(false);
        };
    };
    // The title the engine gives a disc with no record in the index. An empty title instead means
    // the table was cleared or never filled.
    const std::string unknown = "Unknown";

    // Each State lists, in order: open, media present, removed, play state, current track, order
    // position, last error, track count and title. Unless a setup changes it, the fake reports a
    // stopped disc of two tracks with track 1 current. A fresh play of a track sends MCI_FROM, and
    // adds MCI_TO unless the track is the last. A resumed play drops MCI_FROM, so a resumed last
    // track sends MCI_NOTIFY alone and plays to the end of the disc.
    std::vector<Case> cases = {
        { "open with a stopped disc", none, [](DiscEngine& e) { e.openDevice(); }, openWithDisc(),
            { true, true, false, Stopped, 1, 1, 0, 2, unknown } },
        { "open with no disc", [](RecordingMciDriver& d, DiscEngine&) { d.discPresent = false; },
            [](DiscEngine& e) { e.openDevice(); },
            { expect::open(W), expect::setTimeFormat(1, W),
                expect::status(1, kItem, MCI_STATUS_MODE, W),
                expect::status(1, kItemWait, MCI_STATUS_MEDIA_PRESENT, 0) },
            { false, false, false, NoDisc, 0, 0, 0, 0, "" } },
        { "open refused by the device",
            [](RecordingMciDriver& d, DiscEngine&) { d.openError = 266; },
            [](DiscEngine& e) { e.openDevice(); },
            { expect::open(W), expect::setTimeFormat(0, W),
                expect::status(0, kItem, MCI_STATUS_MODE, W) },
            { false, false, false, NoDisc, 0, 0, 266, 0, "" } },
        // The read pauses the other program's play and resumes it from the same place.
        { "open while the drive already plays",
            [](RecordingMciDriver& d, DiscEngine&) { d.mode = MCI_MODE_PLAY; },
            [](DiscEngine& e) { e.openDevice(); },
            { expect::open(W), expect::setTimeFormat(1, W),
                expect::status(1, kItem, MCI_STATUS_MODE, W),
                expect::status(1, kItemWait, MCI_STATUS_MEDIA_PRESENT, 0), expect::stop(1, W),
                expect::status(1, kItemWait, MCI_STATUS_NUMBER_OF_TRACKS, W),
                expect::status(1, kItem, MCI_STATUS_LENGTH, W),
                expect::status(1, kItem, MCI_STATUS_CURRENT_TRACK, W),
                expect::play(1, MCI_NOTIFY | MCI_TO, 1, W) },
            { true, true, false, Playing, 1, 1, 0, 2, unknown } },
        { "open after an open that found no disc closes the earlier instance",
            [](RecordingMciDriver& d, DiscEngine& e) {
                // An open that finds no disc leaves instance 1 open while deviceOpen stays false.
                // The action's openDevice must therefore close instance 1 before it opens instance
                // 2.
                d.discPresent = false;
                e.openDevice();
                d.discPresent = true;
                e.closeDevice();
            },
            [](DiscEngine& e) { e.openDevice(); },
            [] {
                auto calls = openWithDisc(2);
                calls.insert(calls.begin(), expect::close(1, W));
                return calls;
            }(),
            { true, true, false, Stopped, 1, 1, 0, 2, unknown } },
        { "close while not open", none, [](DiscEngine& e) { e.closeDevice(); }, {},
            { false, false, false, Stopped, 0, 0, 0, 0, "" } },
        { "close while open",
            [](RecordingMciDriver& d, DiscEngine& e) {
                // The current track, 2, is read on open and survives the close, while the track
                // count and title are cleared.
                d.currentTrack = 2;
                e.openDevice();
            },
            [](DiscEngine& e) { e.closeDevice(); }, { expect::close(1, W) },
            { false, false, false, Stopped, 2, 1, 0, 0, "" } },
        { "read the disc while playing",
            [](RecordingMciDriver& d, DiscEngine& e) {
                // After the stop and the re-read, play resumes with MCI_NOTIFY alone, because the
                // current track 2 is the last one. The order position follows it to 2.
                e.openDevice();
                e.playTrack(1);
                d.currentTrack = 2; // the play went on into track 2
            },
            [](DiscEngine& e) { e.readDisc(); },
            { expect::stop(1, W), expect::status(1, kItemWait, MCI_STATUS_NUMBER_OF_TRACKS, W),
                expect::status(1, kItem, MCI_STATUS_LENGTH, W),
                expect::status(1, kItem, MCI_STATUS_CURRENT_TRACK, W),
                expect::play(1, MCI_NOTIFY, 2, W) },
            { true, true, false, Playing, 2, 2, 0, 2, unknown } },
        { "stop with rewind", playing(2), [](DiscEngine& e) { e.stopPlay(true); },
            { expect::stop(1, W), expect::seekToStart(1, W) },
            { true, true, false, Stopped, 1, 1, 0, 2, unknown } },
        { "stop without rewind pauses", playing(2), [](DiscEngine& e) { e.stopPlay(false); },
            { expect::stop(1, W) }, { true, true, false, Paused, 2, 1, 0, 2, unknown } },
        { "play the first track from stopped", opened, [](DiscEngine& e) { e.playTrack(1); },
            { expect::play(1, MCI_NOTIFY | MCI_FROM | MCI_TO, 1, W) },
            { true, true, false, Playing, 1, 1, 0, 2, unknown } },
        { "play the last track: no end point", opened, [](DiscEngine& e) { e.playTrack(2); },
            { expect::play(1, MCI_NOTIFY | MCI_FROM, 2, W) },
            { true, true, false, Playing, 2, 1, 0, 2, unknown } },
        { "resume a paused track from where it stopped", paused(1),
            [](DiscEngine& e) { e.playTrack(1); }, { expect::play(1, MCI_NOTIFY | MCI_TO, 1, W) },
            { true, true, false, Playing, 1, 1, 0, 2, unknown } },
        { "resume the paused last track to the end of the disc", paused(2),
            [](DiscEngine& e) { e.playTrack(2); }, { expect::play(1, MCI_NOTIFY, 2, W) },
            { true, true, false, Playing, 2, 1, 0, 2, unknown } },
        { "play error 262 has its own text",
            [](RecordingMciDriver& d, DiscEngine& e) {
                // For error 262 the engine shows its own message instead of the device's text. The
                // caption is the code passed through zeroPadText, and the play state falls back to
                // Stopped with the current track left at 1.
                e.openDevice();
                d.playError = 262;
                d.errorTexts[262] = "driver text";
            },
            [](DiscEngine& e) { e.playTrack(2); }, { expect::play(1, MCI_NOTIFY | MCI_FROM, 2, W) },
            { true, true, false, Stopped, 1, 1, 262, 2, unknown },
            Box { "This is not an audio track. It can not be played.", "262" } },
        { "another play error shows the device's text",
            [](RecordingMciDriver& d, DiscEngine& e) {
                // Pausing on track 2 first shows that a failed play of track 1 leaves the current
                // track at 2. The caption for code 5 is padded to "05".
                e.openDevice();
                e.playTrack(2);
                e.stopPlay(false);
                d.playError = 5;
                d.errorTexts[5] = "The drive is busy.";
            },
            [](DiscEngine& e) { e.playTrack(1); }, { expect::play(1, MCI_NOTIFY | MCI_TO, 1, W) },
            { true, true, false, Stopped, 2, 1, 5, 2, unknown },
            Box { "The drive is busy.", "05" } },
        { "media query notices the disc taken out",
            [](RecordingMciDriver& d, DiscEngine& e) {
                // The disc leaves while the device is open. checkMedia then clears mediaPresent
                // and sets discRemoved, but keeps the device open and the track data in place.
                e.openDevice();
                d.discPresent = false;
            },
            [](DiscEngine& e) { e.checkMedia(); },
            { expect::status(1, kItemWait, MCI_STATUS_MEDIA_PRESENT, 0) },
            { true, false, true, Stopped, 1, 1, 0, 2, unknown } },
        { "media query notices the disc back",
            [](RecordingMciDriver& d, DiscEngine& e) {
                // The first checkMedia marks the disc removed. The action's query finds it back
                // and clears discRemoved again.
                e.openDevice();
                d.discPresent = false;
                e.checkMedia();
                d.discPresent = true;
            },
            [](DiscEngine& e) { e.checkMedia(); },
            { expect::status(1, kItemWait, MCI_STATUS_MEDIA_PRESENT, 0) },
            { true, true, false, Stopped, 1, 1, 0, 2, unknown } },
        { "media query without a disc before sets nothing removed",
            [](RecordingMciDriver& d, DiscEngine& e) {
                // With no disc at open, the device never counts as open, so a query that still
                // finds no disc has nothing to mark as removed.
                d.discPresent = false;
                e.openDevice();
            },
            [](DiscEngine& e) { e.checkMedia(); },
            { expect::status(1, kItemWait, MCI_STATUS_MEDIA_PRESENT, 0) },
            { false, false, false, NoDisc, 0, 0, 0, 0, "" } },
    };

    // Each case starts from a fresh fixture. The commands and boxes its setup produced are
    // cleared, so only those of the action are compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        c.setup(*device, *engine);
        device->calls.clear();
        boxes.clear();

        c.action(*engine);

        EXPECT_EQ(device->calls, c.calls);
        EXPECT_EQ(stateOf(*engine), c.state);
        // ASSERT rather than EXPECT, so boxes[0] is read only when exactly one box was shown.
        ASSERT_EQ(boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(boxes[0].owner, W);
            EXPECT_EQ(boxes[0].text, c.box->text);
            EXPECT_EQ(boxes[0].caption, c.box->caption);
            EXPECT_EQ(boxes[0].style, platform::MB_OK);
        }
    }
}

TEST_F(DeviceOperationsTest, ReadingTheDiscSetsItsIdentityAndSequentialOrder)
{
    device->trackCount = 5;
    device->currentTrack = 3;
    engine->playMode = Shuffled;
    engine->openDevice();

    // The id comes out as 4473, the disc length in whole seconds that the fake device reports.
    EXPECT_EQ(engine->discId, 74 * 60 + 33); // frames dropped
    EXPECT_EQ(engine->orderCount, 5);
    // Reading the disc rebuilds the order as 1..n even in Shuffled mode, and sets the order
    // position to the current track, here 3.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(engine->playOrder[k], k);
    EXPECT_EQ(engine->orderPos, 3);
    EXPECT_EQ(engine->playMode, Shuffled);
    // Tracks that have no record get "Track k" as their title.
    EXPECT_STREQ(engine->titles[5].data(), "Track 5");
}

TEST_F(DeviceOperationsTest, OpenReadsTheTitlesTheIndexHolds)
{
    // One record in the index format: disc 4473, titled "Abc", with two tracks. 4473 is the id the
    // fake disc gets (see the previous test), so openDevice finds this record.
    const char record[] = "4473\0Abc\0"
                          "2\0One\0Two\0\x01";
    // sizeof record - 1 leaves out the NUL the string literal adds after the final 0x01.
    std::ofstream(dir.path() / "cdlist.idx", std::ios::binary).write(record, sizeof record - 1);
    engine->openDevice();
    EXPECT_STREQ(engine->titles[0].data(), "Abc");
    EXPECT_STREQ(engine->titles[2].data(), "Two");
}

TEST_F(DeviceOperationsTest, PollingWithoutADiscNeverPilesUpInstances)
{
    // Each no-disc open leaves one instance behind, and the next open must close it first, so the
    // count never passes one.
    device->discPresent = false;
    for (int tick = 0; tick < 5; ++tick) {
        engine->closeDevice();
        engine->openDevice();
        EXPECT_EQ(device->openIds.size(), 1u);
    }
    device->discPresent = true;
    engine->closeDevice();
    engine->openDevice();
    EXPECT_TRUE(engine->deviceOpen);
    // Once the disc is back, the only open instance is the engine's current id.
    EXPECT_EQ(device->openIds, std::set<DeviceId> { engine->deviceId });

    engine->closeDevice();
    // Closing releases that instance, and none of these steps shows an error box.
    EXPECT_TRUE(device->openIds.empty());
    EXPECT_TRUE(boxes.empty());
}

} // namespace
