#include <gtest/gtest.h>

#include "kx7/utils/encrypt/base64/Base64.hpp"
#include "kx7/utils/encrypt/md5/MD5.hpp"
#include "kx7/utils/encrypt/md5/MD5Vector.hpp"
#include "vuvizodizav/utils/Encrypt/PasswordDigest.hpp"

// The lobby's login builds the password digest from its own utilities; it must match the game's.
TEST(LobbyEncrypt, PasswordDigestMatchesTheFramework) {
    using kx7::utils::encrypt::base64::Base64;
    using kx7::utils::encrypt::md5::MD5;
    for (const char* password : {"", "geheim", "p\xC3\xA4sswort"}) {
        EXPECT_EQ(Base64::encodeByteArray(MD5::hashToBytes(password)),
                  vuvizodizav::utils::Encrypt::passwordDigest(password));
    }
    kx7::utils::encrypt::md5::MD5Vector words = MD5::compute({});
    EXPECT_EQ(words.GetHexString(), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Base64::decode(Base64::encode("Zürich")), "Zürich");
}
