/*
 * Converts between bytes and Base64 text, three bytes to four characters, by packing each group
 * into a 24-bit integer and slicing it again. The text functions wrap the byte functions. Decoding
 * checks length, characters and padding through a lookup table built at compile time, and reports
 * the first problem by throwing.
 */
#include "vuvizodizav/utils/Base64.hpp"

#include <array>

#include "platform/core/Errors.hpp"

namespace vuvizodizav::utils {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kInvalid = -1;
// One past the largest digit value, 63, so "=" passes the alphabet check and is judged by the
// padding rules.
constexpr int kPad = 64;

constexpr std::array<int, 256> makeLookup() {
    std::array<int, 256> table{};
    table.fill(kInvalid);
    // The unsigned cast keeps the index within 0 to 255 where char is signed.
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    table[static_cast<unsigned char>('=')] = kPad;
    return table;
}

constexpr std::array<int, 256> kLookup = makeLookup();

[[noreturn]] void reject(const std::string& why) {
    throw platform::core::ArgumentError("Base64 decode: " + why);
}

}  // namespace

Base64::Base64() {
    throw platform::core::IllegalOperationError("Base64 class is static container only");
}

std::string Base64::encode(std::string_view text) {
    return encodeByteArray({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::string Base64::encodeByteArray(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Exact output size, counting a partial group as whole: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" packs to 0x4D616E, which splits into 19, 22, 5 and 46, giving "TWFu".
        std::uint32_t group = std::uint32_t(bytes[i]) << 16 | std::uint32_t(bytes[i + 1]) << 8 |
                              std::uint32_t(bytes[i + 2]);
        out.push_back(kAlphabet[group >> 18]);
        out.push_back(kAlphabet[(group >> 12) & 63]);
        out.push_back(kAlphabet[(group >> 6) & 63]);
        out.push_back(kAlphabet[group & 63]);
    }
    // One or two bytes can remain, and the missing ones count as zero bits: "M" becomes "TQ==" and
    // "Ma" becomes "TWE=".
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t group = std::uint32_t(bytes[i]) << 16;
        if (rest == 2)
            group |= std::uint32_t(bytes[i + 1]) << 8;
        out.push_back(kAlphabet[group >> 18]);
        out.push_back(kAlphabet[(group >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::vector<std::uint8_t> Base64::decodeToByteArray(std::string_view base64) {
    if (base64.size() % 4 != 0) {
        reject("length " + std::to_string(base64.size()) + " is not a multiple of 4");
    }
    std::vector<std::uint8_t> out;
    // An upper bound; padding makes the result one or two bytes shorter.
    out.reserve(base64.size() / 4 * 3);
    for (std::size_t i = 0; i < base64.size(); i += 4) {
        bool last = i + 4 == base64.size();
        int v[4];
        for (int k = 0; k < 4; ++k) {
            v[k] = kLookup[static_cast<unsigned char>(base64[i + k])];
            if (v[k] == kInvalid) {
                reject("character code " +
                       std::to_string(static_cast<unsigned char>(base64[i + k])) + " at position " +
                       std::to_string(i + k) + " is not in the alphabet");
            }
        }
        // Padding may only end the text: "xx==" or "xxx=".
        bool padOk = v[0] != kPad && v[1] != kPad && (v[2] != kPad || v[3] == kPad);
        // An "=" in third place needs another after it, and padding before the last group is
        // refused, so joined encodings such as "TQ==TQ==" throw.
        if (!padOk || (!last && v[3] == kPad)) {
            reject("misplaced padding in the group at position " + std::to_string(i));
        }
        // Padding adds zero bits here, and the tests below leave out the bytes it stands for:
        // "TWE=" gives 0x4D6100, of which only 0x4D and 0x61 are stored.
        std::uint32_t group = std::uint32_t(v[0]) << 18 | std::uint32_t(v[1]) << 12 |
                              std::uint32_t(v[2] == kPad ? 0 : v[2]) << 6 |
                              std::uint32_t(v[3] == kPad ? 0 : v[3]);
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        if (v[2] != kPad)
            out.push_back(static_cast<std::uint8_t>(group >> 8));
        if (v[3] != kPad)
            out.push_back(static_cast<std::uint8_t>(group));
    }
    return out;
}

std::string Base64::decode(std::string_view base64) {
    auto bytes = decodeToByteArray(base64);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace vuvizodizav::utils
