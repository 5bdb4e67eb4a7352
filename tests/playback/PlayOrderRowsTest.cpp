// The row texts of the Program, Jump and Disc Info dialogs.
#include "playback/PlayOrderRows.h"
#include "engine/DiscEngine.h"
#include "platform/mci/Mci.h"

#include <gtest/gtest.h>

namespace {

// The fixture holds titles[0] as the disc title and titles 1 to 12 as track titles, with playOrder
// filled 1-based as 1..12, the same order as the disc.
class PlayOrderRows : public testing::Test {
protected:
    // A 12-track disc that the index does not hold: default titles.
    PlayOrderRows()
    {
        engine.trackCount = 12;
        engine.orderCount = 12;
        setTitle(engine.titles[0], "Unknown");
        for (int t = 1; t <= 12; ++t) {
            setTitle(engine.titles[t], "Track " + std::to_string(t));
            engine.playOrder[t] = static_cast<std::uint8_t>(t);
        }
    }
    DiscEngine engine;
};

TEST_F(PlayOrderRows, ProgramRowsNumberTrackAndEntry)
{
    // An available row is the two-digit track number, three spaces and the title.
    EXPECT_EQ(availableRow(engine, 7), "07   Track 7");
    EXPECT_EQ(availableRow(engine, 12), "12   Track 12");
    EXPECT_EQ(selectedRow(3, availableRow(engine, 12)), "03   Track 12");
    // A position above 99 prints all three digits, so the number widens rather than being cut.
    EXPECT_EQ(selectedRow(100, availableRow(engine, 1)), "100   Track 1");
}

TEST_F(PlayOrderRows, JumpRowsByMode)
{
    // In normal mode a jump row shows only the position and the title.
    EXPECT_EQ(jumpRow(engine, 7), "07 Track 7");
    engine.playOrder[3] = 7;
    for (PlayMode mode : { Shuffled, Programmed }) {
        engine.playMode = mode;
        // Shuffled and programmed modes both look up the track at that position in playOrder and
        // show it in parentheses.
        EXPECT_EQ(jumpRow(engine, 3), "03 (07) Track 7");
    }
    engine.playOrder[120] = 11;
    EXPECT_EQ(jumpRow(engine, 120), "120 (11) Track 11");
}

TEST_F(PlayOrderRows, DiscInfoRows)
{
    EXPECT_EQ(playlistRow(3, 7), "03 -- 07");
    // packLength(3, 9, 40) prints as 03:09. lengthText keeps only the first two fields, so the
    // third one (40 here, 74 below) never shows.
    EXPECT_EQ(trackInfoRow(engine, 4, mci::packLength(3, 9, 40)), "04 - 03:09 - Track 4");
    EXPECT_EQ(lengthText(mci::packLength(47, 5, 74)), "47:05");
}

}
