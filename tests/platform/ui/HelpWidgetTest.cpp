// The help call: the viewer at each topic of the player's help, its closing, and the message
// for a help file that cannot be read.
#include "platform/ui/Help.h"

#include "TempDir.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace platform;

namespace {

HelpViewer* openViewer()
{
    for (auto* widget : QApplication::topLevelWidgets())
        if (auto* viewer = dynamic_cast<HelpViewer*>(widget); viewer && viewer->isVisible())
            return viewer;
    return nullptr;
}

TEST(Help, ContextsOpenOneViewerAtTheirTopicsAndQuitClosesIt)
{
    int lastScroll = -1;
    for (unsigned long context = 2; context <= 6; ++context) {
        ASSERT_TRUE(winHelp(kNoWindow, QUIBREL_HELP_SOURCE, HELP_CONTEXT, context));
        HelpViewer* viewer = openViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->windowTitle(), "Quibrel Help");
        EXPECT_EQ(viewer->currentTopic(), context);
        // Later topics lie further down the one page (the last may not reach its top).
        const QScrollBar* bar = viewer->browser()->verticalScrollBar();
        const int scroll = bar->value();
        EXPECT_TRUE(scroll > lastScroll || (context == 6 && scroll == bar->maximum())) << context;
        lastScroll = scroll;
    }
    int viewers = 0;
    for (auto* widget : QApplication::topLevelWidgets())
        viewers += dynamic_cast<HelpViewer*>(widget) != nullptr;
    EXPECT_EQ(viewers, 1);

    EXPECT_TRUE(winHelp(kNoWindow, QUIBREL_HELP_SOURCE, HELP_QUIT, 0));
    EXPECT_EQ(openViewer(), nullptr);
}

TEST(Help, AnUnreadableFileIsNamedInAMessageEachTime)
{
    TempDir dir;
    std::vector<MessageBoxCall> calls;
    setMessageBoxScript([&](const MessageBoxCall& call) {
        calls.push_back(call);
        return IDOK;
    });
    const std::string missing = (dir.path() / "quibrel.hlp").string();
    EXPECT_FALSE(winHelp(kNoWindow, missing, HELP_CONTEXT, 3));
    EXPECT_FALSE(winHelp(kNoWindow, missing, HELP_CONTEXT, 3));
    setMessageBoxScript({});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NE(calls[0].text.find(missing), std::string::npos);
    EXPECT_EQ(openViewer(), nullptr);
}

}
