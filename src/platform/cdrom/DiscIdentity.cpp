// The disc identity through libdiscid, fed with a table of contents read earlier.
#include "platform/cdrom/DiscIdentity.h"

#include <discid/discid.h>

#include <array>
#include <memory>

namespace cdrom {

namespace {

    // Offsets count from the start of the lead-in, which our sector numbers leave out.
    constexpr int kLeadInSectors = 150;
    // Between an enhanced disc's audio session and its data track lie a lead-out, a lead-in and
    // a pre-gap; the audio session ends that much before the data track starts.
    constexpr int kSessionGapSectors = 11400;
    constexpr int kMaxTracks = 99;

    struct DiscIdFree {
        void operator()(DiscId* disc) const { discid_free(disc); }
    };

}

DiscIdentity discIdentityOf(const TableOfContents& toc)
{
    int count = static_cast<int>(toc.tracks.size());
    int end = toc.endSector();
    // A data track closing a disc of audio is a second session that the id leaves out.
    if (count > 1 && !toc.tracks.back().audio) {
        end = toc.tracks.back().firstSector - kSessionGapSectors;
        --count;
    }
    if (count < 1 || count > kMaxTracks)
        return {};

    std::array<int, kMaxTracks + 1> offsets {};
    offsets[0] = end + kLeadInSectors;
    for (int i = 0; i < count; ++i)
        offsets[static_cast<std::size_t>(i) + 1]
            = toc.tracks[static_cast<std::size_t>(i)].firstSector + kLeadInSectors;

    std::unique_ptr<DiscId, DiscIdFree> disc(discid_new());
    if (!disc || !discid_put(disc.get(), 1, count, offsets.data()))
        return {};
    return { discid_get_id(disc.get()), count };
}

} // namespace cdrom
