#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// A mono 16-bit PCM WAV file of the given samples. Header only, so that tests can make their
// sounds the same way.
inline std::vector<std::uint8_t> monoWav(const std::vector<std::int16_t>& samples, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto hz = static_cast<std::uint32_t>(rate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(hz);
    u32(hz * 2);  // bytes per second
    u16(2);       // bytes per frame
    u16(16);      // bits per sample
    tag("data");
    u32(dataBytes);
    for (std::int16_t s : samples)
        u16(static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace assetgen
