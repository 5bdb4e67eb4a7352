// What the online title database's answer about one disc offers the CD Index dialog: the
// disc's title and its track titles, already in the index's form. Reading an answer never
// trusts it: any shape, size or type of content gives titles or a reason, never a fault.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace online {
struct WebAnswer;
}

struct OnlineTitles {
    std::string disc; // "Artist - Album" as index bytes; empty when the answer names neither
    std::vector<std::string> tracks; // tracks[0] is track 1; an empty title names nothing
};

struct OnlineAnswer {
    bool found = false;
    OnlineTitles titles;
    std::string why; // without titles: what the answer lacked, for one line on standard error
};

// The titles of the disc with this identity and track count, from the database's answer to
// a disc-id lookup: the release whose medium holds the disc; among several, the first whose
// medium has as many tracks as the disc.
OnlineAnswer readOnlineAnswer(
    const online::WebAnswer& answer, std::string_view discIdentity, int trackCount);
