#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "assetgen/Wav.hpp"

namespace audiotest {

// A mono 16-bit PCM WAV file of the given length: a quiet 440 Hz tone.
inline std::vector<std::uint8_t> wavBytes(int ms, int rate = 8000) {
    const std::uint32_t frames = static_cast<std::uint32_t>(rate) * ms / 1000;
    std::vector<std::int16_t> samples;
    samples.reserve(frames);
    for (std::uint32_t i = 0; i < frames; ++i)
        samples.push_back(
            static_cast<std::int16_t>(2000 * std::sin(2 * 3.14159265 * 440 * i / rate)));
    return assetgen::monoWav(samples, rate);
}

}  // namespace audiotest
