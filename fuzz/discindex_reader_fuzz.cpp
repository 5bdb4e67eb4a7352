// Fuzzes the disc index search: any bytes as cdlist.idx, looked up for any disc; no slot is
// written past its end and every slot stays terminated.
#include "engine/DiscIndexFile.h"
#include "engine/IndexReader.h"

#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    DiscId id = input.ConsumeIntegralInRange<DiscId>(-20, 15555);
    std::uint8_t trackCount = input.ConsumeIntegral<std::uint8_t>();
    std::vector<unsigned char> index = input.ConsumeRemainingBytes<unsigned char>();

    TitleSlots titles {};
    IndexReader reader(std::span<const unsigned char>(index.data(), index.size()));
    if (!DiscIndexFile::findTitles(reader, id, trackCount, titles))
        DiscIndexFile::putDefaultTitles(titles, 0, trackCount);
    for (const auto& slot : titles) {
        if (slot.back() != '\0')
            std::abort();
    }
    return 0;
}
