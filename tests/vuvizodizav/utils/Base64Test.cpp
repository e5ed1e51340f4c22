/*
 * Checks Base64 conversion of text and bytes in both directions, with a table of known pairs, a
 * round trip over the 256 byte values and a list of refusals. Decoding is strict about length,
 * alphabet and pad position and raises ArgumentError, but ignores the unused bits in front of the
 * padding. The functions are called on the class itself, and constructing it raises
 * IllegalOperationError.
 */
#include "vuvizodizav/utils/Base64.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Errors.hpp"

using vuvizodizav::utils::Base64;

TEST(Base64, Rfc4648Vectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::encode(plain), encoded);
        EXPECT_EQ(Base64::encodeByteArray(std::vector<std::uint8_t>(plain.begin(), plain.end())),
                  encoded);
        EXPECT_EQ(Base64::decode(encoded), plain);
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    // 256 bytes are 85 groups of three and one byte over, so this text also ends in a padded
    // group.
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<std::uint8_t>(255 - i);
    auto text = Base64::encodeByteArray(all);
    EXPECT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
    EXPECT_EQ(Base64::decodeToByteArray(text), all);
    // Bytes that are not valid UTF-8 come back unchanged through the text form too.
    EXPECT_EQ(Base64::decode("/w=="), std::string("\xFF"));
}

TEST(Base64, UncleanInputIsRejected) {
    const char* bad[] = {
        "Zm9",         // length not a multiple of four
        "Zm9v\nYmFy",  // line break
        "Zm9v YmF",    // blank
        "Zm=v",        // padding inside a group
        "=Zm9",        // padding first
        "Z===",        // three pads
        "====",
        "Zg==Zm9v",      // padding before the end
        "-_-_",          // URL alphabet
        "Zm9v\xC3\xA9",  // non-ASCII
    };
    for (const char* text : bad) {
        EXPECT_THROW(Base64::decodeToByteArray(text), platform::core::ArgumentError) << text;
        EXPECT_THROW(Base64::decode(text), platform::core::ArgumentError) << text;
    }
}

TEST(Base64, NonCanonicalPadBitsAreIgnored) {
    // The byte f is 01100110: Z supplies 011001 and the second character supplies 10 from its top
    // two bits. The g of Zg== is 100000 and h is 100001, so they differ only in bits that are
    // dropped. Likewise 9 is 111101 and 8 is 111100, and the last two bits go.
    EXPECT_EQ(Base64::decode("Zh=="), "f");
    EXPECT_EQ(Base64::decode("Zm9="), "fo");
}

TEST(Base64, IsAStaticContainer) {
    EXPECT_STREQ(Base64::version, "1.1.0");
    try {
        Base64 instance;
        FAIL() << "constructed";
    } catch (const platform::core::IllegalOperationError& e) {
        EXPECT_EQ(e.message(), "Base64 class is static container only");
    }
}
