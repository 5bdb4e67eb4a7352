// The Program dialog's program: Add, Remove, Clear, OK, and the three buttons' states.
#include "playback/ProgramEditor.h"
#include "engine/DiscEngine.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::string>;
using Removal = ProgramEditor::Removal;

class ProgramEditorTest : public testing::Test {
protected:
    ProgramEditorTest()
    {
        // No disc title is set, since only the track titles 1 to 12 are used here.
        engine.trackCount = 12;
        for (int t = 1; t <= 12; ++t)
            setTitle(engine.titles[t], "Track " + std::to_string(t));
    }
    // Stores tracks 1-based in playOrder and switches to programmed mode, the only mode in which
    // setUp loads them.
    void program(std::vector<int> tracks)
    {
        engine.playMode = Programmed;
        engine.orderCount = static_cast<std::uint8_t>(tracks.size());
        for (std::size_t k = 0; k < tracks.size(); ++k)
            engine.playOrder[k + 1] = static_cast<std::uint8_t>(tracks[k]);
    }
    static void expectButtons(const ProgramEditor& editor, bool add, bool remove, bool clear)
    {
        EXPECT_EQ(editor.addEnabled, add);
        EXPECT_EQ(editor.removeEnabled, remove);
        EXPECT_EQ(editor.clearEnabled, clear);
    }
    DiscEngine engine;
};

TEST_F(ProgramEditorTest, OpensWithTheProgramOnlyInProgrammedMode)
{
    struct Case {
        PlayMode mode;
        Rows selected;
    };
    const Case cases[] {
        { Normal, {} },
        { Shuffled, {} },
        { Programmed, { "01   Track 5", "02   Track 9", "03   Track 2" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        program({ 5, 9, 2 });
        engine.playMode = c.mode;
        ProgramEditor editor(engine);
        editor.setUp();
        EXPECT_EQ(editor.selectedRows(), c.selected);
        expectButtons(editor, true, true, true); // as the template has them
    }
}

TEST_F(ProgramEditorTest, AvailableRowsOfAnUnknownDisc)
{
    // availableRows works on a const editor without setUp.
    const ProgramEditor editor(engine);
    ASSERT_EQ(editor.availableRows().size(), 12u);
    EXPECT_EQ(editor.availableRows().front(), "01   Track 1");
    EXPECT_EQ(editor.availableRows().back(), "12   Track 12");
}

TEST_F(ProgramEditorTest, AddAppendsTheSelectedTrackAgainAndAgain)
{
    ProgramEditor editor(engine);
    editor.setUp();
    // kNoRow is refused; add(2) appends track 3, the row index plus one.
    EXPECT_FALSE(editor.add(ProgramEditor::kNoRow));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(editor.add(2));
    EXPECT_EQ(editor.selectedRows(), (Rows { "01   Track 3", "02   Track 3", "03   Track 3" }));
    // store writes the count and entries 1 to 3 of playOrder.
    ASSERT_TRUE(editor.store(engine));
    EXPECT_EQ(engine.orderCount, 3);
    EXPECT_EQ(engine.playOrder[1], 3);
    EXPECT_EQ(engine.playOrder[2], 3);
    EXPECT_EQ(engine.playOrder[3], 3);
}

TEST_F(ProgramEditorTest, RemoveRenumbersAndTheOnlyEntryGoesWithoutSelection)
{
    program({ 5, 9, 2 });
    ProgramEditor editor(engine);
    editor.setUp();
    EXPECT_EQ(editor.remove(ProgramEditor::kNoRow), Removal::Nothing);
    // Removing row 1 (track 9) closes the gap and renumbers, and the freed last slot,
    // selectedTracks[3], is set back to 0.
    EXPECT_EQ(editor.remove(1), Removal::Removed);
    EXPECT_EQ(editor.selectedRows(), (Rows { "01   Track 5", "02   Track 2" }));
    EXPECT_EQ(editor.selectedTracks[3], 0);
    EXPECT_EQ(editor.remove(0), Removal::Removed);
    // With one entry left, Remove without a selection clears everything and turns off Remove and
    // Clear.
    EXPECT_EQ(editor.remove(ProgramEditor::kNoRow), Removal::Cleared);
    EXPECT_EQ(editor.count(), 0);
    expectButtons(editor, true, false, false);
}

TEST_F(ProgramEditorTest, AddStopsAt255AndRemoveOrClearEnableItAgain)
{
    ProgramEditor editor(engine);
    editor.setUp();
    // Cycles through rows 0 to 11 for 254 entries; Add is still on below 255.
    for (int i = 0; i < 254; ++i)
        editor.add(i % 12);
    expectButtons(editor, true, true, true);
    EXPECT_TRUE(editor.add(0));
    expectButtons(editor, false, true, true);
    // The 256th add is refused and the count stays at 255; selectedRowOf takes a 1-based position.
    EXPECT_FALSE(editor.add(0));
    EXPECT_EQ(editor.count(), 255);
    EXPECT_EQ(editor.selectedRowOf(255), "255   Track 1");

    // Dropping to 254 re-enables Add, which the next add turns off again.
    EXPECT_EQ(editor.remove(10), Removal::Removed);
    EXPECT_EQ(editor.count(), 254);
    expectButtons(editor, true, true, true);
    editor.add(0);
    expectButtons(editor, false, true, true);
    editor.clear();
    expectButtons(editor, true, false, false);
}

TEST_F(ProgramEditorTest, OpeningWithAFullProgramDisablesAdd)
{
    // Opening on a full 255-entry program disables Add at once.
    program(std::vector<int>(255, 4));
    ProgramEditor editor(engine);
    editor.setUp();
    expectButtons(editor, false, true, true);
}

TEST_F(ProgramEditorTest, AnEmptyProgramIsNotStored)
{
    program({ 5, 9, 2 });
    // Normal mode makes setUp leave the list empty, so store refuses and the engine keeps 5, 9, 2.
    engine.playMode = Normal;
    ProgramEditor editor(engine);
    editor.setUp();
    EXPECT_FALSE(editor.store(engine));
    EXPECT_EQ(engine.orderCount, 3);
    EXPECT_EQ(engine.playOrder[1], 5);
}

}
