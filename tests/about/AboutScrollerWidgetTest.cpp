// The About box's scrolling window on the manual clock: the rest on the picture, one pixel a
// tick, the jump back after the last line, and painting that touches only what changed.
#include "about/AboutScroller.h"

#include "about/CreditLines.h"
#include "resources/Resources.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kLastIndex = 27;

class RecordingScroller : public AboutScroller {
public:
    using AboutScroller::AboutScroller;
    void paint(QPainter& painter, const QRect& update) override
    {
        updates.push_back(update);
        AboutScroller::paint(painter, update);
    }
    std::vector<QRect> updates;
};

class AboutScrollerWidgetTest : public testing::Test {
protected:
    void SetUp() override
    {
        host.resize(320, 160);
        scroller = new RecordingScroller(&host, "About", kCreditLines, kLastIndex);
        scroller->move(16, 16);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        scroller->setUp();
        QCoreApplication::processEvents();
        scroller->updates.clear();
    }

    void tick(int count = 1) { timers.advance(count * scroller->tickInterval); }

    // What the window shows now: the host's pixels on the screen, not a fresh paint.
    QImage onScreen() const
    {
        const QPoint at = scroller->mapTo(&host, QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(host.winId(), at.x(), at.y(), scroller->width(), scroller->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The window painted whole at its present offset.
    QImage paintedWhole() const
    {
        return scroller->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    platform::ScopedManualTimers timers;
    QWidget host;
    RecordingScroller* scroller = nullptr;
};

TEST_F(AboutScrollerWidgetTest, TakesThePicturesSizeAndTheTable)
{
    EXPECT_FALSE(scroller->failed());
    EXPECT_EQ(scroller->size(), QSize(288, 128));
    EXPECT_EQ(scroller->bitmapWidth, 288);
    EXPECT_EQ(scroller->bitmapHeight, 128);
    EXPECT_EQ(scroller->lineCount, 28);
    EXPECT_EQ(scroller->loopLength(), 28 * scroller->lineHeight + 128);
    EXPECT_TRUE(scroller->isTimerRunning(kScrollTimer));
}

TEST_F(AboutScrollerWidgetTest, RestsThirtyTicksOnThePictureThenMovesAPixelATick)
{
    tick(30);
    EXPECT_EQ(scroller->scrollOffset, 0);
    EXPECT_EQ(scroller->pauseCount, 30);
    EXPECT_TRUE(scroller->updates.empty());
    tick();
    EXPECT_EQ(scroller->scrollOffset, 1);
    tick(9);
    EXPECT_EQ(scroller->scrollOffset, 10);
}

TEST_F(AboutScrollerWidgetTest, EachTickPaintsOnlyTheUncoveredBottomRowAndAtOnce)
{
    tick(30);
    for (int i = 1; i <= 200; ++i) {
        tick();
        // Painted inside the tick, before any event is processed.
        ASSERT_EQ(scroller->updates.size(), 1u) << "tick " << i;
        ASSERT_EQ(scroller->updates.front(), QRect(0, 127, 288, 1)) << "tick " << i;
        scroller->updates.clear();
    }
    // The moved pixels and the painted rows together show what a whole paint shows.
    EXPECT_EQ(onScreen(), paintedWhole());
    EXPECT_NE(onScreen(), namedResourceBitmap("About"));
}

TEST_F(AboutScrollerWidgetTest, TheSecondPictureFillsTheWindowThenTheLoopStartsAgain)
{
    const int L = scroller->loopLength();
    tick(30 + L);
    EXPECT_EQ(scroller->scrollOffset, L);
    const QImage picture = namedResourceBitmap("About").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onScreen(), picture);

    scroller->updates.clear();
    tick();
    EXPECT_EQ(scroller->scrollOffset, 0);
    EXPECT_EQ(scroller->pauseCount, 0);
    ASSERT_EQ(scroller->updates.size(), 1u);
    EXPECT_EQ(scroller->updates.front(), scroller->rect());
    EXPECT_EQ(onScreen(), picture);

    scroller->updates.clear();
    tick(30);
    EXPECT_EQ(scroller->scrollOffset, 0);
    EXPECT_TRUE(scroller->updates.empty());
    tick();
    EXPECT_EQ(scroller->scrollOffset, 1);
}

// A paint device that keeps the texts and pictures drawn on it instead of pixels.
class DrawRecorder : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    std::vector<std::string> texts() const { return m_engine.texts; }
    std::vector<QRectF> pictures() const { return m_engine.pictures; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 288;
        case PdmHeight:
            return 128;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        Type type() const override { return User; }
        void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override
        {
            pictures.push_back(target);
        }
        void drawTextItem(const QPointF&, const QTextItem& item) override
        {
            texts.push_back(item.text().toStdString());
        }
        void drawRects(const QRectF*, int) override { }
        void drawRects(const QRect*, int) override { }
        void drawPath(const QPainterPath&) override { }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        std::vector<std::string> texts;
        std::vector<QRectF> pictures;
    };
    mutable Engine m_engine;
};

// The lines whose rows meet rows [top, bottom) of the strip, empty ones left out since they
// draw nothing.
std::vector<std::string> linesMeeting(const AboutScroller& s, int top, int bottom)
{
    std::vector<std::string> lines;
    for (int i = 0; i < s.lineCount; ++i) {
        const int lineTop = s.bitmapHeight + i * s.lineHeight;
        if (lineTop < bottom && lineTop + s.lineHeight > top && *s.creditLines[i] != '\0')
            lines.push_back(s.creditLines[i]);
    }
    return lines;
}

TEST_F(AboutScrollerWidgetTest, APaintDrawsOnlyTheLinesAndPicturesItsRectangleMeets)
{
    const int H = scroller->bitmapHeight;
    const int lh = scroller->lineHeight;
    const int L = scroller->loopLength();
    struct Case {
        int offset;
        QRect update;
        int picturesDrawn;
    };
    const Case cases[] {
        { 0, { 0, 0, 288, 128 }, 1 }, // at rest: the picture alone
        { 1, { 0, 127, 288, 1 }, 0 }, // the first strip: line 0's top row
        { 4 * lh + 7, { 0, 127, 288, 1 }, 0 }, // a strip inside line 4
        { H + 2 * lh + 3, { 0, 0, 288, 128 }, 0 }, // all text: the lines in view
        { 64, { 0, 0, 288, 128 }, 1 }, // half picture, half text
        { L - 100, { 0, 0, 288, 128 }, 1 }, // the last lines and the second picture
        { L - 1, { 0, 127, 288, 1 }, 1 }, // the second picture's last row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        scroller->scrollOffset = static_cast<std::int16_t>(c.offset);
        DrawRecorder recorder;
        {
            QPainter painter(&recorder);
            scroller->paint(painter, c.update);
        }
        const int top = c.update.top() + c.offset;
        const int bottom = top + c.update.height();
        const auto expected
            = c.offset > 0 ? linesMeeting(*scroller, top, bottom) : std::vector<std::string> {};
        EXPECT_EQ(recorder.texts(), expected);
        EXPECT_EQ(static_cast<int>(recorder.pictures().size()), c.picturesDrawn);
    }
}

TEST(AboutScrollerFailureWidgetTest, APictureThatCannotBeLoadedLeavesTheScrollerFailedAndHidden)
{
    platform::ScopedManualTimers timers;
    QWidget host;
    auto* scroller = new AboutScroller(&host, "NoSuchPicture", kCreditLines, 27);
    host.show();
    scroller->setUp();
    EXPECT_TRUE(scroller->failed());
    EXPECT_FALSE(scroller->isVisible());
    EXPECT_FALSE(scroller->isTimerRunning(kScrollTimer));
}

} // namespace
