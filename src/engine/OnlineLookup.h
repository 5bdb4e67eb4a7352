// The online title database as a source of default titles for discs the index lacks: asks
// once per disc and run, keeps what it found for the run, and puts it into the engine's title
// slots. It is not a store: the index learns the titles only when the user saves them in the
// CD Index dialog. Failures cost nothing but one line on standard error.
#pragma once

#include "engine/OnlineAnswer.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

class DiscEngine;

namespace online {
class WebFetch;
}

class OnlineLookup {
public:
    OnlineLookup();
    ~OnlineLookup();
    OnlineLookup(const OnlineLookup&) = delete;
    OnlineLookup& operator=(const OnlineLookup&) = delete;

    // UI thread, for a disc the index lacks whose slots hold the default titles: puts the
    // titles found for it this run into the slots, or asks for them when this run has not
    // yet asked. Never waits on the network.
    void offerTitles(DiscEngine& engine);

    // Runs on the UI thread when titles have come for a disc; whoever shows the slots reads
    // them again (lookupTitles puts them in, where the disc is still the one in the drive).
    std::function<void()> titlesArrived;

private:
    void answered(const std::string& identity, OnlineAnswer answer);

    std::set<std::string> m_asked; // identities asked this run, whatever came of it
    std::map<std::string, OnlineTitles> m_found;
    std::unique_ptr<online::WebFetch> m_fetch; // made at the first request
};
