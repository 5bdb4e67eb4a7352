// The window menus, the compact layout and the mouse shortcuts: both layouts to the pixel, each
// keeping its own place, the pop-up menu by disc and volume control, the hit test, the
// time-mode cycle and the commands of both menus.
#include "PlayerFixture.h"

#include "app/WindowMenu.h"
#include "platform/mci/Mci.h"
#include "platform/profile/Profile.h"
#include "platform/ui/BitmapButton.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/StaticText.h"
#include "resources/Resources.h"

#include <QMenu>
#include <QTest>

using namespace platform;

namespace {

class Compact : public PlayerFixture {
protected:
    // No real menu ever opens: a pop-up that a test does not answer itself is left untouched.
    Compact()
    {
        setPopupMenuScript([](const PopupMenu&, QPoint) { return 0; });
    }
    ~Compact() override { setPopupMenuScript({}); }

    void startAt(const std::string& position)
    {
        writeFile("QBREL.INI", "[information]\nversion=600\n[position]\n" + position);
        start();
        window->show();
    }
    int iniInt(const char* key)
    {
        return profile::getPrivateProfileInt(
            "position", key, -999, (dir.path() / "QBREL.INI").string());
    }
    QRect place(int id) const { return window->control(id)->geometry(); }
    bool shown(int id) const { return window->control(id)->isVisibleTo(window.get()); }
    // A double-click somewhere in the client area (the readouts let the mouse through).
    void doubleClick(Qt::MouseButton button, QPoint at = { 60, 8 }, bool onClient = true)
    {
        QWidget* target = onClient ? window->client() : window.get();
        QTest::mouseDClick(target, button, {}, at);
        // A double-click ends with a release; QTest leaves the button held without one.
        QTest::mouseRelease(target, button, {}, at);
    }
    // The pop-up menu that a right press on the window's client area (or at a point of the
    // window) would show now, as "-" for separators, texts with "(grey)" and "(check)" marks;
    // empty when none shows.
    QStringList popUp(int pick = 0, std::optional<QPoint> windowPoint = std::nullopt)
    {
        QStringList shownEntries;
        setPopupMenuScript([&](const PopupMenu& menu, QPoint) {
            for (const auto& entry : menu.entries())
                shownEntries << (entry.isSeparator()
                        ? "-"
                        : entry.text + (entry.flags & MF_GRAYED ? " (grey)" : "")
                            + (entry.flags & MF_CHECKED ? " (check)" : ""));
            return pick;
        });
        QWidget* target = windowPoint ? window.get() : window->client();
        const QPoint at = windowPoint.value_or(QPoint(190, 10));
        QTest::mousePress(target, Qt::RightButton, {}, at);
        QTest::mouseRelease(target, Qt::RightButton, {}, at);
        setPopupMenuScript([](const PopupMenu&, QPoint) { return 0; });
        return shownEntries;
    }
};

TEST_F(Compact, BothLayoutsToThePixel)
{
    startAt("x1=100\ny1=80\nx2=30\ny2=40\n");
    const int h = window->textHeight;
    const auto& w = window->textWidths;
    const QSize fullSize = window->size();
    const std::map<int, QRect> fullPlaces { { 201, place(201) }, { 206, place(206) },
        { 208, place(208) }, { kPanel, place(kPanel) }, { kNextButton, place(kNextButton) } };

    window->onSysCommand(kSmallFootprintCommand);
    EXPECT_TRUE(engine->smallFootprint);
    EXPECT_EQ(window->style(), 0x148A0000u);
    EXPECT_EQ(window->geometry(), QRect(30, 40, w[6] + w[8] + 196, 37));
    EXPECT_EQ(window->clientRect(), QRect(1, 1, w[6] + w[8] + 194, 35));
    const int yc = (37 - h) / 2 - 1;
    EXPECT_EQ(place(kPanel), QRect(179, 3, w[6] + w[8] + 11, 29));
    EXPECT_EQ(place(kNumberReadout), QRect(183, yc, w[8], h));
    EXPECT_EQ(place(kTimeReadout), QRect(w[8] + 187, yc, w[6], h));
    for (auto [id, x] :
        { std::pair { 101, 2 }, { 102, 2 }, { 103, 37 }, { 104, 72 }, { 107, 107 }, { 108, 142 } })
        EXPECT_EQ(place(id), QRect(x, 2, 35, 31)) << id;
    for (int id : { 201, 202, 203, 204, 205, 207, 209, 210, 211, 212, 213, 105, 106, 109, 110, 111,
             112, 113, 101 })
        EXPECT_FALSE(shown(id)) << id;
    for (int id : { 206, 208, 102, 103, 104, 107, 108, kPanel })
        EXPECT_TRUE(shown(id)) << id;

    window->onSysCommand(kSmallFootprintCommand);
    EXPECT_FALSE(engine->smallFootprint);
    EXPECT_EQ(window->style(), 0x14CA0000u);
    EXPECT_EQ(window->geometry(), QRect(QPoint(100, 80), fullSize));
    for (const auto& [id, rect] : fullPlaces)
        EXPECT_EQ(place(id), rect) << id;
    EXPECT_EQ(place(kRewindButton), QRect(107, 3 * h + 10, 33, 29));
    for (int id = 201; id <= 213; ++id)
        EXPECT_TRUE(shown(id)) << id;
    for (int id = 102; id <= 113; ++id)
        EXPECT_TRUE(shown(id)) << id;
    EXPECT_FALSE(shown(kPauseButton));
}

TEST_F(Compact, EachLayoutKeepsItsOwnPlace)
{
    startAt("x2=30\ny2=40\n");
    window->move(200, 150);
    doubleClick(Qt::MiddleButton); // to the strip
    EXPECT_EQ(window->pos(), QPoint(30, 40));
    window->move(500, 600);
    doubleClick(Qt::MiddleButton); // the whole strip is caption: a non-client double-click
    EXPECT_EQ(window->pos(), QPoint(200, 150));
    window->onSysCommand(kSmallFootprintCommand);
    EXPECT_EQ(window->pos(), QPoint(500, 600));

    window->close();
    EXPECT_EQ(iniInt("x1"), 200);
    EXPECT_EQ(iniInt("y1"), 150);
    EXPECT_EQ(iniInt("x2"), 500);
    EXPECT_EQ(iniInt("y2"), 600);
    EXPECT_EQ(iniInt("winsize"), 1);
}

TEST_F(Compact, StartLeftInTheStripComesBackThere)
{
    startAt("winsize=1\nx1=100\ny1=80\nx2=30\ny2=40\n");
    EXPECT_TRUE(engine->smallFootprint);
    EXPECT_EQ(window->style(), 0x148A0000u);
    EXPECT_EQ(window->pos(), QPoint(30, 40));
    EXPECT_EQ(window->x1, 100);
    window->close();
    EXPECT_EQ(iniInt("x1"), 100);
    EXPECT_EQ(iniInt("y1"), 80);
    EXPECT_EQ(iniInt("winsize"), 1);
}

TEST_F(Compact, HitTestMakesTheStripACaption)
{
    startAt("");
    const QPoint client = window->clientRect().topLeft() + QPoint(60, 8);
    EXPECT_EQ(window->hitTest({ 5, 5 }), HTSYSMENU);
    EXPECT_EQ(window->hitTest({ 150, 8 }), HTCAPTION);
    EXPECT_EQ(window->hitTest(client), HTCLIENT);
    EXPECT_EQ(window->hitTest({ 0, 40 }), HTBORDER);
    // The frame's double-clicks do nothing in the full-size layout: the window stays open.
    doubleClick(Qt::LeftButton, { 5, 5 }, false);
    doubleClick(Qt::MiddleButton, { 150, 8 }, false);
    window->systemMenu()->hide();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(engine->smallFootprint);

    window->toggleCompact();
    EXPECT_EQ(window->hitTest({ 5, 5 }), HTCAPTION);
    EXPECT_EQ(window->hitTest({ 0, 20 }), HTCAPTION); // the border too
    EXPECT_EQ(window->hitTest({ 200, 20 }), HTCAPTION);
}

TEST_F(Compact, RightDoubleClicksCycleTheTimeModeUntilTheLayoutSwitches)
{
    startAt("");
    auto labels = [&] { return readout(205) + "/" + readout(207); };
    std::vector<QString> seen { labels() };
    for (int i = 0; i < 3; ++i) {
        doubleClick(Qt::RightButton);
        seen.push_back(labels());
    }
    EXPECT_EQ(seen,
        (std::vector<QString> {
            "Position:/Track:", "Remain:/Remain:", "Length:/Tracks:", "Position:/Track:" }));
    doubleClick(Qt::RightButton);
    window->toggleCompact();
    EXPECT_EQ(window->timeMode, 1);
    doubleClick(Qt::RightButton); // the strip has no client double-clicks
    EXPECT_EQ(window->timeMode, 1);
    window->toggleCompact();
    EXPECT_EQ(labels(), "Position:/Track:");
}

TEST_F(Compact, PopUpMenuByDiscAndVolumeControl)
{
    device.discPresent = false;
    startAt("");
    EXPECT_TRUE(popUp().isEmpty()); // the full-size layout has none, on the caption neither
    EXPECT_TRUE(popUp(0, QPoint(150, 8)).isEmpty());
    EXPECT_FALSE(window->isSystemMenuItemEnabled(kCdIndexCommand));
    EXPECT_FALSE(window->isSystemMenuItemEnabled(kDiscInfoCommand));

    window->toggleCompact();
    EXPECT_EQ(popUp(),
        (QStringList { "Help", "-", "Setup", "CDIndex (grey)", "Disc Info (grey)",
            "Small Footprint (check)", "-", "Exit" }));

    device.discPresent = true;
    engine->volumeEnabled = true;
    EXPECT_EQ(popUp(),
        (QStringList { "Help", "-", "Setup", "CD Index", "Disc Info", "Volume",
            "Small Footprint (check)", "-", "Exit" }));
    EXPECT_TRUE(engine->mediaPresent); // the menu asked the drive
}

TEST_F(Compact, PopUpEntriesSwitchBackAndExit)
{
    startAt("x1=100\ny1=80\n");
    window->toggleCompact();
    popUp(kPopupSmallFootprintCommand);
    EXPECT_FALSE(engine->smallFootprint);
    EXPECT_EQ(window->pos(), QPoint(100, 80));

    window->toggleCompact();
    window->move(70, 60);
    popUp(kExitCommand);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(iniInt("x2"), 70);
    EXPECT_EQ(iniInt("winsize"), 1);
}

TEST_F(Compact, SetupWhileMinimisedShowsTheNewIcon)
{
    startAt("");
    engine->iconGroup = 2; // as the Setup dialog leaves it
    window->showMinimized();
    window->onSysCommand(kSetupCommand);
    EXPECT_EQ(engine->iconLastFrame, 1);
    const QImage expected = resourceIcon("speaker1");
    EXPECT_EQ(window->iconFrames[0], expected);
    EXPECT_EQ(
        window->windowIcon().pixmap(expected.size()).toImage().convertToFormat(expected.format()),
        expected);
}

}
