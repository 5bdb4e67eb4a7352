// Fuzzes the disc index rewrite: any bytes as the old cdlist.idx and any titles for a disc.
// The new index must give back the saved titles, and every other disc must read exactly as it
// did in the old index.
#include "engine/DiscIndexFile.h"
#include "engine/IndexReader.h"
#include "engine/IndexWriter.h"

#include <algorithm>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

TitleSlots lookup(
    std::span<const unsigned char> index, DiscId id, std::uint8_t trackCount, bool& found)
{
    TitleSlots titles {};
    IndexReader reader(index);
    found = DiscIndexFile::findTitles(reader, id, trackCount, titles);
    return titles;
}

std::span<const unsigned char> bytesOf(const std::string& text)
{
    return { reinterpret_cast<const unsigned char*>(text.data()), text.size() };
}

// What a title reads back as: up to its terminator, without the bytes that end a record or the
// file, at most 49 characters.
TitleSlot savedForm(const TitleSlot& slot)
{
    TitleSlot saved {};
    std::size_t length = 0;
    for (std::size_t i = 0; i + 1 < slot.size() && slot[i] != '\0'; ++i) {
        if (slot[i] != '\x01' && slot[i] != '\x1A')
            saved[length++] = slot[i];
    }
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    DiscId id = input.ConsumeIntegralInRange<DiscId>(0, 15555);
    DiscId other = input.ConsumeIntegralInRange<DiscId>(0, 15555);
    std::uint8_t trackCount = input.ConsumeIntegralInRange<std::uint8_t>(0, 120);
    TitleSlots titles {};
    for (int i = 0; i <= std::min<int>(trackCount, kTitleSlots - 1); ++i) {
        std::string text = input.ConsumeRandomLengthString(60);
        std::copy_n(
            text.begin(), std::min<std::size_t>(text.size(), kTitleSlotBytes), titles[i].begin());
    }
    std::string old = input.ConsumeRemainingBytesAsString();

    IndexReader reader(bytesOf(old));
    IndexWriter writer;
    DiscIndexFile::copyOtherRecords(reader, id, writer);
    DiscIndexFile::appendRecord(writer, id, trackCount, titles);

    bool found = false;
    TitleSlots read = lookup(bytesOf(writer.bytes()), id, trackCount, found);
    if (!found)
        std::abort();
    for (int i = 0; i <= std::min<int>(trackCount, kTitleSlots - 1); ++i) {
        if (read[i] != savedForm(titles[i]))
            std::abort();
    }

    if (other != id) {
        bool foundBefore = false;
        bool foundAfter = false;
        TitleSlots before = lookup(bytesOf(old), other, trackCount, foundBefore);
        TitleSlots after = lookup(bytesOf(writer.bytes()), other, trackCount, foundAfter);
        if (foundBefore != foundAfter || before != after)
            std::abort();
    }
    return 0;
}
