// disc_image: test discs for the end-to-end scripts.
//   disc_image make DIR TRACKS SECONDS   writes DIR/disc.cue and DIR/disc.bin: TRACKS audio
//                                        tracks of SECONDS each, every frame different
//   disc_image tone DIR SECONDS          writes DIR/disc.cue and DIR/disc.bin: one audio track
//                                        of SECONDS, a tone of 200 Hz that rises by 100 Hz
//                                        every 10 seconds
//   disc_image pitches RECORDING         the tone steps heard in a raw recording, in order:
//                                        0 for 200 Hz, 1 for 300 Hz, ...
//   disc_image join BIN SECONDS OUT TRACK...
//                                        writes OUT: the named tracks of BIN (of SECONDS each)
//                                        one after the other, as a program plays them
//   disc_image compare BIN RECORDING [FROM_SECOND]
//                                        whether a raw recording (16-bit stereo) holds BIN from
//                                        FROM_SECOND to its end without a gap, and nothing else
//                                        but silence around it
//   disc_image pieces BIN RECORDING [FROM_SECOND [SLACK_FRAMES]]
//                                        the same for a recording with silences between its
//                                        pieces (pauses): every frame once and in order; reports
//                                        the frames repeated and lost at each break, and fails
//                                        when one break repeats or loses more than SLACK_FRAMES
//   disc_image ending BIN RECORDING      whether the recording's last sound ends with a stretch of
//                                        the disc up to its end, from where it came in or from a
//                                        seek joined to other sound of the disc
#include <algorithm>
#include <cmath>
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
            // Never zero, and different in every track and every frame of a track, so that a
            // gap or a repeat shows: the left channel runs through 20000 values, the right one
            // counts its rounds.
            const std::int16_t left = static_cast<std::int16_t>(1 + (i * 37 + t * 1000) % 20000);
            const std::int16_t right
                = static_cast<std::int16_t>(-1 - (i / 20000 + t * 100) % 30000);
            bin.write(reinterpret_cast<const char*>(&left), 2);
            bin.write(reinterpret_cast<const char*>(&right), 2);
        }
    }
    return bin && cue ? 0 : 1;
}

constexpr int kToneBaseHz = 200;
constexpr int kToneStepHz = 100;
constexpr int kToneStepSeconds = 10;

int tone(const std::string& dir, int seconds)
{
    std::ofstream bin(dir + "/disc.bin", std::ios::binary);
    std::ofstream(dir + "/disc.cue") << "FILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n"
                                        "    INDEX 01 00:00:00\n";
    const double pi = std::acos(-1.0);
    double phase = 0;
    for (long i = 0; i < long(seconds) * kFramesPerSecond; ++i) {
        const int hz = kToneBaseHz + kToneStepHz * int(i / kFramesPerSecond / kToneStepSeconds);
        phase += 2 * pi * hz / kFramesPerSecond;
        const auto sample = static_cast<std::int16_t>(std::lround(8000 * std::sin(phase)));
        bin.write(reinterpret_cast<const char*>(&sample), 2);
        bin.write(reinterpret_cast<const char*>(&sample), 2);
    }
    return bin ? 0 : 1;
}

