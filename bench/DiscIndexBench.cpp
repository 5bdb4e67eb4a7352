// Speed of the disc index with 10,000 discs (about 5 MB): looking up the last record and
// rewriting the file with one disc's record replaced. QUIBREL_BENCH_DIR picks the directory
// (default: a fresh one under /tmp), since the rewrite's sync depends on the file system.
#include "IndexDirectory.h"
#include "discindex/DiscIndexFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void lookupLastRecord(benchmark::State& state)
{
    IndexDirectory dir;
    DiscIndexFile index(dir.directory());
    TitleSlots titles {};
    for (auto _ : state) {
        bool found = index.lookup(kDiscs, kTracks, titles);
        benchmark::DoNotOptimize(found);
    }
    state.counters["index_bytes"] = static_cast<double>(dir.indexBytes());
}
BENCHMARK(lookupLastRecord)->Unit(benchmark::kMillisecond);

void rewriteIndex(benchmark::State& state)
{
    IndexDirectory dir;
    DiscIndexFile index(dir.directory());
    TitleSlots titles {};
    for (int i = 0; i <= kTracks; ++i)
        titles[i].fill('\0');
    std::snprintf(titles[0].data(), titles[0].size(), "Saved disc");
    DiscId id = 1;
    for (auto _ : state) {
        // A different disc each time, so every rewrite drops a record and appends one.
        IndexError error = index.rewrite(id, kTracks, titles);
        if (error)
            state.SkipWithError(error.message().c_str());
        id = id % kDiscs + 1;
    }
    state.counters["index_bytes"] = static_cast<double>(dir.indexBytes());
}
BENCHMARK(rewriteIndex)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
