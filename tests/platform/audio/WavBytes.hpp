#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace audiotest {

// A mono 16-bit PCM WAV file of the given length: a quiet 440 Hz tone.
inline std::vector<std::uint8_t> wavBytes(int ms, int rate = 8000) {
    const std::uint32_t frames = static_cast<std::uint32_t>(rate) * ms / 1000;
    const std::uint32_t data = frames * 2;
    std::vector<std::uint8_t> out;
    out.reserve(44 + data);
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
    u32(36 + data);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(data);
    for (std::uint32_t i = 0; i < frames; ++i) {
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(2000 * std::sin(2 * 3.14159265 * 440 * i / rate))));
    }
    return out;
}

}  // namespace audiotest
