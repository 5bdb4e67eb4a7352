// The Help buttons of the play-order dialogs open the player's help at their topics: the Program
// topic, the main window's topic (which explains the Jump dialog) and the Disc Info topic.
#include "PlayerFixture.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Help.h"
#include "platform/ui/HelpViewer.h"

#include <QApplication>
#include <filesystem>

using namespace platform;

namespace {

class PlayOrderHelp : public PlayerFixture {
protected:
    void SetUp() override
    {
        // Puts the help file in the fixture's directory under kHelpFile, the name that winHelp is
        // asked for.
        std::filesystem::copy_file(QUIBREL_HELP_SOURCE, dir.path() / kHelpFile);
        start();
    }
    // HELP_QUIT after each test, so a viewer opened here is not left showing for later tests.
    void TearDown() override { winHelp(kNoWindow, kHelpFile, HELP_QUIT, 0); }
    // Returns the topic of the first visible HelpViewer among the top-level widgets, or 0 when no
    // viewer is showing.
    static unsigned long shownTopic()
    {
        for (auto* widget : QApplication::topLevelWidgets())
            if (auto* viewer = dynamic_cast<HelpViewer*>(widget); viewer && viewer->isVisible())
                return viewer->currentTopic();
        return 0;
    }
};

TEST_F(PlayOrderHelp, EachDialogOpensItsTopic)
{
    struct Case {
        const char* dialog;
        std::function<void(PlayerWindow&)> open;
        unsigned long topic;
    };
    const Case cases[] {
        { "Program", [](PlayerWindow& w) { w.onCommand(kProgramButton); }, 4 },
        { "Jump", [](PlayerWindow& w) { w.runJumpDialog(); }, 2 },
        { "Disc Info", [](PlayerWindow& w) { w.runDiscInfoDialog(); }, 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Quitting help before each case keeps a viewer from the previous case from answering for
        // this one.
        winHelp(kNoWindow, kHelpFile, HELP_QUIT, 0);
        bool stillOpen = false;
        setDialogScript([&](Dialog& dialog) {
            // Clicking item 998 must leave the dialog open; stillOpen records that before the
            // script returns.
            dialog.clickItem(998);
            stillOpen = !dialog.isEnded();
            return IDCANCEL;
        });
        c.open(*window);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(shownTopic(), c.topic);
    }
    // No message box is shown on any of the three paths.
    EXPECT_TRUE(boxes.empty());
}

}
