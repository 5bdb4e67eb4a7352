// The disc identity of a table of contents: the value libdiscid gives for the disc as the
// database sees it (offsets from the start of the lead-in, a trailing data session left out).
#include "platform/cdrom/DiscIdentity.h"

#include <discid/discid.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kLeadIn = 150;

// The table of contents as our drives report it: sectors from the end of the lead-in.
cdrom::TableOfContents tocOf(const std::vector<int>& offsets, int leadOut, bool dataLast = false)
{
    cdrom::TableOfContents toc;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const int next = i + 1 < offsets.size() ? offsets[i + 1] : leadOut;
        toc.tracks.push_back({ offsets[i] - kLeadIn, next - offsets[i], true });
    }
    toc.tracks.back().audio = !dataLast;
    return toc;
}

// libdiscid's own answer for the audio tracks first..last ending at leadOut.
std::string libdiscidId(const std::vector<int>& offsets, int count, int leadOut)
{
    std::vector<int> put(100, 0);
    put[0] = leadOut;
    for (int i = 0; i < count; ++i)
        put[std::size_t(i) + 1] = offsets[std::size_t(i)];
    std::unique_ptr<DiscId, void (*)(DiscId*)> disc(discid_new(), discid_free);
    EXPECT_TRUE(discid_put(disc.get(), 1, count, put.data()));
    return discid_get_id(disc.get());
}

TEST(DiscIdentity, IsTheIdLibdiscidGivesForTheDisc)
{
    // libdiscid's documented 22-track example.
    const std::vector<int> example { 150, 9700, 25887, 39297, 53795, 63735, 77517, 94877, 107270,
        123552, 135522, 148422, 161197, 174790, 192022, 205545, 218010, 228700, 239590, 255470,
        266932, 288750 };
    const cdrom::DiscIdentity documented = cdrom::discIdentityOf(tocOf(example, 303602));
    EXPECT_EQ(documented.id, "xUp1F2NkfP8s8jaeFn_Av3jNEI4-");
    EXPECT_EQ(documented.trackCount, 22);

    struct Case {
        std::vector<int> offsets;
        int leadOut;
    };
    const Case cases[] = {
        { { 150 }, 279187 }, { { 150, 75408, 130223 }, 336103 },
        { { 182, 20000, 40000, 60000 }, 80000 }, // a pre-gap before track 1
    };
    for (const Case& c : cases) {
        const cdrom::DiscIdentity identity = cdrom::discIdentityOf(tocOf(c.offsets, c.leadOut));
        EXPECT_EQ(identity.id, libdiscidId(c.offsets, int(c.offsets.size()), c.leadOut));
        EXPECT_EQ(identity.trackCount, int(c.offsets.size()));
    }
}

TEST(DiscIdentity, AnEnhancedDiscLeavesItsDataSessionOut)
{
    // Two audio tracks, then a data track in a session of its own: the audio session ends
    // 11400 sectors before the data track starts.
    const std::vector<int> offsets { 150, 30000, 80000 };
    const cdrom::DiscIdentity identity = cdrom::discIdentityOf(tocOf(offsets, 120000, true));
    EXPECT_EQ(identity.id, libdiscidId(offsets, 2, 80000 - 11400));
    EXPECT_EQ(identity.trackCount, 2);
}

TEST(DiscIdentity, NoTracksNoIdentity) { EXPECT_TRUE(cdrom::discIdentityOf({}).id.empty()); }

} // namespace
