/*
 * Hashes bytes block by block: digest sets up five state words, has the platform's padding helper
 * hand each 64-byte block to processBlock, and writes the words out as 20 bytes. The state carries
 * over from block to block, so the blocks must come in input order. hexDigest spells the same
 * bytes as text.
 */
#include "vuvizodizav/utils/Encrypt/SHA1.hpp"

#include <bit>

#include "platform/core/HashBlocks.hpp"

namespace vuvizodizav::utils::Encrypt {

namespace {

void processBlock(std::array<std::uint32_t, 5>& h, const std::uint8_t* block) {
    std::uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = platform::core::loadWord(block + 4 * i, platform::core::ByteOrder::BIG);
    // Each further word mixes four earlier ones, so the loop has to run upwards from 16.
    for (int i = 16; i < 80; ++i)
        w[i] = std::rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);

    auto [a, b, c, d, e] = h;
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f, k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5a827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ed9eba1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8f1bbcdc;
        } else {
            f = b ^ c ^ d;
            k = 0xca62c1d6;
        }
        std::uint32_t t = std::rotl(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = t;
    }
    // The rounds' result is added to the state the block started from, modulo 2^32, and becomes
    // the next block's start.
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
}

}  // namespace

std::array<std::uint8_t, 20> SHA1::digest(std::span<const std::uint8_t> bytes) {
    std::array<std::uint32_t, 5> h = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};

    platform::core::forEachPaddedBlock(bytes, platform::core::ByteOrder::BIG,
                                       [&](const std::uint8_t* block) { processBlock(h, block); });

    std::array<std::uint8_t, 20> out{};
    // Most significant byte first: i = 5 takes h[1] >> 16, the second byte of the second word.
    for (int i = 0; i < 20; ++i)
        out[i] = static_cast<std::uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
    return out;
}

std::string SHA1::hexDigest(std::string_view text) {
    static constexpr char digits[] = "0123456789abcdef";
    auto d = digest({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    std::string out;
    out.reserve(40);
    for (std::uint8_t byte : d) {
        out.push_back(digits[byte >> 4]);
        out.push_back(digits[byte & 0xf]);
    }
    return out;
}

}  // namespace vuvizodizav::utils::Encrypt
