// Makes the three event-sound wave files that lie beside the player: lazer.wav (a falling
// zap), click.wav (a short tick) and boing.wav (a bouncing spring). Each is computed, so the
// tree holds no audio; all are 16-bit mono PCM at 44.1 kHz and shorter than half a second.
// Usage: WaveMaker OUTPUT_DIRECTORY
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRateHz = 44100;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kPeak = 20000.0; // of 32767: loud enough to hear, with room to spare

// Writes a little-endian field whatever the machine's order.
void put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

bool writeWave(const std::string& path, const std::vector<double>& signal)
{
    std::string out = "RIFF";
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(signal.size() * 2);
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, 1, 2); // mono
    put(out, kSampleRateHz, 4);
    put(out, kSampleRateHz * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out += "data";
    put(out, dataBytes, 4);
    for (double v : signal) {
        const double clamped = std::fmax(-1.0, std::fmin(1.0, v));
        put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(clamped * kPeak)), 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << out;
    return static_cast<bool>(file.flush());
}

// A signal of the given length from a function of time and of the phase it accumulates, with a
// 2 ms fade at both ends so that no sound starts or stops with a click of its own. Each shape
// stays within -1..1, so that nothing clips.
std::vector<double> render(double seconds, const std::function<double(double)>& frequencyHz,
    const std::function<double(double t, double phase)>& shape)
{
    const int frames = static_cast<int>(seconds * kSampleRateHz);
    constexpr double kFadeSeconds = 0.002;
    std::vector<double> signal(frames);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRateHz;
        phase += kTwoPi * frequencyHz(t) / kSampleRateHz;
        const double fade = std::fmin(1.0, std::fmin(t, seconds - t) / kFadeSeconds);
        signal[i] = shape(t, phase) * fade;
    }
    return signal;
}

std::vector<double> lazer()
{
    // An exponential fall from 2.4 kHz to 200 Hz, bright (a sine with its third harmonic).
    constexpr double seconds = 0.28;
    return render(
        seconds, [](double t) { return 2400.0 * std::pow(200.0 / 2400.0, t / seconds); },
        [](double t, double phase) {
            return (std::sin(phase) + 0.3 * std::sin(3 * phase)) * std::exp(-t * 6.0) * 0.8;
        });
}

std::vector<double> click()
{
    // A soft wooden tick: two damped partials, over in a few tens of milliseconds.
    return render(
        0.06, [](double) { return 1800.0; },
        [](double t, double phase) {
            return (std::sin(phase) + 0.5 * std::sin(2.7 * phase)) / 1.5 * std::exp(-t * 110.0);
        });
}

std::vector<double> boing()
{
    // A spring: a low tone whose pitch wobbles and rises as it dies away.
    constexpr double seconds = 0.45;
    return render(
        seconds,
        [](double t) { return 140.0 + 90.0 * t / seconds + 45.0 * std::sin(kTwoPi * 11.0 * t); },
        [](double t, double phase) {
            return (std::sin(phase) + 0.25 * std::sin(2 * phase)) / 1.25 * std::exp(-t * 7.0);
        });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const bool written = writeWave(dir + "lazer.wav", lazer())
        && writeWave(dir + "click.wav", click()) && writeWave(dir + "boing.wav", boing());
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the wave files in %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
