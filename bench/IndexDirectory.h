// A directory holding a disc index of 10,000 discs of 12 tracks (about 5 MB), ids 1..10,000,
// for the benchmarks. QUIBREL_BENCH_DIR picks where (default: a fresh one under /tmp), since the
// rewrite's sync depends on the file system. Removed with everything in it at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

inline constexpr int kDiscs = 10000;
inline constexpr int kTracks = 12;

class IndexDirectory {
public:
    IndexDirectory()
    {
        const char* base = std::getenv("QUIBREL_BENCH_DIR");
        path_ = std::filesystem::path(base ? base : "/tmp")
            / ("quibrel-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
        std::ofstream index(path_ / "cdlist.idx", std::ios::binary);
        for (int id = 1; id <= kDiscs; ++id) {
            std::string record = std::to_string(id) + '\0' + "Disc title number "
                + std::to_string(id) + '\0' + std::to_string(kTracks) + '\0';
            for (int track = 1; track <= kTracks; ++track)
                record += "A track title of thirty-nine characters" + std::string(1, '\0');
            index << record << '\x01';
        }
    }
    ~IndexDirectory() { std::filesystem::remove_all(path_); }

    std::string directory() const { return path_.string() + "/"; }
    std::uintmax_t indexBytes() const { return std::filesystem::file_size(path_ / "cdlist.idx"); }

private:
    std::filesystem::path path_;
};
