// The help call and its viewer: each topic of the player's help, the contents and Back, the
// ways to close it, its place beside its owner, and the message for a file that cannot be read.
#include "platform/ui/Help.h"

#include "TempDir.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/MessageBox.h"

#include "platform/ui/SystemMetrics.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Scans every top-level widget and returns the first HelpViewer that is visible, or null; a viewer
// that is hidden or deleted counts as closed here.
HelpViewer* openViewer()
{
    for (auto* widget : QApplication::topLevelWidgets())
        if (auto* viewer = dynamic_cast<HelpViewer*>(widget); viewer && viewer->isVisible())
            return viewer;
    return nullptr;
}

// The heading of the page shown.
QString heading(const HelpViewer& viewer)
{
    // The first text block of the shown document, which the tests compare with a topic's title, so
    // each page must begin with its heading.
    return viewer.browser()->document()->firstBlock().text();
}

TEST(Help, ContextsOpenOneViewerAtTheirTopicsAndQuitClosesIt)
{
    // Each context id of the player's help paired with the heading its page starts with; every
    // pass opens the next one through the same call.
    const std::pair<unsigned long, const char*> topics[] { { 2, "The player window" },
        { 3, "Naming a disc: the CD Index dialog" },
        { 4, "Building a program: the Program dialog" }, { 5, "The Disc Info dialog" },
        { 6, "Options: the Setup dialog" } };
    for (const auto& [context, title] : topics) {
        ASSERT_TRUE(winHelp(kNoWindow, QUIBREL_HELP_SOURCE, HELP_CONTEXT, context));
        HelpViewer* viewer = openViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->windowTitle(), "Quibrel Help");
        EXPECT_EQ(viewer->currentTopic(), context);
        EXPECT_EQ(heading(*viewer), title);
    }
    // Counts every HelpViewer, visible or not, so five HELP_CONTEXT calls must have reused one
    // viewer rather than left five behind.
    int viewers = 0;
    for (auto* widget : QApplication::topLevelWidgets())
        viewers += dynamic_cast<HelpViewer*>(widget) != nullptr;
    EXPECT_EQ(viewers, 1);

    // HELP_QUIT with data 0 must succeed and leave no visible viewer.
    EXPECT_TRUE(winHelp(kNoWindow, QUIBREL_HELP_SOURCE, HELP_QUIT, 0));
    EXPECT_EQ(openViewer(), nullptr);
}

TEST(Help, ContentsListsTheTitlesAndBackReturns)
{
    HelpViewer viewer(nullptr);
    // A title line and then topics 2 and 7 separated by a blank line; after loading, the viewer
    // stands on topic 0, the contents page built from the topic titles in file order.
    ASSERT_TRUE(viewer.load("title: T\ntopic 2: Two\nText.\n\ntopic 7: Seven\n- item\n"));
    EXPECT_EQ(viewer.currentTopic(), 0u);
    EXPECT_EQ(viewer.browser()->toPlainText().trimmed(), "Contents\nTwo\nSeven");
    // Nothing has been visited yet, so Back has no history to return to.
    EXPECT_FALSE(viewer.backButton()->isEnabled());
    // A click on a title in the contents.
    emit viewer.browser()->anchorClicked(QUrl("topic:7"));
    // The "topic:7" link switches the page just as showTopic(7) does.
    EXPECT_EQ(heading(viewer), "Seven");
    viewer.showTopic(2);
    viewer.contentsButton()->click();
    EXPECT_EQ(viewer.currentTopic(), 0u);
    // The history is contents, 7, 2, contents, so Back returns to 2, then 7, then the first
    // contents page (0), after which it is disabled again.
    const unsigned long backs[] { 2, 7, 0 };
    for (unsigned long topic : backs) {
        viewer.backButton()->click();
        EXPECT_EQ(viewer.currentTopic(), topic);
    }
    EXPECT_FALSE(viewer.backButton()->isEnabled());
    // Topic 3 is not in the loaded text, so showTopic refuses it.
    EXPECT_FALSE(viewer.showTopic(3));
}

TEST(Help, CloseEscapeAndAltF4CloseTheViewer)
{
    // Close button, Escape and Alt+F4; each pass reopens the viewer at topic 3 before trying the
    // next way.
    const std::function<void(HelpViewer&)> ways[] {
        [](HelpViewer& v) { v.closeButton()->click(); },
        [](HelpViewer& v) { QTest::keyClick(v.browser(), Qt::Key_Escape); },
        [](HelpViewer& v) { QTest::keyClick(v.browser(), Qt::Key_F4, Qt::AltModifier); },
    };
    for (const auto& close : ways) {
        ASSERT_TRUE(winHelp(kNoWindow, QUIBREL_HELP_SOURCE, HELP_CONTEXT, 3));
        HelpViewer* viewer = openViewer();
        // Key clicks reach only the active window, so the viewer must be activated and confirmed
        // active before a key is sent.
        viewer->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
        close(*viewer);
        EXPECT_EQ(openViewer(), nullptr);
    }
}

// Beside its owner on the right, or on the left where the right has no room; inside the screen.
TEST(Help, TheViewerOpensBesideItsOwner)
{
    // A fixed 1024×768 screen keeps the placement predictable.
    setScreenSizeForTests(1024, 768);
    // The first owner leaves ample room on its right; the second ends at x 1000, leaving 24
    // pixels, so the viewer must go to its left.
    for (const QRect owner : { QRect(100, 100, 300, 150), QRect(700, 650, 300, 150) }) {
        HelpViewer viewer(nullptr);
        viewer.placeBeside(owner);
        const QRect frame(viewer.pos(), viewer.size());
        EXPECT_FALSE(frame.intersects(owner)) << owner.x();
        EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(frame)) << owner.x();
    }
    // Size 0,0 clears the fixed screen so later tests see the real one.
    setScreenSizeForTests(0, 0);
}

TEST(Help, AnUnreadableFileIsNamedInAMessageEachTime)
{
    TempDir dir;
    std::vector<MessageBoxCall> calls;
    // Every message box is answered with IDOK and recorded, so no real box blocks the run.
    setMessageBoxScript([&](const MessageBoxCall& call) {
        calls.push_back(call);
        return IDOK;
    });
    // The temporary directory is new, so no file exists at this path.
    const std::string missing = (dir.path() / "quibrel.hlp").string();
    // Both calls fail and each one must show its own message, not only the first.
    EXPECT_FALSE(winHelp(kNoWindow, missing, HELP_CONTEXT, 3));
    EXPECT_FALSE(winHelp(kNoWindow, missing, HELP_CONTEXT, 3));
    // The script is cleared before the assertions so a failed ASSERT cannot leave it set.
    setMessageBoxScript({});
    ASSERT_EQ(calls.size(), 2u);
    // The message text must contain the full path of the file.
    EXPECT_NE(calls[0].text.find(missing), std::string::npos);
    EXPECT_EQ(openViewer(), nullptr);
}

}
