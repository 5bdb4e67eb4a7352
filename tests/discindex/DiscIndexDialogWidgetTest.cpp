// The CD Index dialog scripted through the toolkit: its defaults, Enter and the selection, the
// update question's three answers, the 39-character cut, Latin-1 titles, many tracks, the record
// written, a failed rewrite, and the four places that open it.
#include "discindex/DiscIndexDialog.h"

#include "PlayerFixture.h"
#include "ScopedProgramDirectory.h"
#include "engine/DiscIndexFile.h"
#include "platform/ui/EditField.h"
#include "platform/ui/ListBox.h"

#include <QApplication>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace platform;
using namespace std::string_literals;

namespace {

class DiscIndexDialogTest : public testing::Test {
protected:
    DiscIndexDialogTest()
    {
        // Every message box is recorded in order and given the current answer, which is Yes unless
        // a test changes it.
        setMessageBoxScript([this](const MessageBoxCall& call) {
            questions.push_back(call);
            return answer;
        });
        engine.discId = 4473;
        setDisc(3);
    }
    ~DiscIndexDialogTest() override
    {
        // Clears both the message box script and the fault hook, so no test's script or fault
        // reaches the next one.
        setMessageBoxScript({});
        DiscIndexFile::setFaultHook({});
    }

    // A disc the index does not hold, with its default titles.
    void setDisc(int tracks)
    {
        // The count is narrowed to std::uint8_t; the counts used here, from 3 to 12, all fit.
        engine.trackCount = static_cast<std::uint8_t>(tracks);
        // With no record for the disc, the lookup leaves "Unknown" and "Track n" titles, as the
        // first test shows.
        engine.lookupTitles();
    }
    std::unique_ptr<DiscIndexDialog> open()
    {
        // The dialog is created without a parent and without a modal loop, so the test drives it
        // directly.
        auto dialog = std::make_unique<DiscIndexDialog>(nullptr);
        dialog->create();
        return dialog;
    }
    std::vector<QString> lines(DiscIndexDialog& dialog)
    {
        std::vector<QString> all;
        for (int i = 0; i < dialog.listBox(103)->count(); ++i)
            all.push_back(dialog.listBox(103)->text(i));
        return all;
    }
    std::string index() const
    {
        // The whole file is read as raw bytes; if the file is missing the result is empty.
        std::ifstream in(dir.path() / "cdlist.idx", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Types into an edit field as a user would, replacing its text.
    static void type(DiscIndexDialog& dialog, int id, const QString& text)
    {
        // Selecting all before inserting replaces the text the way typing does, and goes through
        // the edit's own signals.
        dialog.edit(id)->selectAll();
        dialog.edit(id)->insert(text);
    }

    TempDir dir;
    ScopedProgramDirectory programDirectory { dir.path().string() };
    // Built after the program directory is set, so the lookup reads the index in the temporary
    // directory.
    DiscEngine& engine = createDiscEngine();
    std::vector<MessageBoxCall> questions;
    int answer = IDYES;
};

TEST_F(DiscIndexDialogTest, AnUnknownDiscShowsItsIdAndDefaultTitles)
{
    auto dialog = open();
    EXPECT_EQ(dialog->caption(), "CD Index");
    // The disc id is shown in decimal with at least two digits: 4473 as is, and 7 as "07".
    EXPECT_EQ(dialog->itemText(100), "4473");
    EXPECT_EQ(dialog->itemText(101), "Unknown");
    EXPECT_EQ(dialog->itemText(102), "Track 1");
    EXPECT_EQ(
        lines(*dialog), (std::vector<QString> { "01  Track 1", "02  Track 2", "03  Track 3" }));
    EXPECT_EQ(dialog->listBox(103)->curSel(), 0);
    EXPECT_EQ(QString(dialog->entries[0].data()), "Unknown");
    EXPECT_EQ(dialog->entryCount, 3);

    engine.discId = 7;
    EXPECT_EQ(open()->itemText(100), "07");
}

TEST_F(DiscIndexDialogTest, EnterStoresTheTitleAndMovesOnButNeverCloses)
{
    setDisc(4);
    auto dialog = open();
    ListBox* list = dialog->listBox(103);
    // Item 1 acts as Enter: it stores the edit into the selected line (third line, index 2), moves
    // to the next line, and selects and focuses its title.
    list->setCurSel(2);
    type(*dialog, 102, "Three");
    dialog->clickItem(1);
    EXPECT_EQ(list->text(2), "03  Three");
    EXPECT_EQ(list->curSel(), 3);
    EXPECT_EQ(dialog->itemText(102), "Track 4");
    EXPECT_EQ(dialog->edit(102)->selectedText(), "Track 4");
    EXPECT_EQ(dialog->focusWidget(), dialog->edit(102));

    // On the last line Enter stores it and stays there.
    type(*dialog, 102, "Four");
    // On the last line Enter stores the title but neither moves nor closes, and the edit keeps
    // "Four".
    dialog->clickItem(1);
    EXPECT_EQ(list->text(3), "04  Four");
    EXPECT_EQ(list->curSel(), 3);
    EXPECT_EQ(dialog->itemText(102), "Four");
    EXPECT_FALSE(dialog->isEnded());
}

TEST_F(DiscIndexDialogTest, TitlesThatComeWhileOpenFillOnlyWhatTheUserLeftAlone)
{
    // Fills the engine as a later lookup would: slot 0 holds the album and slots 1 to 3 the
    // tracks.
    auto found = [this] {
        setTitle(engine.titles[0], "Artist - Album");
        setTitle(engine.titles[1], "Found One");
        setTitle(engine.titles[2], "Found Two");
        setTitle(engine.titles[3], "Found Three");
    };
    auto dialog = open();
    type(*dialog, 102, "Mine");
    dialog->clickItem(1); // track 1 named; track 2 selected
    type(*dialog, 102, "Typing"); // not entered yet
    found();
    // The album and the untouched lines take the found titles; the entered track 1 keeps "Mine",
    // and the selected line's unentered text stays in the edit.
    dialog->takeEngineTitles();
    EXPECT_EQ(dialog->itemText(101), "Artist - Album");
    EXPECT_EQ(
        lines(*dialog), (std::vector<QString> { "01  Mine", "02  Found Two", "03  Found Three" }));
    EXPECT_EQ(dialog->listBox(103)->curSel(), 1);
    EXPECT_EQ(dialog->itemText(102), "Typing");

    setDisc(3);
    dialog = open();
    // A typed album is kept, while track 1 (selected and untouched) takes "Found One" in both the
    // edit and the list.
    type(*dialog, 101, "My Album");
    found();
    dialog->takeEngineTitles();
    EXPECT_EQ(dialog->itemText(101), "My Album");
    EXPECT_EQ(dialog->itemText(102), "Found One");
    EXPECT_EQ(dialog->listBox(103)->text(0), "01  Found One");

    // Saved, they are what the index holds.
    dialog->clickItem(200);
    // substr(5) skips the id "4473" and its NUL; the record then holds the album, the count and
    // each title NUL-terminated, ending in byte 1.
    EXPECT_EQ(index().substr(5),
        "My Album\0"
        "3\0Found One\0Found Two\0Found Three\0\1"s);
}

TEST_F(DiscIndexDialogTest, ChoosingAnotherLineDropsATitleNotEntered)
{
    auto dialog = open();
    type(*dialog, 102, "Typed");
    // Changing the selection discards the unentered "Typed", and the edit loads track 3's title.
    dialog->listBox(103)->setCurrentRow(2); // as the user's click does
    EXPECT_EQ(dialog->itemText(102), "Track 3");
    EXPECT_EQ(dialog->listBox(103)->text(0), "01  Track 1");
}

TEST_F(DiscIndexDialogTest, SaveWithYesStoresEverythingAndWritesTheRecord)
{
    auto dialog = open();
    type(*dialog, 101, "Abc");
    type(*dialog, 102, "One");
    dialog->clickItem(1);
    // A title typed but not entered is still stored when the dialog is saved.
    type(*dialog, 102, "Two"); // typed but not entered
    dialog->clickItem(200);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, "Update CD database?");
    EXPECT_EQ(questions[0].caption, "Quibrel");
    EXPECT_EQ(questions[0].style, MB_YESNOCANCEL);
    EXPECT_EQ(questions[0].owner, dialog->handle());
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(std::string(engine.titles[0].data()), "Abc");
    EXPECT_EQ(std::string(engine.titles[1].data()), "One");
    EXPECT_EQ(std::string(engine.titles[2].data()), "Two");
    EXPECT_EQ(std::string(engine.titles[3].data()), "Track 3");
    // With one record the whole file is that record: the id, the album, the count "3", three
    // titles and the closing byte 1.
    EXPECT_EQ(index(),
        "4473\0Abc\0"
        "3\0One\0Two\0Track 3\0\x01"s);
}

TEST_F(DiscIndexDialogTest, CancelKeepsTheDialogAndNoLosesNothing)
{
    auto dialog = open();
    type(*dialog, 101, "Abc");
    // Cancel in the question leaves the dialog open with its edits intact.
    answer = IDCANCEL;
    dialog->clickItem(200);
    EXPECT_FALSE(dialog->isEnded());
    EXPECT_EQ(dialog->itemText(101), "Abc");

    // No ends the dialog with IDCANCEL, leaves the engine's titles alone and writes no index file.
    answer = IDNO;
    dialog->clickItem(200);
    EXPECT_EQ(dialog->result(), IDCANCEL);
    EXPECT_EQ(std::string(engine.titles[0].data()), "Unknown");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "cdlist.idx"));

