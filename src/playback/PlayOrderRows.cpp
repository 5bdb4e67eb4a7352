// The row texts of the play-order dialogs.
#include "playback/PlayOrderRows.h"

#include "engine/DiscEngine.h"
#include "platform/mci/Mci.h"

namespace {

// The length of an Available row's number and spaces, which the Selected row drops.
constexpr std::size_t kAvailablePrefixChars = 5;

std::string titleOf(const DiscEngine& engine, int track)
{
    // A track outside 0 to kTitleSlots - 1 gets an empty title rather than reading past the table.
    return track >= 0 && track < kTitleSlots ? std::string(engine.titles[track].data())
                                             : std::string();
}

}

std::string availableRow(const DiscEngine& engine, int track)
{
    return zeroPadText(track) + "   " + titleOf(engine, track);
}

std::string selectedRow(int entry, const std::string& availableRowOfTrack)
{
    // Cutting off the Available row's prefix keeps only its title; a row no longer than the prefix
    // yields an empty title, and the entry number then takes the track number's place.
    const std::string title = availableRowOfTrack.size() > kAvailablePrefixChars
        ? availableRowOfTrack.substr(kAvailablePrefixChars)
        : std::string();
    return zeroPadText(entry) + "   " + title;
}

std::string jumpRow(const DiscEngine& engine, int entry)
{
    const int track = engine.playOrder[entry];
    // In Normal mode the row names just the track; in the other modes the entry number leads and
    // the track follows in parentheses.
    if (engine.playMode == Normal)
        return zeroPadText(track) + " " + titleOf(engine, track);
    return zeroPadText(entry) + " (" + zeroPadText(track) + ") " + titleOf(engine, track);
}

std::string playlistRow(int entry, int track)
{
    return zeroPadText(entry) + " -- " + zeroPadText(track);
}

std::string lengthText(std::uint32_t packedLength)
{
    // Only bytes 0 and 1, minutes and seconds, are shown; the frames byte is dropped.
    return zeroPadText(static_cast<int>(mci::byteOf(packedLength, 0))) + ":"
        + zeroPadText(static_cast<int>(mci::byteOf(packedLength, 1)));
}

std::string trackInfoRow(const DiscEngine& engine, int track, std::uint32_t packedLength)
{
    return zeroPadText(track) + " - " + lengthText(packedLength) + " - " + titleOf(engine, track);
}
