// Answers of the online title database to a disc-id lookup, recorded in the service's shape,
// and the titles each offers: which release and medium are taken, and the titles in the
// index's form. No answer, however broken, gives anything but titles or a reason.
#include "engine/OnlineAnswer.h"

#include "platform/online/WebFetch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// kDisc is the disc id that every lookup in this file asks for. kOther is a second id, so a medium
// can carry a disc that does not match.
constexpr const char* kDisc = "xUp1F2NkfP8s8jaeFn_Av3jNEI4-";
constexpr const char* kOther = "Wn8eRBtfLDfM0qjYPdxrz.Zjs_U-";

std::string track(int position, const std::string& title)
{
    return R"({"id":"t)" + std::to_string(position) + R"(","number":")" + std::to_string(position)
        + R"(","position":)" + std::to_string(position) + R"(,"length":180000,"title":")" + title
        + R"(","recording":{"id":"r","title":")" + title + R"(","length":180000}})";
}

// Builds one medium whose track-count and offset-count both equal titles.size(), with one disc
// entry carrying discId. Tracks are numbered from 1 in the order given. The count matters: in the
// two-release case the 2-track medium is passed over for the first release whose medium has 3.
std::string medium(int position, const std::string& discId, const std::vector<std::string>& titles)
{
    std::string tracks;
    for (std::size_t i = 0; i < titles.size(); ++i)
        tracks += (i ? "," : "") + track(int(i) + 1, titles[i]);
    return R"({"position":)" + std::to_string(position)
        + R"(,"title":"","format":"CD","track-offset":0,"track-count":)"
        + std::to_string(titles.size()) + R"(,"discs":[{"id":")" + discId
        + R"(","sectors":303602,"offset-count":)" + std::to_string(titles.size())
        + R"(,"offsets":[150]}],"tracks":[)" + tracks + "]}";
}

// Builds one release. The credits and media are already-encoded JSON fragments that the caller
// joins with commas, so several credits or media fit in one string.
std::string release(const std::string& title, const std::string& credits, const std::string& media)
{
    return R"({"id":"rel","title":")" + title + R"(","status":"Official","artist-credit":[)"
        + credits + R"(],"media":[)" + media + "]}";
}

// join is the text placed after this name, so credit("A", " & ") followed by credit("B") reads "A
// & B", as the joined-credits case expects.
std::string credit(const std::string& name, const std::string& join = "")
{
    return R"({"name":")" + name + R"(","joinphrase":")" + join + R"(","artist":{"id":"a","name":")"
        + name + R"(","sort-name":")" + name + R"("}})";
}

// Wraps the releases into a full answer for kDisc with three offsets. An empty list gives
// "releases":[], which must yield no titles.
std::string answer(const std::vector<std::string>& releases)
{
    std::string all;
    for (std::size_t i = 0; i < releases.size(); ++i)
        all += (i ? "," : "") + releases[i];
    return std::string(R"({"id":")") + kDisc
        + R"(","sectors":303602,"offset-count":3,"offsets":[150,9700,25887],"releases":[)" + all
        + "]}";
}

// One recorded answer: the HTTP status and body fed in, and whether titles are expected. disc and
// tracks are compared only when found is true.
struct Case {
    const char* name;
    int status;
    std::string body;
    bool found;
    std::string disc;
    std::vector<std::string> tracks;
};

TEST(OnlineAnswer, RecordedAnswers)
{
    const std::string one = answer(
        { release("Album", credit("Artist"), medium(1, kDisc, { "One", "Two", "Three" })) });
    // UTF-8 text with characters outside Latin-1. The expected strings show that each such
    // character becomes a single '?', while the one Latin-1 character keeps its Latin-1 byte.
    const std::string wide = "\xE6\x9D\xB1\xE4\xBA\xAC Mot\xC3\xB6rhead \xE2\x82\xAC";
    // At 45 characters it is longer than the 39 that a title keeps.
    const std::string longTitle(45, 'x');
    const Case cases[] = {
        { "one release", 200, one, true, "Artist - Album", { "One", "Two", "Three" } },
        { "joined credits", 200,
            answer({ release("Duets", credit("A", " & ") + "," + credit("B"),
                medium(1, kDisc, { "x", "y", "z" })) }),
            true, "A & B - Duets", { "x", "y", "z" } },
        { "the second disc of a release", 200,
            answer({ release("Box", credit("Artist"),
                medium(1, kOther, { "a1", "a2", "a3" }) + ","
                    + medium(2, kDisc, { "b1", "b2", "b3" })) }),
            true, "Artist - Box", { "b1", "b2", "b3" } },
        { "two releases: the first with as many tracks", 200,
            answer({ release("Short", credit("Artist"), medium(1, kDisc, { "s1", "s2" })),
                release("Right", credit("Artist"), medium(1, kDisc, { "r1", "r2", "r3" })),
                release("Later", credit("Artist"), medium(1, kDisc, { "l1", "l2", "l3" })) }),
            true, "Artist - Right", { "r1", "r2", "r3" } },
        { "a release of another disc", 200,
            answer({ release("Else", credit("Artist"), medium(1, kOther, { "a", "b", "c" })) }),
            false, {}, {} },
        { "no release", 200, answer({}), false, {}, {} },
        { "a stub without releases", 200,
            R"({"id":"x","title":"Stub","artist":"Someone","track-count":3,"tracks":[]})", false,
            {}, {} },
        { "404", 404,
            R"({"error":"Not Found","help":"For usage, please see: https://musicbrainz.org/development/mmd"})",
            false, {}, {} },
        { "503", 503, R"({"error":"Your requests are exceeding the allowable rate limit."})", false,
            {}, {} },
        { "no answer", 0, "", false, {}, {} },
        { "truncated", 200, one.substr(0, one.size() / 2), false, {}, {} },
        { "not an object", 200, "[1,2,3]", false, {}, {} },
        { "releases of the wrong type", 200, R"({"releases":"none"})", false, {}, {} },
        { "members of the wrong types", 200,
            std::string(
                R"({"releases":[{"title":7,"artist-credit":{"name":"x"},"media":[{"track-count":3,"discs":[{"id":")")
                + kDisc
                + R"("}],"tracks":[{"position":"1","title":5},{"position":2,"title":["T"]},{"position":3,"title":"Fine"},7]}]}]})",
            true, "", { "", "", "Fine" } },
        { "titles beyond Latin-1 and 39 characters", 200,
            answer({ release(wide, credit("Artist"),
                medium(1, kDisc, { wide, longTitle, "Bad\\u001aByte\\u0001" })) }),
            true, "Artist - ?? Mot\xF6rhead ?",
            { "?? Mot\xF6rhead ?", std::string(39, 'x'), "Bad?Byte?" } },
    };
    // Every case is read as the same lookup: disc kDisc, with 3 tracks expected.
    for (const Case& c : cases) {
        online::WebAnswer web;
        web.status = c.status;
        web.body = QByteArray::fromStdString(c.body);
        const OnlineAnswer got = readOnlineAnswer(web, kDisc, 3);
        EXPECT_EQ(got.found, c.found) << c.name;
        // found and why exclude each other. Each answer gives either titles or a reason, never
        // both and never neither.
        EXPECT_EQ(got.found, got.why.empty()) << c.name;
        // On a failed lookup the titles are not compared; only the presence of a reason is checked
        // above.
        if (!c.found)
            continue;
        EXPECT_EQ(got.titles.disc, c.disc) << c.name;
        EXPECT_EQ(got.titles.tracks, c.tracks) << c.name;
    }
}

} // namespace