    auto cancelled = open();
    type(*cancelled, 101, "Abc");
    // Item 2 cancels the dialog directly, and the typed album is dropped.
    cancelled->clickItem(2);
    EXPECT_EQ(cancelled->result(), IDCANCEL);
    EXPECT_EQ(std::string(engine.titles[0].data()), "Unknown");
}

TEST_F(DiscIndexDialogTest, TitlesAreCutTo39LatinOneCharacters)
{
    struct Case {
        QString typed;
        std::string stored;
    };
    // The first 39 characters are kept; a character outside Latin-1, or a control character,
    // becomes '?', so é is stored as byte E9 and the emoji as a single '?'.
    const Case cases[] {
        { QString(39, 'a'), std::string(39, 'a') },
        { QString(45, 'b'), std::string(39, 'b') },
        { QString::fromUtf8("Café ☕ 🎵"), "Caf\xE9 ? ?" },
        { QString::fromUtf8("\x01x\x1Ay"), "?x?y" },
    };
    for (const auto& c : cases) {
        auto dialog = open();
        type(*dialog, 101, c.typed);
        // The album and the track are given the same text, so one case checks both cuts.
        type(*dialog, 102, c.typed);
        dialog->clickItem(200);
        EXPECT_EQ(std::string(engine.titles[0].data()), c.stored);
        EXPECT_EQ(std::string(engine.titles[1].data()), c.stored);
    }
}

