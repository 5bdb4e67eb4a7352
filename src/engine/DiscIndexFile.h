// The disc index cdlist.idx: the lookup of a disc's titles and the rewrite that stores them,
// on files in one directory, and their halves on byte streams. Knows nothing of windows or
// message boxes; DiscEngine::lookupTitles and writeDiscRecord wrap it.
#pragma once

#include "engine/IndexError.h"
#include "engine/TitleSlot.h"

#include <cstdint>
#include <functional>
#include <string>

class IndexReader;
class IndexWriter;

class DiscIndexFile {
public:
    // directory ends in '/'.
    explicit DiscIndexFile(std::string directory);

    static constexpr const char* kTempName = "cdlist.tmp";
    std::string indexPath() const { return directory_ + "cdlist.idx"; }
    std::string tempPath() const { return directory_ + kTempName; }

    // Fills the title slots for the disc from the index, or with the default titles; true when
    // the disc has a record. A missing index leaves slots past trackCount as they were.
    bool lookup(DiscId id, std::uint8_t trackCount, TitleSlots& titles) const;

    // Replaces the disc's record by one made of its titles, as the last record. The new index is
    // built completely in cdlist.tmp, synced, and renamed over cdlist.idx, so a crash at any
    // point leaves the old or the new index whole; a linked index stays a link and keeps its
    // mode. On an error the index is untouched and the temporary file removed.
    IndexError rewrite(DiscId id, std::uint8_t trackCount, const TitleSlots& titles) const;

    // The search of lookup on a byte stream. When found, slots 0..trackCount hold the record's
    // titles, and the default titles where the record ends early. Otherwise untouched.
    static bool findTitles(
        IndexReader& index, DiscId id, std::uint8_t trackCount, TitleSlots& titles);
    // The copy of rewrite: every record but the disc's, byte for byte.
    static void copyOtherRecords(IndexReader& index, DiscId id, IndexWriter& out);
    static void appendRecord(
        IndexWriter& out, DiscId id, std::uint8_t trackCount, const TitleSlots& titles);
    // "Unknown" in slot 0, "Track i" in slot i, for first..trackCount.
    static void putDefaultTitles(TitleSlots& titles, int first, std::uint8_t trackCount);

    // For tests: consulted before each file operation of rewrite; a nonzero answer (an errno)
    // makes that operation fail with it. Pass an empty function to remove it.
    using FaultHook = std::function<int(IndexStep step)>;
    static void setFaultHook(FaultHook hook);

private:
    std::string directory_;
};
