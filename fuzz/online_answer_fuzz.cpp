// The reader of the online title database's answers: any bytes, as the body of a successful
// answer, give titles or a reason; never a crash, a read out of bounds or a title the index
// cannot hold.
#include "engine/OnlineAnswer.h"
#include "platform/online/WebFetch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int trackCount = 1 + data[0] % 99; // the disc's count steers which medium is taken
    online::WebAnswer answer;
    answer.status = 200;
    answer.body
        = QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const OnlineAnswer read = readOnlineAnswer(answer, "xUp1F2NkfP8s8jaeFn_Av3jNEI4-", trackCount);
    if (!read.found)
        return 0;
    auto holdable = [](const std::string& title) {
        if (title.size() > 39)
            return false;
        for (char c : title) {
            if (c == 0x00 || c == 0x01 || c == 0x1A)
                return false;
        }
        return true;
    };
    if (!holdable(read.titles.disc)
        || read.titles.tracks.size() != static_cast<std::size_t>(trackCount))
        std::abort();
    for (const std::string& title : read.titles.tracks) {
        if (!holdable(title))
            std::abort();
    }
    return 0;
}