// Counts the zero crossings of the left channel in windows of a fifth of a second; a window
// that holds one tone throughout names its step, other windows (silence, a change of tone)
// name none.
int pitches(const char* recordingPath)
{
    const auto heard = readSamples(recordingPath);
    constexpr long kWindowFrames = kFramesPerSecond / 5;
    constexpr double kToleranceHz = 15;
    int last = -1;
    for (std::size_t start = 0; (start + kWindowFrames) * 2 <= heard.size();
         start += kWindowFrames) {
        int crossings = 0;
        bool silent = false;
        for (long i = 1; i < kWindowFrames && !silent; ++i) {
            const auto before = heard[(start + i - 1) * 2];
            const auto now = heard[(start + i) * 2];
            silent = before == 0 && now == 0;
            crossings += (before < 0) != (now < 0);
        }
        const double hz = crossings / 2.0 * kFramesPerSecond / kWindowFrames;
        const long step = std::lround((hz - kToneBaseHz) / kToneStepHz);
        if (silent || step < 0 || std::abs(hz - (kToneBaseHz + step * kToneStepHz)) > kToleranceHz)
            continue;
        if (step != last)
            std::printf("%ld\n", step);
        last = static_cast<int>(step);
    }
    return 0;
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

// Where a piece of sound starts in the disc: the offset from expected that matches its first
// frames, looked for within a few seconds.
constexpr long kSearchFrames = 5 * kFramesPerSecond;
constexpr long kMatchFrames = 64;

bool matchesAt(const std::vector<std::int16_t>& disc, long at, const std::int16_t* piece, long n)
{
    if (at < 0 || std::size_t((at + n) * 2) > disc.size())
        return false;
    return std::equal(piece, piece + n * 2, disc.begin() + at * 2);
}

int pieces(const char* binPath, const char* recordingPath, int fromSecond, long slack)
{
    auto disc = readSamples(binPath);
    disc.erase(disc.begin(),
        disc.begin()
            + std::min<std::size_t>(disc.size(), std::size_t(fromSecond) * kFramesPerSecond * 2));
    const auto heard = readSamples(recordingPath);
    const long discFrames = long(disc.size() / 2);
    const long heardFrames = long(heard.size() / 2);
    long expected = 0, repeated = 0, lost = 0, count = 0, worst = 0;
    for (long i = 0; i < heardFrames;) {
        if (heard[i * 2] == 0 && heard[i * 2 + 1] == 0) {
            ++i;
            continue;
        }
        long n = 0;
        while (i + n < heardFrames && (heard[(i + n) * 2] != 0 || heard[(i + n) * 2 + 1] != 0))
            ++n;
        const std::int16_t* piece = &heard[i * 2];
        long probe = std::min(n, kMatchFrames);
        long shift = kSearchFrames + 1;
        for (long d = 0; d <= kSearchFrames && shift > kSearchFrames; ++d) {
            if (matchesAt(disc, expected + d, piece, probe))
                shift = d;
            else if (matchesAt(disc, expected - d, piece, probe))
                shift = -d;
        }
        if (shift > kSearchFrames) {
            std::fprintf(stderr,
                "disc_image: piece %ld (recording frame %ld) is not the disc near frame %ld\n",
                count + 1, i, expected);
            return 1;
        }
        if (!matchesAt(disc, expected + shift, piece, n)) {
            std::fprintf(stderr,
                "disc_image: piece %ld (disc frame %ld, %ld frames) differs from the disc\n",
                count + 1, expected + shift, n);
            return 1;
        }
        if (shift != 0)
            std::printf("disc_image: at disc frame %ld: %ld frames %s\n", expected,
                std::labs(shift), shift < 0 ? "repeated" : "lost");
        (shift < 0 ? repeated : lost) += std::labs(shift);
        worst = std::max(worst, std::labs(shift));
        expected += shift + n;
        ++count;
        i += n;
    }
    if (expected < discFrames)
        std::printf(
            "disc_image: the recording ends at disc frame %ld of %ld\n", expected, discFrames);
    std::printf("disc_image: %ld pieces, %ld frames repeated, %ld lost, at most %ld at one break\n",
        count, repeated, lost, worst);
    return count > 0 && worst <= slack && expected >= discFrames - slack && expected <= discFrames
        ? 0
        : 1;
}

int ending(const char* binPath, const char* recordingPath)
{
    const auto disc = readSamples(binPath);
    const auto heard = readSamples(recordingPath);
    const long discFrames = long(disc.size() / 2);
    long end = long(heard.size() / 2);
    auto silent = [&](long i) { return heard[i * 2] == 0 && heard[i * 2 + 1] == 0; };
    while (end > 0 && silent(end - 1))
        --end;
    long first = end;
    while (first > 0 && !silent(first - 1))
        --first;
    if (first == end) {
        std::fprintf(stderr, "disc_image: the recording is silent\n");
        return 1;
    }
    // A seek joins the new place to the old without a silent frame between them, so the last
    // sound may hold earlier stretches of the disc before the one that runs to the end.
    long n = 0;
    while (first + n < end && n < discFrames
        && heard[(end - 1 - n) * 2] == disc[(discFrames - 1 - n) * 2]
        && heard[(end - 1 - n) * 2 + 1] == disc[(discFrames - 1 - n) * 2 + 1])
        ++n;
    const long start = discFrames - n;
    const long before = end - n - first;
    bool joined = before == 0;
    for (long at = 0; !joined && before >= kMatchFrames && at + kMatchFrames <= discFrames; ++at)
        joined = matchesAt(disc, at, &heard[(end - n - kMatchFrames) * 2], kMatchFrames);
    if (n < kMatchFrames || !joined) {
        std::fprintf(stderr,
            "disc_image: the last %ld frames heard are not the disc up to its end\n", end - first);
        return 1;
    }
    std::printf("disc_image: the last sound is the disc from frame %ld to its end\n", start);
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
    if (argc == 4 && !std::strcmp(argv[1], "tone"))
        return tone(argv[2], std::atoi(argv[3]));
    if (argc == 3 && !std::strcmp(argv[1], "pitches"))
        return pitches(argv[2]);
    if (argc >= 6 && !std::strcmp(argv[1], "join"))
        return join(argv[2], std::atoi(argv[3]), argv[4], argv + 5, argc - 5);
    if ((argc == 4 || argc == 5) && !std::strcmp(argv[1], "compare"))
        return compare(argv[2], argv[3], argc == 5 ? std::atoi(argv[4]) : 0);
    if (argc >= 4 && argc <= 6 && !std::strcmp(argv[1], "pieces"))
        return pieces(argv[2], argv[3], argc >= 5 ? std::atoi(argv[4]) : 0,
            argc == 6 ? std::atol(argv[5]) : 0);
    if (argc == 4 && !std::strcmp(argv[1], "ending"))
        return ending(argv[2], argv[3]);
    std::fprintf(stderr,
        "usage: disc_image make DIR TRACKS SECONDS | tone DIR SECONDS | pitches RECORDING"
        " | join BIN SECONDS OUT TRACK... | compare|pieces|ending BIN RECORDING ...\n");
    return 2;
}
