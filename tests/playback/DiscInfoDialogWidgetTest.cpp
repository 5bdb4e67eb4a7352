// The Disc Info dialog from the system menu: its texts and lists, the polling timer stopped
// while it is open.
#include "PlayerFixture.h"

#include "platform/mci/Mci.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "playback/DiscInfoDialog.h"

using namespace platform;

namespace {

using D = DiscInfoDialog;

// Adds nothing to PlayerFixture.
class DiscInfoDialogTest : public PlayerFixture {
protected:
};

TEST_F(DiscInfoDialogTest, ShowsTheDiscWithThePollingTimerStopped)
{
    // Nine tracks of 47:05 in all; the third part of each packed length is not among the minutes
    // and seconds shown, so track 1 reads "03:09".
    device.trackCount = 9;
    device.discLength = mci::packLength(47, 5, 3);
    for (unsigned t = 1; t <= 9; ++t)
        device.trackLengths[t] = mci::packLength(3, 9, t);
    start();
    // Entry 4 of the program 3, 7, 7, 1 is track 1, which is playing, so the playlist selection
    // reads "04 -- 01" out of 4 rows.
    program({ 3, 7, 7, 1 });
    engine->playTrack(1);
    engine->orderPos = 4;
    std::map<int, std::string> texts;
    std::string trackRow, playlistRow;
    int playlistRows = 0;
    bool timerRan = true;
    // Runs in place of the modal loop: it reads the controls while the dialog is open and records
    // whether the poll timer was running then.
    setDialogScript([&](Dialog& dialog) {
        for (int id :
            { D::kTitleText, D::kTracksText, D::kLengthText, D::kStatusText, D::kModeText })
            texts[id] = dialog.itemText(id).toStdString();
        ComboBox* tracks = dialog.comboBox(D::kTrackBox);
        ComboBox* playlist = dialog.comboBox(D::kPlaylistBox);
        trackRow = tracks->text(tracks->curSel()).toStdString();
        playlistRow = playlist->text(playlist->curSel()).toStdString();
        playlistRows = playlist->ItemList::count();
        timerRan = clock.isRunning(window.get(), kPollTimer);
        return IDOK;
    });
    window->onSysCommand(kDiscInfoCommand);
    EXPECT_EQ(texts,
        (std::map<int, std::string> { { D::kTitleText, "Unknown" }, { D::kTracksText, "09" },
            { D::kLengthText, "47:05" }, { D::kStatusText, "Playing" },
            { D::kModeText, "Programmed" } }));
    EXPECT_EQ(trackRow, "01 - 03:09 - Track 1");
    EXPECT_EQ(playlistRow, "04 -- 01");
    EXPECT_EQ(playlistRows, 4);
    EXPECT_FALSE(timerRan);
    // The poll timer must be running again once the dialog has closed.
    EXPECT_TRUE(clock.isRunning(window.get(), kPollTimer));
}

}
