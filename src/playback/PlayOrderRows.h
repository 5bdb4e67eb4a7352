// The row texts of the play-order dialogs: the Program dialog's Available and Selected lists,
// the Jump dialog's list, and the Disc Info dialog's track and playlist boxes. Titles come from
// the engine's slots as Latin-1 bytes; rows are returned the same way.
#pragma once

#include <cstdint>
#include <string>

class DiscEngine;

// "07   Track 7": the track number, three spaces, its title.
std::string availableRow(const DiscEngine& engine, int track);
// Entry i of a program: i, three spaces, and the title that the Available row of the entry's
// track carries after its first five characters.
std::string selectedRow(int entry, const std::string& availableRowOfTrack);
// Entry i of the play order: "07 Track 7" in normal mode, "03 (07) Track 7" otherwise.
std::string jumpRow(const DiscEngine& engine, int entry);
// Entry k of the play order as the Disc Info playlist shows it: "03 -- 07".
std::string playlistRow(int entry, int track);
// A packed minute/second/frame length as "03:09".
std::string lengthText(std::uint32_t packedLength);
// Track t as the Disc Info track box shows it: "04 - 03:09 - Track 4".
std::string trackInfoRow(const DiscEngine& engine, int track, std::uint32_t packedLength);
