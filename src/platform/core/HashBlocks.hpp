#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::core {

// Byte order of the words and the length field of a block hash.
enum class ByteOrder { LITTLE, BIG };

// The 32-bit word at bytes in the given order.
inline std::uint32_t loadWord(const std::uint8_t* bytes, ByteOrder order) {
    const std::uint32_t b0 = bytes[0], b1 = bytes[1], b2 = bytes[2], b3 = bytes[3];
    return order == ByteOrder::BIG ? b0 << 24 | b1 << 16 | b2 << 8 | b3
                                   : b3 << 24 | b2 << 16 | b1 << 8 | b0;
}

// Hands message to compress(const std::uint8_t* block) in 64-byte blocks, padded the way the
// MD5 and SHA families pad: 0x80, zeros, then the bit length in 64 bits of lengthOrder. The
// message is never copied; only its last one or two blocks are built on the stack.
template <class Compress>
void forEachPaddedBlock(std::span<const std::uint8_t> message, ByteOrder lengthOrder,
                        Compress&& compress) {
    const std::size_t whole = message.size() / 64 * 64;
    for (std::size_t offset = 0; offset < whole; offset += 64)
        compress(message.data() + offset);

    std::uint8_t tail[128] = {};
    const std::size_t rest = message.size() - whole;
    for (std::size_t i = 0; i < rest; ++i)
        tail[i] = message[whole + i];
    tail[rest] = 0x80;
    const std::size_t tailSize = rest < 56 ? 64 : 128;
    const std::uint64_t bits = static_cast<std::uint64_t>(message.size()) * 8;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t at = lengthOrder == ByteOrder::BIG ? tailSize - 1 - i : tailSize - 8 + i;
        tail[at] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    for (std::size_t offset = 0; offset < tailSize; offset += 64)
        compress(tail + offset);
}

}  // namespace platform::core
