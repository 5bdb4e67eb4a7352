// A tiny synthesiser with random access: every voice is a function of the time since the
// start of the track, so any frame can be computed on its own. Each track has a style (a
// plucked arpeggio, soft chords, a bell tune over a bass, broken chords), a key, a tempo and a
// four-chord progression; note edges are shaped so that nothing clicks.
#include "platform/cdrom/DemoDrive.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cdrom {

namespace {
    enum class Style { Arpeggio, Pad, Tune, Broken };

    struct Piece {
        int seconds;
        int bpm;
        int root; // MIDI note of the key's tonic
        Style style;
        std::array<int, 4> chords; // scale degrees, 0-based
    };

    constexpr std::array<Piece, 10> kPieces { {
        { 158, 96, 57, Style::Arpeggio, { 0, 4, 5, 3 } },
        { 212, 72, 60, Style::Pad, { 0, 5, 3, 4 } },
        { 247, 108, 55, Style::Tune, { 0, 3, 4, 0 } },
        { 133, 126, 62, Style::Broken, { 5, 3, 0, 4 } },
        { 301, 84, 59, Style::Arpeggio, { 0, 2, 5, 4 } },
        { 184, 66, 64, Style::Pad, { 3, 0, 4, 5 } },
        { 226, 116, 58, Style::Tune, { 0, 4, 3, 4 } },
        { 169, 100, 61, Style::Broken, { 0, 5, 1, 4 } },
        { 276, 90, 56, Style::Arpeggio, { 5, 3, 0, 4 } },
        { 197, 76, 63, Style::Tune, { 0, 3, 5, 4 } },
    } };

    constexpr std::array<int, 7> kMajorScale { 0, 2, 4, 5, 7, 9, 11 };
    constexpr double kTwoPi = 6.283185307179586;
    constexpr double kRate = 44100.0;

    int scaleNote(int root, int degree)
    {
        int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
        return root + 12 * octave + kMajorScale[static_cast<std::size_t>(degree - 7 * octave)];
    }
    double frequency(int midi)
    {
        static const auto table = [] {
            std::array<double, 128> hertz {};
            for (int m = 0; m < 128; ++m)
                hertz[static_cast<std::size_t>(m)] = 440.0 * std::exp2((m - 69) / 12.0);
            return hertz;
        }();
        return table[static_cast<std::size_t>(std::clamp(midi, 0, 127))];
    }

    // A voice with a few harmonics; phase from absolute time keeps random access exact.
    double tone(int midi, double t, double brightness)
    {
        double f = frequency(midi);
        auto p = static_cast<float>(std::fmod(f * t, 1.0) * kTwoPi);
        float s = std::sin(p);
        if (brightness == 0.0)
            return s;
        // The second and third harmonics from the first, without two more sines.
        float c = std::cos(p);
        return s + brightness * 0.5 * (2.0f * s * c)
            + brightness * 0.2 * (s * (3.0f - 4.0f * s * s));
    }
    // Attack of a few ms, then an exponential fall: a plucked or struck note.
    double pluck(double since, double decay)
    {
        return std::min(1.0, since * 200.0) * std::exp(-since * decay);
    }
    // Deterministic choice for the tune: a small integer hash of the note's index.
    int pick(int track, std::int64_t index, int range)
    {
        std::uint32_t h = static_cast<std::uint32_t>(index * 2654435761u)
            ^ static_cast<std::uint32_t>(track * 40503u);
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<int>(h % static_cast<std::uint32_t>(range));
    }

