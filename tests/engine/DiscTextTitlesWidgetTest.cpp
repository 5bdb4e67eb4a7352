// CD-Text names of an image: an unknown disc shows them (in the slots that the CD Index
// dialog opens with) and nothing is written to the index; a disc the index knows keeps the
// index's titles; titles are Latin-1 and cut like every title.
#include "ImagePlayerFixture.h"
#include "engine/DiscTextTitles.h"

#include <filesystem>

namespace {

class DiscTextTitlesWidgetTest : public ImagePlayerFixture {
protected:
    void startOnNamedImage()
    {
        // The sheet is Latin-1: "\xC4" is an A with diaeresis.
        const std::string path
            = writeImage("named", 3, "PERFORMER \"The \xC4rgernis Band\"\nTITLE \"Road Songs\"\n",
                { "    TITLE \"Opening\"\n", "    TITLE \"" + std::string(60, 'x') + "\"\n" });
        cdromSource.set(path.c_str());
        start();
    }
    std::string slot(int i) const { return engine->titles[std::size_t(i)].data(); }
};

TEST_F(DiscTextTitlesWidgetTest, AnUnknownDiscShowsItsOwnNamesAndTheIndexStaysUntouched)
{
    startOnNamedImage();
    ASSERT_EQ(engine->trackCount, 3);
    EXPECT_EQ(slot(0), "The \xC4rgernis Band - Road Songs");
    EXPECT_EQ(slot(1), "Opening");
    EXPECT_EQ(slot(2), std::string(49, 'x'));
    EXPECT_EQ(slot(3), "Track 3");
    EXPECT_EQ(readout(202), QString::fromUtf8("The Ärgernis Band - Road Songs"));
    EXPECT_EQ(readout(204), "Opening");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "cdlist.idx"));
}

TEST_F(DiscTextTitlesWidgetTest, ADiscTheIndexKnowsKeepsTheIndexTitles)
{
    startOnNamedImage();
    setTitle(engine->titles[0], "Saved Album");
    setTitle(engine->titles[1], "Saved Song");
    ASSERT_TRUE(engine->writeDiscRecord());
    window.reset();
    renewDevice();

    start();
    EXPECT_EQ(slot(0), "Saved Album");
    EXPECT_EQ(slot(1), "Saved Song");
    EXPECT_EQ(readout(202), "Saved Album");
}

TEST_F(DiscTextTitlesWidgetTest, AnImageWithoutNamesKeepsTheDefaults)
{
    cdromSource.set(writeImage("plain", 2).c_str());
    start();
    EXPECT_EQ(slot(0), "Unknown");
    EXPECT_EQ(slot(2), "Track 2");
}

TEST(Latin1Of, KeepsLatin1AndMarksTheRest)
{
    struct Case {
        const char* utf8;
        std::string latin1;
    };
    const Case cases[] = {
        { "Plain", "Plain" },
        { "  Caf\xC3\xA9  ", "Caf\xE9" },
        { "\xE2\x82\xAC 5", "? 5" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(latin1Of(c.utf8), c.latin1) << c.utf8;
}

} // namespace