TEST_F(DiscIndexDialogTest, TenTracksOrMoreStayInTrackOrder)
{
    // Twelve tracks, with the tenth line (index 9) selected.
    setDisc(12);
    auto dialog = open();
    dialog->listBox(103)->setCurSel(9);
    type(*dialog, 102, "Ten");
    dialog->clickItem(1);
    const auto all = lines(*dialog);
    ASSERT_EQ(all.size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(all[i].startsWith(QString::asprintf("%02d  ", i + 1))) << i;
    EXPECT_EQ(all[9], "10  Ten");
}

TEST_F(DiscIndexDialogTest, AFailedRewriteClosesTheDialogKeepingTheTitlesForThisRun)
{
    // An existing record for disc 100, which must survive unchanged when the rewrite fails.
    const std::string old = "100\0Old\0"
                            "1\0x\0\x01"s;
    std::ofstream(dir.path() / "cdlist.idx", std::ios::binary) << old;
    // Only the rename step fails, with ENOSPC; every other step reports 0.
    DiscIndexFile::setFaultHook(
        [](IndexStep step) { return step == IndexStep::Rename ? ENOSPC : 0; });
    auto dialog = open();
    type(*dialog, 101, "Abc");
    dialog->clickItem(200);
    // The dialog still ends with IDOK, and the engine keeps "Abc" for this run even though the
    // file is untouched.
    EXPECT_EQ(dialog->result(), IDOK);
    ASSERT_EQ(questions.size(), 2u); // the question, then the failure
    EXPECT_EQ(questions[1].style, MB_OK);
    EXPECT_EQ(std::string(engine.titles[0].data()), "Abc");
    EXPECT_EQ(index(), old);
}

TEST_F(DiscIndexDialogTest, HelpAsksForTheCdIndexTopicAndStaysOpen)
{
    // No help file in the program's directory here: the help call names the one it looked for.
    auto dialog = open();
    // Item 998 is Help; the missing help file raises a message box naming the file path it looked
    // for.
    dialog->clickItem(998);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].text.find((dir.path() / "quibrel.hlp").string()), std::string::npos);
    EXPECT_FALSE(dialog->isEnded());
}

