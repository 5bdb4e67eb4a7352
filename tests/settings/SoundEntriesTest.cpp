// The sound applet's entries: read from WIN.INI [sounds], changed, and written back with every
// other line kept byte for byte.
#include "FileText.h"
#include "ScopedEnv.h"
#include "TempDir.h"

#include "settings/SoundEntries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

class SoundEntriesTest : public testing::Test {
protected:
    std::string path() const { return (dir.path() / "WIN.INI").string(); }
    // Written in binary so the CR LF pairs reach the file unchanged and the saved file can be
    // compared byte for byte.
    void write(const std::string& text) const { std::ofstream(path(), std::ios::binary) << text; }

    TempDir dir;
    // Declared after dir because path() reads it.
    ScopedEnv winIni { "QUIBREL_WININI", path().c_str() };
};

// Holds the cases the parser must get through: a comment line, CR LF endings, blanks around = and
// the comma, an entry with no description, and no newline at the end.
const std::string kBefore = "; the user's own file\r\n[windows]\r\nload=\r\n\r\n[sounds]\r\n"
                            "SystemStart=chimes.wav,Windows Start\r\n"
                            "quibrelplay=/opt/q/lazer.wav, Quibrel : Play\r\n"
                            "quibrelstop = /opt/q/click.wav , Quibrel : Stop\r\n"
                            "bare=/x/y.wav\r\n\r\n[later]\r\nk=v";

TEST_F(SoundEntriesTest, ListsEveryEntryByItsDescription)
{
    write(kBefore);
    SoundEntries sounds;
    sounds.load();
    ASSERT_EQ(sounds.entries().size(), 4u);
    struct {
        const char* key;
        const char* file;
        const char* listName;
    } expected[] = {
        { "SystemStart", "chimes.wav", "Windows Start" },
        { "quibrelplay", "/opt/q/lazer.wav", "Quibrel : Play" },
        { "quibrelstop", "/opt/q/click.wav", "Quibrel : Stop" },
        { "bare", "/x/y.wav", "bare" },
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sounds.entries()[i].key, expected[i].key);
        EXPECT_EQ(sounds.entries()[i].file, expected[i].file);
        // An entry with no description is listed by its key, as bare shows; the blanks around the
        // file and the description are trimmed.
        EXPECT_EQ(SoundEntries::listName(sounds.entries()[i]), expected[i].listName);
    }
}

TEST_F(SoundEntriesTest, SavingChangesOnlyTheChangedEntriesLines)
{
    write(kBefore);
    SoundEntries sounds;
    sounds.load();
    sounds.setFile(1, "/home/u/zap.wav");
    sounds.setFile(2, ""); // none
    // Setting the same file leaves the entry unchanged, so its line, with no blank after the
    // comma, is kept as it was.
    sounds.setFile(0, "chimes.wav"); // the same file: no change
    ASSERT_TRUE(sounds.save());
    std::string after = kBefore;
    auto replace = [&](const std::string& line, const std::string& by) {
        after.replace(after.find(line), line.size(), by);
    };
    replace("quibrelplay=/opt/q/lazer.wav, Quibrel : Play",
        "quibrelplay=/home/u/zap.wav, Quibrel : Play");
    // A changed line is rewritten as key=file, description and loses its original blanks; an empty
    // file keeps the comma and the description.
    replace("quibrelstop = /opt/q/click.wav , Quibrel : Stop", "quibrelstop=, Quibrel : Stop");
    EXPECT_EQ(fileText(path()), after);

    SoundEntries again;
    again.load();
    EXPECT_EQ(again.entries()[1].file, "/home/u/zap.wav");
    EXPECT_EQ(again.entries()[2].file, "");
    // Reloading shows that the emptied entry still has its description.
    EXPECT_EQ(again.entries()[2].description, "Quibrel : Stop");
}

} // namespace
