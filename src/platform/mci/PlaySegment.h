// The CD-audio device's bookkeeping of where the stream stands on the disc: a segment is a run
// of disc frames that the CD stream carries without a break, from stream index `stream` on,
// starting with disc frame `frame`. Pure arithmetic over the indices that the stream and the
// output report; it reads no stream and starts nothing.
#pragma once

#include <algorithm>
#include <cstdint>

namespace mci {

struct PlaySegment {
    std::uint64_t stream = 0;
    std::int64_t frame = 0;

    // The disc frame that stream index `index` of the segment carries.
    constexpr std::int64_t frameAt(std::uint64_t index) const
    {
        return frame + static_cast<std::int64_t>(index - stream);
    }
    // The stream index that carries disc frame `discFrame`.
    constexpr std::uint64_t indexOf(std::int64_t discFrame) const
    {
        return stream + static_cast<std::uint64_t>(discFrame - frame);
    }

    // The disc frame being heard while playing: the output has taken up to readIndex and holds
    // `queued` of those frames unheard. Never before the segment's start, never past rangeEnd.
    constexpr std::int64_t heardFrame(
        std::uint64_t readIndex, std::uint64_t queued, std::int64_t rangeEnd) const
    {
        const std::uint64_t heard = readIndex > stream + queued ? readIndex - queued : stream;
        return std::min(rangeEnd, frameAt(heard));
    }

    // The disc frame heard last once the output has been stopped at readIndex and has thrown
    // away `discarded` frames. Not held to the range's start: after a join, the last frames of
    // the range before are still to be heard when they were thrown away, and a resume plays
    // them.
    constexpr std::int64_t heardFrameAfterDiscard(
        std::uint64_t readIndex, std::uint64_t discarded, std::int64_t rangeEnd) const
    {
        const std::uint64_t heard = readIndex - std::min(discarded, readIndex - stream);
        return std::min(frameAt(heard), rangeEnd);
    }
};

} // namespace mci
