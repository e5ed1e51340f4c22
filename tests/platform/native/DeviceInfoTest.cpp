/*
 * Checks the hash functions behind the device id, the rules by which the id is chosen and kept,
 * and the desktop device description built on top. A kept id comes first, then one derived from
 * the machine id file, and a random one when that file gives nothing usable. The fixture points
 * storage and the machine id file into a temporary folder. LocalStore caches its stores, so the
 * tests reset that cache to imitate a new run that reads from disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "platform/native/DesktopDeviceInfo.hpp"
#include "platform/native/DeviceUniqueId.hpp"
#include "platform/native/Sha256.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "platform/runtime/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using platform::native::DesktopDeviceInfo;
using platform::native::DeviceUniqueId;
using platform::runtime::AppFiles;
using platform::runtime::LocalStore;

constexpr const char* kMachineId = "4f1c2a9be0d74c55a1b2c3d4e5f60718";

// Writes the high half of each byte first, so the byte 0x4f becomes "4f", matching the usual way
// digests are printed.
std::string hex(const platform::native::Sha256Digest& digest) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (const auto b : digest) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0xF]);
    }
    return out;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Accepts only lowercase version 4 UUIDs: the third group starts with 4 and the fourth with 8, 9,
// a or b. regex_match has to cover the whole string, so extra characters fail.
bool looksLikeUuid(const std::string& id) {
    static const std::regex uuid(
        "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    return std::regex_match(id, uuid);
}

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(hex(platform::native::sha256("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hex(platform::native::sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks: 56 bytes of message leave no room for the length in the first.
    EXPECT_EQ(
        hex(platform::native::sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
        "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(hex(platform::native::hmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // The key of 131 bytes is longer than the 64-byte block of SHA-256, so HMAC hashes the key
    // first. The shorter key above does not take that path.
    EXPECT_EQ(hex(platform::native::hmacSha256(std::string(131, '\xaa'),
                                               "Test Using Larger Than Block-Size Key - Hash Key "
                                               "First")),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

class DeviceUniqueIdTest : public ::testing::Test {
  protected:
    runtimetest::TempFolder temp;
    fs::path machineIdFile;

    void SetUp() override {
        useStorage("storage");
        machineIdFile = temp.path() / "machine-id";
        // The trailing newline imitates a real file, so reading has to strip it. The temporary
        // stream is closed at the end of the statement, which puts the content on disk before a
        // test reads it.
        std::ofstream(machineIdFile) << kMachineId << "\n";
    }
    void TearDown() override { LocalStore::resetCacheForTests(); }

    // The cache has to be dropped together with the change of folder, or a store loaded from the
    // previous folder could still be served.
    void useStorage(const std::string& name) {
        AppFiles::setStorageFolder(temp.path() / name);
        LocalStore::resetCacheForTests();
    }
    fs::path storeFile() const {
        return AppFiles::storageFolder() / LocalStore::fileNameFor(DeviceUniqueId::kStoreName);
    }
};

TEST_F(DeviceUniqueIdTest, IdFromTheMachineIdIsStableAndHidesIt) {
    const std::string id = DeviceUniqueId::obtain(machineIdFile);
    EXPECT_TRUE(looksLikeUuid(id)) << id;

    LocalStore::resetCacheForTests();  // as the next run would
    EXPECT_EQ(DeviceUniqueId::obtain(machineIdFile), id);

    std::string compact = id;
    compact.erase(std::remove(compact.begin(), compact.end(), '-'), compact.end());
    const std::string raw = kMachineId;
    // Checks runs of eight digits at offsets 0, 4, up to 24 of the 32-digit machine id. The dashes
    // were removed first, because a run that crosses a group boundary would otherwise go
    // unnoticed.
    for (std::size_t at = 0; at + 8 <= raw.size(); at += 4)
        EXPECT_EQ(compact.find(raw.substr(at, 8)), std::string::npos) << raw.substr(at, 8);
    EXPECT_EQ(readAll(storeFile()).find(kMachineId), std::string::npos);

    // A fresh storage folder on the same machine gets the same id; another machine another.
    useStorage("other");
    EXPECT_EQ(DeviceUniqueId::obtain(machineIdFile), id);
    // Differs from kMachineId in the last digit only, and that is enough for another id.
    EXPECT_NE(DeviceUniqueId::fromMachineId("4f1c2a9be0d74c55a1b2c3d4e5f60719"), id);
}

TEST_F(DeviceUniqueIdTest, WithoutAUsableMachineIdTheIdIsRandomAndKept) {
    // Unusable in four ways: empty, plain text, 32 characters ending in a non-hex "z", and only 31
    // digits.
    for (const char* content : {"", "not a machine id", "4f1c2a9be0d74c55a1b2c3d4e5f6071z",
                                "4f1c2a9be0d74c55a1b2c3d4e5f6071"}) {
        SCOPED_TRACE(content);
        EXPECT_FALSE(DeviceUniqueId::fromMachineId(content));
    }
    const fs::path missing = temp.path() / "no-machine-id";
    const std::string first = DeviceUniqueId::obtain(missing);
    EXPECT_TRUE(looksLikeUuid(first)) << first;
    LocalStore::resetCacheForTests();
    EXPECT_EQ(DeviceUniqueId::obtain(missing), first);

    useStorage("other");
    // A new folder gives another id here, which shows the id is random. With a machine id the same
    // step gives the same id again.
    EXPECT_NE(DeviceUniqueId::obtain(missing), first);
}

TEST_F(DeviceUniqueIdTest, AKeptIdWinsOverTheMachineId) {
    auto store = LocalStore::get(DeviceUniqueId::kStoreName);
    store->set(DeviceUniqueId::kStoreKey, "kept-id");
    // Written to disk before the cache is dropped, as the value has to survive in the file for
    // obtain() to find it.
    ASSERT_TRUE(store->flush());
    LocalStore::resetCacheForTests();
    EXPECT_EQ(DeviceUniqueId::obtain(machineIdFile), "kept-id");

    // An empty or non-text value is no id: a new one replaces it.
    for (const nlohmann::json& bad : {nlohmann::json(""), nlohmann::json(42)}) {
        // The cache is not reset here, so obtain() sees the bad value through the cached store.
        LocalStore::get(DeviceUniqueId::kStoreName)->set(DeviceUniqueId::kStoreKey, bad);
        EXPECT_EQ(DeviceUniqueId::obtain(machineIdFile), DeviceUniqueId::fromMachineId(kMachineId));
    }
}

TEST_F(DeviceUniqueIdTest, DesktopDeviceDescribesItself) {
    const fs::path dmi = temp.path() / "dmi";
    fs::create_directories(dmi);
    std::ofstream(dmi / "sys_vendor") << "Acme\n";
    // The space and newline at the end have to be trimmed before vendor and product are joined
    // into "Acme Tablet 7".
    std::ofstream(dmi / "product_name") << "Tablet 7 \n";

    DesktopDeviceInfo device({machineIdFile, dmi, "deviceInfo"});
    EXPECT_EQ(device.model(), "Acme Tablet 7");
    EXPECT_EQ(device.osName(), "Linux");
    EXPECT_FALSE(device.osVersion().empty());
    EXPECT_NE(device.description().find("Acme Tablet 7, Linux " + device.osVersion()),
              std::string::npos)
        << device.description();
    EXPECT_EQ(device.screenDpi(), DesktopDeviceInfo::kDefaultDpi) << "SDL video is not up";
    EXPECT_EQ(device.uniqueId(), DeviceUniqueId::fromMachineId(kMachineId));

    DesktopDeviceInfo bare({machineIdFile, temp.path() / "no-dmi", "deviceInfo"});
    // rfind with position 0 can match only at the start, so this tests for the prefix "desktop"
    // and leaves the rest of the name open.
    EXPECT_EQ(bare.model().rfind("desktop", 0), 0u) << bare.model();
}

TEST_F(DeviceUniqueIdTest, TheSystemsMachineIdNeverAppearsInTheId) {
    std::ifstream in("/etc/machine-id");
    std::string machineId;
    // Reading a word drops the newline and also fails on a missing or empty file, in which case
    // there is nothing to compare.
    if (!(in >> machineId))
        GTEST_SKIP() << "this system has no machine id";
    // Built with its default sources, so it uses the real system files, while the fixture still
    // sends the stored id to the temporary folder.
    DesktopDeviceInfo device;
    const std::string id = device.uniqueId();
    EXPECT_EQ(id, device.uniqueId());
    std::string compact = id;
    compact.erase(std::remove(compact.begin(), compact.end(), '-'), compact.end());
    EXPECT_NE(compact, machineId);
    EXPECT_EQ(compact.find(machineId.substr(0, 8)), std::string::npos);
    EXPECT_EQ(readAll(storeFile()).find(machineId), std::string::npos);
}

}  // namespace