// The places that open the dialog, through the main window.
class CdIndexFromTheWindow : public PlayerFixture {
protected:
    CdIndexFromTheWindow()
    {
        // Each run records its caption and whether polling was running at that moment, names the
        // album, and saves.
        setDialogScript([this](Dialog& dialog) {
            runs.push_back(dialog.caption().toStdString());
            timerDuringRun = clock.isRunning(window.get(), kPollTimer);
            dialog.setItemText(101, "Named");
            dialog.clickItem(200);
            return 0;
        });
    }
    ~CdIndexFromTheWindow() override { setDialogScript({}); }

    std::vector<std::string> runs;
    // Starts true, so the EXPECT_FALSE checks below pass only if a run actually saw the timer
    // stopped.
    bool timerDuringRun = true;
};

TEST_F(CdIndexFromTheWindow, SetUpOpensItForAnUnknownDiscWithThePollingTimerStopped)
{
    start();
    // start() opens the dialog once for the unknown disc; polling is stopped during the run and
    // running again afterwards.
    ASSERT_EQ(runs, std::vector<std::string> { "CD Index" });
    EXPECT_FALSE(timerDuringRun);
    EXPECT_TRUE(clock.isRunning(window.get(), kPollTimer));
    EXPECT_EQ(readout(202), "Named");

    // A known disc opens nothing at the next start.
    runs.clear();
    // Rebuilding the window after the save finds the disc in the index, so no dialog runs.
    window.reset();
    start();
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(readout(202), "Named");
}

TEST_F(CdIndexFromTheWindow, TheSystemMenuOpensItWithTheTimerGoing)
{
    start();
    runs.clear();
    // Opened from the system menu, the dialog runs while polling keeps going.
    window->onSysCommand(kCdIndexCommand);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(timerDuringRun);
}

TEST_F(CdIndexFromTheWindow, ADiscArrivingOrFoundAfterEjectOpensIt)
{
    device.discPresent = false;
    start();
    EXPECT_TRUE(runs.empty());
    device.discPresent = true;
    // One tick after the disc arrives is enough to open the dialog, with polling stopped during
    // the run.
    clock.advance(kPollIntervalMs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FALSE(timerDuringRun);
    EXPECT_TRUE(clock.isRunning(window.get(), kPollTimer));

    // Another disc of another length, found when the door closes.
    std::filesystem::remove(dir.path() / "cdlist.idx");
    // Eject is pressed twice, and the dialog runs once more across the two presses.
    window->onCommand(kEjectButton);
    window->onCommand(kEjectButton);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FALSE(timerDuringRun);
    EXPECT_TRUE(clock.isRunning(window.get(), kPollTimer));
    EXPECT_EQ(readout(202), "Named");
}

}
