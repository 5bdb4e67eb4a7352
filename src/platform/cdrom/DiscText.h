// The names a disc carries itself (CD-Text): the album's title and performer and the track
// titles, as UTF-8 text. Empty strings where the disc names nothing.
#pragma once

#include <string>
#include <vector>

namespace cdrom {

struct DiscText {
    std::string title;
    std::string performer;
    std::vector<std::string> trackTitles; // trackTitles[0] is track 1

    bool empty() const
    {
        if (!title.empty() || !performer.empty())
            return false;
        for (const auto& t : trackTitles)
            if (!t.empty())
                return false;
        return true;
    }
};

} // namespace cdrom
