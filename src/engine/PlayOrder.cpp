// The shuffled play order.
#include "engine/DiscEngine.h"
#include "engine/Random.h"

void DiscEngine::shuffleOrder()
{
    const int n = trackCount;
    orderCount = trackCount;
    std::array<std::uint8_t, 256> pool {};
    for (int i = 1; i <= n; ++i)
        pool[i] = static_cast<std::uint8_t>(i);
    // Filled from the last entry back to the first; each draw picks from the tracks left.
    for (int i = n; i >= 1; --i) {
        const int r = random(i) + 1;
        playOrder[i] = pool[r];
        if (r < i)
            pool[r] = pool[i];
    }
    orderPos = 1;
}
