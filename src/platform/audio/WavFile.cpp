// Every length read from the file is checked against what is left of it before use, and the
// file and the result are capped, so a corrupt or hostile header only ever means "no sound".
#include "platform/audio/WavFile.h"

#include "platform/audio/Mixer.h"
#include "platform/system/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace audio {

namespace {
    // The file is read whole into memory, so its size is capped before it is allocated.
    constexpr std::size_t kMaxFileBytes = 64u << 20;
    constexpr std::size_t kMaxFrames = std::size_t { kMaxSoundSeconds } * kSampleRate;

    std::uint32_t le32(const std::uint8_t* p)
    {
        // p[3] is widened to 32 bits before the shift by 24, so a top byte of 128 or more is not
        // shifted into the sign bit of an int.
        return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
    }
    std::uint16_t le16(const std::uint8_t* p)
    {
        return static_cast<std::uint16_t>(p[0] | p[1] << 8);
    }

    // One sample as a float in -1..1.
    double sampleAt(const std::uint8_t* p, int format, int bits)
    {
        // Format 3 is IEEE float, read in the machine's byte order; NaN and infinity become
        // silence.
        if (format == 3) {
            if (bits == 32) {
                float f;
                std::memcpy(&f, p, 4);
                return std::isfinite(f) ? f : 0.0;
            }
            double d;
            std::memcpy(&d, p, 8);
            return std::isfinite(d) ? d : 0.0;
        }
        switch (bits) {
        case 8:
            // 8-bit samples are unsigned and centred on 128.
            return (p[0] - 128) / 128.0;
        case 16:
            return static_cast<std::int16_t>(le16(p)) / 32768.0;
        // The three bytes go into the top of a 32-bit word so the sample's sign lands in bit 31;
        // that word is then scaled like a 32-bit sample.
        case 24:
            return static_cast<std::int32_t>(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16
                       | std::uint32_t(p[2]) << 24)
                / 2147483648.0;
        default:
            return static_cast<std::int32_t>(le32(p)) / 2147483648.0;
        }
    }
}

bool decodeWav(const std::vector<std::uint8_t>& file, std::vector<std::int16_t>& out)
{
    out.clear();
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4)
        || std::memcmp(file.data() + 8, "WAVE", 4))
        return false;
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataBytes = 0;
    std::size_t at = 12;
    // Chunks are walked in order, each with an 8-byte header of id and size. left is what follows
    // the header.
    while (at + 8 <= file.size()) {
        const std::uint8_t* chunk = file.data() + at;
        std::size_t size = le32(chunk + 4);
        std::size_t left = file.size() - at - 8;
        // fmt is read only when its whole 16-byte minimum fits; its fields sit at offsets counted
        // from the chunk header.
        if (!std::memcmp(chunk, "fmt ", 4) && size >= 16 && size <= left) {
            format = le16(chunk + 8);
            channels = le16(chunk + 10);
            rate = le32(chunk + 12);
            bits = le16(chunk + 22);
            // With the extensible format code, the real format sits in the first two bytes of the
            // sub-format field, 24 bytes into the body.
            if (format == 0xFFFE && size >= 40)
                format = le16(chunk + 8 + 24); // the sub-format's first two bytes
        } else if (!std::memcmp(chunk, "data", 4)) {
            // data ends the walk, so any chunk after it is ignored.
            data = chunk + 8;
            dataBytes = std::min(size, left); // a cut-off file still plays what it has
            break;
        }
        if (size > left)
            return false;
        // Chunks are padded to even sizes: a 7-byte chunk moves the walk on by 16.
        at += 8 + size + (size & 1);
    }
    bool integer = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool floating = format == 3 && (bits == 32 || bits == 64);
    // A missing fmt chunk leaves format at 0 and fails here. Because bits is at least 8 and
    // channels at least 1, frameBytes below is never zero.
    if (!data || !(integer || floating) || channels < 1 || channels > 32 || rate < 1000
        || rate > 384000)
        return false;
    std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
    // A trailing partial frame is dropped.
    std::size_t frames = dataBytes / frameBytes;
    // One second at 48000 Hz gives 48000 × 44100 / 48000 = 44100 output frames.
    std::size_t outFrames
        = static_cast<std::size_t>(static_cast<double>(frames) * kSampleRate / rate);
    if (frames == 0 || outFrames == 0 || outFrames > kMaxFrames)
        return false;
    out.resize(outFrames * 2);
    // step is how many source frames each output frame advances by, about 1.088 for 48000 Hz.
    double step = static_cast<double>(rate) / kSampleRate;
    for (std::size_t i = 0; i < outFrames; ++i) {
        // Linear interpolation: plenty for clicks and chimes.
        double pos = static_cast<double>(i) * step;
        // Both neighbours are clamped to the last source frame, so the final output frames repeat
        // it instead of reading past the data.
        auto a = std::min(static_cast<std::size_t>(pos), frames - 1);
        std::size_t b = std::min(a + 1, frames - 1);
        double t = pos - static_cast<double>(a);
        for (int c = 0; c < 2; ++c) {
            // Mono goes to both sides; only the first two channels of wider files are used.
            int ch = std::min(c, channels - 1);
            double va = sampleAt(
                data + a * frameBytes + static_cast<std::size_t>(ch) * (bits / 8), format, bits);
            double vb = sampleAt(
                data + b * frameBytes + static_cast<std::size_t>(ch) * (bits / 8), format, bits);
            // Float input can exceed ±1, so it is clamped before scaling, and -1 becomes -32767.
            double v = std::clamp(va + (vb - va) * t, -1.0, 1.0);
            out[i * 2 + static_cast<std::size_t>(c)]
                = static_cast<std::int16_t>(std::lround(v * 32767.0));
        }
    }
    return true;
}

bool loadWav(const std::string& path, std::vector<std::int16_t>& out)
{
    platform::FileDescriptor in = platform::openRegularFile(path);
    struct stat info { };
    if (!in || ::fstat(in.get(), &info) != 0 || info.st_size <= 0
        || static_cast<std::uint64_t>(info.st_size) > kMaxFileBytes)
        return false;
    // The buffer is sized from fstat. A file that shrinks while it is read keeps only what was
    // got.
    std::vector<std::uint8_t> file(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < file.size()) {
        const ssize_t count = ::read(in.get(), file.data() + got, file.size() - got);
        // A read interrupted by a signal is retried.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break; // a file cut short while we read it plays what it has
        got += static_cast<std::size_t>(count);
    }
    file.resize(got);
    return decodeWav(file, out);
}

} // namespace audio
