// Speed of the disc index with 10,000 discs (about 5 MB): looking up the last record, looking
// the same disc up again in the unchanged file, and rewriting the file with one disc's record
// replaced. QUIBREL_BENCH_DIR picks the directory (default: a fresh one under /tmp), since the
// rewrite's sync depends on the file system.
#include "IndexDirectory.h"
#include "engine/DiscIndexFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void lookupLastRecord(benchmark::State& state)
{
    IndexDirectory dir;
    DiscIndexFile index(dir.directory());
    TitleSlots titles {};
    DiscId id = kDiscs;
    for (auto _ : state) {
        // The last two discs in turn: a repeated lookup of one disc would answer from memory.
        id = id == kDiscs ? kDiscs - 1 : kDiscs;
        bool found = index.lookup(id, kTracks, titles);
        benchmark::DoNotOptimize(found);
    }
    state.counters["index_bytes"] = static_cast<double>(dir.indexBytes());
}
BENCHMARK(lookupLastRecord)->Unit(benchmark::kMillisecond);

void repeatedLookup(benchmark::State& state)
{
    IndexDirectory dir;
    DiscIndexFile index(dir.directory());
    TitleSlots titles {};
    for (auto _ : state) {
        bool found = index.lookup(kDiscs, kTracks, titles);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(repeatedLookup)->Unit(benchmark::kMicrosecond);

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
