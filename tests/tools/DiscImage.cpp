// disc_image: test discs for the end-to-end scripts.
//   disc_image make DIR TRACKS SECONDS   writes DIR/disc.cue and DIR/disc.bin: TRACKS audio
//                                        tracks of SECONDS each, every frame different
//   disc_image join BIN SECONDS OUT TRACK...
//                                        writes OUT: the named tracks of BIN (of SECONDS each)
//                                        one after the other, as a program plays them
//   disc_image compare BIN RECORDING [FROM_SECOND]
//                                        whether a raw recording (16-bit stereo) holds BIN from
//                                        FROM_SECOND to its end without a gap, and nothing else
//                                        but silence around it
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kFramesPerSecond = 44100;
constexpr long kLeadLossAllowedFrames = kFramesPerSecond / 10;

std::vector<std::int16_t> readSamples(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

int make(const std::string& dir, int tracks, int seconds)
{
    std::ofstream bin(dir + "/disc.bin", std::ios::binary);
    std::ofstream cue(dir + "/disc.cue");
    cue << "FILE \"disc.bin\" BINARY\n";
    const long frames = long(seconds) * kFramesPerSecond;
    for (int t = 1; t <= tracks; ++t) {
        char line[96];
        std::snprintf(line, sizeof line, "  TRACK %02d AUDIO\n    INDEX 01 %02d:%02d:00\n", t,
            (t - 1) * seconds / 60, (t - 1) * seconds % 60);
        cue << line;
        for (long i = 0; i < frames; ++i) {
            // Never zero, and different in every track, so that a gap or a repeat shows.
            const std::int16_t left = static_cast<std::int16_t>(1 + (i * 37 + t * 1000) % 20000);
            const std::int16_t right = static_cast<std::int16_t>(-left);
            bin.write(reinterpret_cast<const char*>(&left), 2);
            bin.write(reinterpret_cast<const char*>(&right), 2);
        }
    }
    return bin && cue ? 0 : 1;
}

int compare(const char* binPath, const char* recordingPath, int fromSecond)
{
    auto disc = readSamples(binPath);
    disc.erase(disc.begin(),
        disc.begin()
            + std::min<std::size_t>(disc.size(), std::size_t(fromSecond) * kFramesPerSecond * 2));
    const auto heard = readSamples(recordingPath);
    std::size_t first = 0;
    std::size_t end = heard.size() & ~std::size_t(1);
    while (first < end && heard[first] == 0 && heard[first + 1] == 0)
        first += 2;
    while (end > first && heard[end - 1] == 0 && heard[end - 2] == 0)
        end -= 2;
    if (first == end) {
        std::fprintf(stderr, "disc_image: the recording is silent\n");
        return 1;
    }
    // The sound server may swallow the first moments of a new stream: find where we came in.
    long lead = 0;
    while (lead < kLeadLossAllowedFrames && std::size_t(lead * 2 + 1) < disc.size()
        && (disc[lead * 2] != heard[first] || disc[lead * 2 + 1] != heard[first + 1]))
        ++lead;
    if (lead == kLeadLossAllowedFrames) {
        std::fprintf(stderr, "disc_image: the recording does not start with the disc\n");
        return 1;
    }
    for (std::size_t i = lead * 2; i < disc.size(); ++i) {
        const std::size_t at = first + i - lead * 2;
        if (at >= end) {
            std::fprintf(stderr, "disc_image: the recording ends at frame %zu of %zu\n", i / 2,
                disc.size() / 2);
            return 1;
        }
        if (heard[at] != disc[i]) {
            std::fprintf(stderr, "disc_image: frame %zu differs (heard %d, disc %d)\n", i / 2,
                heard[at], disc[i]);
            return 1;
        }
    }
    std::printf(
        "disc_image: all %zu frames heard in order (from frame %ld)\n", disc.size() / 2, lead);
    return 0;
}

int join(const char* binPath, int seconds, const char* outPath, char** tracks, int count)
{
    const auto disc = readSamples(binPath);
    const std::size_t trackSamples = std::size_t(seconds) * kFramesPerSecond * 2;
    std::ofstream out(outPath, std::ios::binary);
    for (int i = 0; i < count; ++i) {
        const int track = std::atoi(tracks[i]);
        const std::size_t start = std::size_t(track - 1) * trackSamples;
        if (track < 1 || start + trackSamples > disc.size()) {
            std::fprintf(stderr, "disc_image: no track %s in %s\n", tracks[i], binPath);
            return 1;
        }
        out.write(reinterpret_cast<const char*>(disc.data() + start),
            static_cast<std::streamsize>(trackSamples * 2));
    }
    return out ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    if (argc == 5 && !std::strcmp(argv[1], "make"))
        return make(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc >= 6 && !std::strcmp(argv[1], "join"))
        return join(argv[2], std::atoi(argv[3]), argv[4], argv + 5, argc - 5);
    if ((argc == 4 || argc == 5) && !std::strcmp(argv[1], "compare"))
        return compare(argv[2], argv[3], argc == 5 ? std::atoi(argv[4]) : 0);
    std::fprintf(stderr,
        "usage: disc_image make DIR TRACKS SECONDS | join BIN SECONDS OUT TRACK... | compare BIN "
        "RECORDING [FROM_SECOND]\n");
    return 2;
}