    void synth(int track, double t, double& left, double& right)
    {
        const Piece& piece = kPieces[static_cast<std::size_t>(track - 1)];
        double beatLength = 60.0 / piece.bpm;
        double beat = t / beatLength;
        auto bar = static_cast<std::int64_t>(beat / 4);
        double inBar = t - static_cast<double>(bar) * 4 * beatLength;
        int degree = piece.chords[static_cast<std::size_t>(bar % 4)];
        std::array<int, 3> chord { scaleNote(piece.root, degree), scaleNote(piece.root, degree + 2),
            scaleNote(piece.root, degree + 4) };
        double bass = tone(chord[0] - 12, t, 0.3) * pluck(inBar, 0.9) * 0.5;
        double l = bass, r = bass;

        switch (piece.style) {
        case Style::Arpeggio: {
            auto step = static_cast<std::int64_t>(beat * 2);
            double since = t - static_cast<double>(step) * beatLength / 2;
            static constexpr std::array<int, 4> pattern { 0, 1, 2, 1 };
            int note
                = chord[static_cast<std::size_t>(pattern[static_cast<std::size_t>(step % 4)])] + 12;
            double v = tone(note, t, 0.6) * pluck(since, 5.0) * 0.45;
            l += v * (step % 2 ? 0.6 : 1.0);
            r += v * (step % 2 ? 1.0 : 0.6);
            break;
        }
        case Style::Pad: {
            double barLength = 4 * beatLength;
            double shape = std::min({ 1.0, inBar / 0.4, (barLength - inBar) / 0.3 });
            double v = (tone(chord[0], t, 0.2) + tone(chord[1], t, 0.2) + tone(chord[2], t, 0.2))
                * shape * 0.22;
            double shimmer = 0.5 + 0.5 * std::sin(kTwoPi * 0.2 * t);
            l += v * (0.7 + 0.3 * shimmer);
            r += v * (1.0 - 0.3 * shimmer);
            break;
        }
        case Style::Tune: {
            auto step = static_cast<std::int64_t>(beat);
            double since = t - static_cast<double>(step) * beatLength;
            int note = scaleNote(piece.root + 12, degree + 2 * pick(track, step, 4) - 2);
            double v = tone(note, t, 0.1) * pluck(since, 3.0) * 0.4;
            double pad = (tone(chord[1], t, 0.0) + tone(chord[2], t, 0.0)) * 0.06;
            l += v * 0.8 + pad;
            r += v + pad * 0.8;
            break;
        }
        case Style::Broken: {
            auto step = static_cast<std::int64_t>(beat * 3);
            double since = t - static_cast<double>(step) * beatLength / 3;
            int note = chord[static_cast<std::size_t>(step % 3)] + (step % 6 >= 3 ? 12 : 0);
            double v = tone(note, t, 0.4) * pluck(since, 7.0) * 0.42;
            l += v;
            r += v * 0.75;
            break;
        }
        }
        // Fade the track's edges so one track runs into the next without a click.
        double edge = std::min({ 1.0, t / 0.05, (piece.seconds - t) / 0.5 });
        left = l * edge;
        right = r * edge;
    }

    std::int16_t toSample(double v)
    {
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 20000.0));
    }
}

DemoDrive::DemoDrive() = default;

TableOfContents DemoDrive::table()
{
    TableOfContents toc;
    int at = 0;
    for (const Piece& piece : kPieces) {
        int sectors = piece.seconds * kSectorsPerSecond;
        toc.tracks.push_back({ at, sectors, true });
        at += sectors;
    }
    return toc;
}

void DemoDrive::frameAt(int track, std::int64_t frame, std::int16_t& left, std::int16_t& right)
{
    double l, r;
    synth(track, static_cast<double>(frame) / kRate, l, r);
    left = toSample(l);
    right = toSample(r);
}

Media DemoDrive::refresh(TableOfContents& toc)
{
    std::lock_guard lock(m_mutex);
    if (m_doorOpen)
        return Media::DoorOpen;
    toc = table();
    return Media::Present;
}

ReadResult DemoDrive::read(int first, int count, std::int16_t* samples)
{
    // Track starts are fixed; find the track once per read, then walk forwards.
    static const TableOfContents toc = table();
    int track = 1;
    while (track < static_cast<int>(toc.tracks.size())
        && first >= toc.tracks[static_cast<std::size_t>(track)].firstSector)
        ++track;
    for (int s = first; s < first + count; ++s) {
        while (track < static_cast<int>(toc.tracks.size())
            && s >= toc.tracks[static_cast<std::size_t>(track)].firstSector)
            ++track;
        std::int64_t base = static_cast<std::int64_t>(
                                s - toc.tracks[static_cast<std::size_t>(track - 1)].firstSector)
            * kFramesPerSector;
        for (int i = 0; i < kFramesPerSector; ++i, samples += 2)
            frameAt(track, base + i, samples[0], samples[1]);
    }
    return ReadResult::Ok;
}

Media DemoDrive::probe()
{
    std::lock_guard lock(m_mutex);
    return m_doorOpen ? Media::DoorOpen : Media::Present;
}

void DemoDrive::openDoor()
{
    std::lock_guard lock(m_mutex);
    m_doorOpen = true;
}

void DemoDrive::closeDoor()
{
    std::lock_guard lock(m_mutex);
    m_doorOpen = false;
}

} // namespace cdrom
