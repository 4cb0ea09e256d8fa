// Writes a tick the labs play as a cue, as a 16-bit mono WAV file: by default 40 ms of a
// 1.8 kHz tone dying away quickly, soft enough to hear over a lecture without startling
// anyone; `--off` writes the tick that says ticks are off, twice as long an octave lower.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string_view>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;  // samples per second
constexpr double kSeconds = 0.04;
constexpr double kFrequency = 1800;  // Hz
constexpr double kDecay = 120;       // per second, of the tick; half as fast for the lower one
constexpr double kLoudness = 0.35;   // of the loudest sample a file can hold

void Put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int byte = 0; byte < bytes; ++byte)
        out.put(static_cast<char>((value >> (8 * byte)) & 0xFF));
}

}  // namespace

int main(int argc, char** argv)
{
    const bool off = argc == 3 && std::string_view(argv[1]) == "--off";
    if (argc != 2 && !off) {
        std::fputs("usage: fizlab_tick_sound [--off] <file.wav>\n", stderr);
        return 2;
    }
    const char* path = argv[argc - 1];
    const double stretch = off ? 2 : 1;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(kSampleRate * kSeconds * stretch));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // A few samples of rise, so that the tick begins without a click of its own.
        const double rise = std::min(1.0, t * kSampleRate / 40);
        const double value = kLoudness * rise * std::exp(-kDecay / stretch * t) *
                             std::sin(2 * std::numbers::pi * kFrequency / stretch * t);
        samples[i] = static_cast<std::int16_t>(std::lround(value * 32767));
    }
    std::ofstream out(path, std::ios::binary);
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    Put(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);              // size of the format block
    Put(out, 1, 2);               // PCM
    Put(out, 1, 2);               // mono
    Put(out, kSampleRate, 4);
    Put(out, kSampleRate * 2, 4);  // bytes per second
    Put(out, 2, 2);               // bytes per sample
    Put(out, 16, 2);              // bits per sample
    out.write("data", 4);
    Put(out, data, 4);
    for (const std::int16_t sample : samples)
        Put(out, static_cast<std::uint16_t>(sample), 2);
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    return 0;
}
