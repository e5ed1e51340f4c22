/*
 * Checks MD5, SHA-1 and the password digest against known results. Helpers turn text into bytes
 * and hex into bytes, so the text, byte and raw-result forms of MD5 can be held to one expected
 * value. The password digest is the Base64 text of the raw 16 MD5 bytes, not of their hex form.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "vuvizodizav/utils/Encrypt/MD5.hpp"
#include "vuvizodizav/utils/Encrypt/PasswordDigest.hpp"
#include "vuvizodizav/utils/Encrypt/SHA1.hpp"

using namespace vuvizodizav::utils::Encrypt;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

std::vector<std::uint8_t> fromHex(const std::string& hex) {
    std::vector<std::uint8_t> out;
    // Takes two digits at a time, so the hex text should have an even length: 0cc1 gives 12 and
    // 193.
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

struct Vector {
    std::string input;
    std::string hex;
};

}  // namespace

TEST(MD5, Rfc1321TestSuite) {
    const Vector vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // Five ways into MD5 must agree: text or bytes going in, hex or raw bytes coming out.
    for (const auto& v : vectors) {
        auto bytes = bytesOf(v.input);
        EXPECT_EQ(MD5::hash(v.input), v.hex) << v.input;
        EXPECT_EQ(MD5::hashBytes(bytes), v.hex);
        EXPECT_EQ(MD5::hashBinaryString(bytes), v.hex);
        // "a" has a leading zero digit: the bytes must agree with the hex text.
        EXPECT_EQ(MD5::hashToBytes(v.input), fromHex(v.hex));
        EXPECT_EQ(MD5::hashBinaryBytes(bytes), fromHex(v.hex));
    }
}

// Padding adds one marker byte and eight length bytes. 55 + 1 + 8 is 64, exactly one block, while
// 56 needs a second. At 64 the data fills a block and the padding takes another. The million bytes
// cover a long run of blocks.
TEST(MD5, PaddingBoundaries) {
    // Lengths around the 56-byte point where the length field spills into a second block.
    const Vector vectors[] = {
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const auto& v : vectors)
        EXPECT_EQ(MD5::hash(v.input), v.hex) << v.input.size();
}

TEST(MD5Vector, StartsAtTheInitialWordsAndRendersThem) {
    MD5Vector initial;
    // MD5 writes its words low byte first, so the starting word 0x67452301 appears as 01234567.
    EXPECT_EQ(initial.GetHexString(), "0123456789abcdeffedcba9876543210");
    auto done = MD5::compute(bytesOf("abc"));
    EXPECT_EQ(done.GetHexString(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(done.GetBytes(), fromHex(done.GetHexString()));
}

TEST(SHA1, Fips180Vectors) {
    const Vector vectors[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    };
    for (const auto& v : vectors)
        EXPECT_EQ(SHA1::hexDigest(v.input), v.hex) << v.input.size();
}

TEST(PasswordDigest, Base64OfTheMd5OfTheUtf8Bytes) {
    struct Case {
        std::string password;
        std::string expected;  // empty: only the form is checked
    };
    const Case cases[] = {
        {"", "1B2M2Y8AsgTpgAmY7PhCfg=="},
        {"password", "X04CY1muQyGdumbhnZBRoM=="},
        {"\xC3\xA9", "Zt3Nl8/eq7L2+4qZm0vHbw=="},   // "é" composed (NFC)
        {"e\xCC\x81", "VSaGH7secaG9pqw2QxCoBw=="},  // "é" decomposed (NFD)
        {std::string(300, 'x'), ""},
    };
    for (const auto& c : cases) {
        auto digest = passwordDigest(c.password);
        // 16 bytes are five groups of three and one byte over: 5 x 4 + 4 is 24 characters, the
        // last two of them padding.
        EXPECT_EQ(digest.size(), 24u);
        EXPECT_EQ(digest.substr(22), "==");
        if (!c.expected.empty()) {
            EXPECT_EQ(digest, c.expected) << c.password;
        }
    }
    // The two spellings look alike but have different UTF-8 bytes. The password is hashed without
    // normalising it, so they give different digests.
    EXPECT_NE(passwordDigest("\xC3\xA9"), passwordDigest("e\xCC\x81"));
}
