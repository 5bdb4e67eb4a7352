// Asking the online title database about a disc, and offering what it answers.
#include "engine/OnlineLookup.h"

#include "engine/DiscEngine.h"
#include "platform/cdrom/DiscIdentity.h"
#include "platform/mci/Mci.h"
#include "platform/online/WebFetch.h"
#include "platform/system/Process.h"

#include <cstdio>

namespace {

// Looks up disc titles online and offers them: offerTitles fills the engine's title slots from
// titles kept for the disc's identity, or, for an identity not yet asked this run, starts one
// fetch that does not wait. Its answer goes through answered(), which logs a failure or keeps the
// titles and calls titlesArrived so the caller can offer again, this time from m_found. An
// environment variable can replace the default service base.
constexpr const char* kDefaultServiceUrl = "https://musicbrainz.org/ws/2";
// The service asks every client to name itself and a way to reach its makers.
// FIXME: the project's public address, once it has one.
constexpr const char* kProjectAddress = "https://quibrel.invalid/";

std::string serviceUrl()
{
    std::string base
        = platform::environmentValue("QUIBREL_MUSICBRAINZ_URL").value_or(kDefaultServiceUrl);
    // Trailing slashes are stripped so the appended "/discid/" path has exactly one slash:
    // "x/ws/2//" becomes "x/ws/2".
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

std::string userAgent()
{
    return std::string("Quibrel/") + QUIBREL_VERSION + " ( " + kProjectAddress + " )";
}

}

OnlineLookup::OnlineLookup() = default;
OnlineLookup::~OnlineLookup() = default;

void OnlineLookup::offerTitles(DiscEngine& engine)
{
    if (!engine.lookupOnline)
        return;
    cdrom::TableOfContents toc;
    if (!mci::mciGetTableOfContents(engine.deviceId, toc))
        return;
    const cdrom::DiscIdentity disc = cdrom::discIdentityOf(toc);
    if (disc.id.empty())
        return;

    if (const auto found = m_found.find(disc.id); found != m_found.end()) {
        const OnlineTitles& titles = found->second;
        if (!titles.disc.empty())
            setTitle(engine.titles[0], titles.disc);
        // Titles past the disc's track count are dropped: with 12 titles and trackCount 10, only
        // slots 1 to 10 are set; an empty title leaves the slot's default.
        for (std::size_t i = 0; i < titles.tracks.size() && i + 1 <= engine.trackCount; ++i) {
            if (!titles.tracks[i].empty())
                setTitle(engine.titles[i + 1], titles.tracks[i]);
        }
        return;
    }
    // The identity is marked before the request is sent, so a pending or failed lookup is never
    // asked again this run; a second offer while waiting returns here.
    if (!m_asked.insert(disc.id).second)
        return;
    if (!m_fetch)
        m_fetch = std::make_unique<online::WebFetch>(online::WebFetch::Rules { userAgent() });
    const std::string url
        = serviceUrl() + "/discid/" + disc.id + "?inc=artist-credits+recordings&fmt=json";
    // Identity and track count are captured by value, since the disc in the drive may change
    // before the answer arrives.
    m_fetch->get(url, [this, id = disc.id, count = disc.trackCount](online::WebAnswer answer) {
        answered(id, readOnlineAnswer(answer, id, count));
    });
}

void OnlineLookup::answered(const std::string& identity, OnlineAnswer answer)
{
    if (!answer.found) {
        std::fprintf(stderr, "quibrel: no online titles for disc %s: %s\n", identity.c_str(),
            answer.why.c_str());
        return;
    }
    m_found.emplace(identity, std::move(answer.titles));
    if (titlesArrived)
        titlesArrived();
}
