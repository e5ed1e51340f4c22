/*
 * Synthesizes short sound effects as sine tones and writes them as WAV files below the given
 * output folder. Each effect is a list of notes rendered back to back into one sample buffer,
 * which is then packed into bytes.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Assetgen.hpp"
#include "Canvas.hpp"
#include "Wav.hpp"

namespace assetgen {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Note {
    double hz;
    double ms;
};

// Mono 16-bit PCM; each note has a short attack and release so that there are no clicks.
std::vector<std::uint8_t> wav(const std::vector<Note>& notes, double gain) {
    std::vector<std::int16_t> samples;
    for (const Note& n : notes) {
        const int count = static_cast<int>(n.ms * kRate / 1000);
        // At most 5 ms (110 samples), or a quarter of a shorter note so attack and release never
        // overlap. Under 4 samples it is 0 and neither division below runs.
        const int ramp = std::min(count / 4, kRate / 200);
        for (int i = 0; i < count; ++i) {
            double env = 1.0;
            if (i < ramp)
                env = static_cast<double>(i) / ramp;
            if (i > count - ramp)
                env = static_cast<double>(count - i) / ramp;
            double v = n.hz > 0 ? std::sin(2 * kPi * n.hz * i / kRate) : 0.0;
            // Gain must stay within 1, or peaks overflow 16 bits.
            samples.push_back(static_cast<std::int16_t>(std::lround(v * env * gain * 32767)));
        }
    }
    return monoWav(samples, kRate);
}

}  // namespace

void writeSounds(const std::filesystem::path& out) {
    const auto dir = out / "sample" / "sounds";
    writeBytes(dir / "click.wav", wav({{1200, 40}}, 0.5));
    writeBytes(dir / "tone440.wav", wav({{440, 250}}, 0.4));
    writeBytes(dir / "win.wav",
               wav({{523.25, 120}, {659.25, 120}, {783.99, 120}, {1046.5, 240}}, 0.4));
    // The 0 Hz note is a 20 ms rest between two thuds.
    writeBytes(dir / "reelStop.wav", wav({{180, 60}, {0, 20}, {120, 60}}, 0.6));
}

}  // namespace assetgen
