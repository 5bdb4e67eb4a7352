// What the Disc Info dialog shows.
#include "playback/DiscInfo.h"

#include "engine/DeviceStatus.h"
#include "engine/DiscEngine.h"
#include "engine/PlayTexts.h"
#include "platform/mci/Mci.h"
#include "playback/PlayOrderRows.h"

namespace {

// Lengths come back packed as minutes, seconds, frames. Neither waits nor asks for a notice.
std::uint32_t lengthQuery(
    const DiscEngine& engine, platform::WindowHandle callback, std::uint32_t flags, int track)
{
    // The track number goes as the status query's extra argument; for the disc's total it is 0 and
    // only MCI_STATUS_ITEM is set.
    return deviceStatus(engine.deviceId, callback, flags, mci::MCI_STATUS_LENGTH,
        static_cast<std::uint32_t>(track));
}

// An index at or past the table's end gives an empty text, so index 3 of a three-entry table
// yields "".
template <std::size_t N> std::string textOf(const std::array<const char*, N>& texts, unsigned index)
{
    return index < N ? texts[index] : "";
}

// Turns a row into -1 when it falls outside the list: with 5 rows, 2 stays 2, while 5 or -1 become
// -1, and an empty list gives -1 for any row.
int rowOrNone(int row, std::size_t rows) { return row >= 0 && row < int(rows) ? row : -1; }

}

DiscInfo DiscInfo::read(const DiscEngine& engine, platform::WindowHandle callback)
{
    DiscInfo info;
    info.title = engine.titles[0].data();
    info.tracks = zeroPadText(engine.trackCount);
    info.totalLength = lengthText(lengthQuery(engine, callback, mci::MCI_STATUS_ITEM, 0));
    info.status = textOf(kPlayStateTexts, engine.playState);
    info.mode = textOf(kPlayModeNames, engine.playMode);
    for (int k = 1; k <= engine.orderCount; ++k)
        info.playlistRows.push_back(playlistRow(k, engine.playOrder[k]));
    for (int t = 1; t <= engine.trackCount; ++t) {
        const std::uint32_t length
            = lengthQuery(engine, callback, mci::MCI_STATUS_ITEM | mci::MCI_TRACK, t);
        info.trackRows.push_back(trackInfoRow(engine, t, length));
    }
    const bool playing = engine.playState == Playing;
    // While playing, the current position minus one picks its row, since row k - 1 holds entry k;
    // otherwise the first row is picked.
    info.playlistSelection = rowOrNone(playing ? engine.orderPos - 1 : 0, info.playlistRows.size());
    info.trackSelection = rowOrNone(playing ? engine.currentTrack - 1 : 0, info.trackRows.size());
    return info;
}
