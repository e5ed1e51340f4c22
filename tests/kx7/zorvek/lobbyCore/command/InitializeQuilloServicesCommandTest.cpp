// Where the lobby's client id comes from and when it is stored.
#include <gtest/gtest.h>

#include "kx7/zorvek/lobbyCore/LobbyStartFixture.hpp"
#include "kx7/zorvek/lobbyCore/command/InitializeQuilloServicesCommand.hpp"
#include "platform/native/NativeServices.hpp"

namespace {

using kx7::zorvek::lobbyCore::command::InitializeQuilloServicesCommand;
using platform::runtime::LocalStore;

// Each row works on the same fake device and the real LocalStore. The device is installed after
// the base set-up and taken out before the base tear-down, so it lives strictly inside the
// fixture's own lifetime.
class ClientIdTest : public lobbytest::LobbyStartFixture {
  protected:
    void SetUp() override {
        LobbyStartFixture::SetUp();
        platform::native::NativeServices::install(device);
    }
    void TearDown() override {
        platform::native::NativeServices::reset();
        LobbyStartFixture::TearDown();
    }
    std::shared_ptr<platform::native::FakeDeviceInfo> device =
        std::make_shared<platform::native::FakeDeviceInfo>();
};

TEST_F(ClientIdTest, StoredIdWinsElseTheDeviceIdIsStoredAtOnce) {
    struct Case {
        // A null in stored means no store entry at all, which differs from the empty text of the
        // third row; both fall back to the device id.
        const char* what;
        nlohmann::json stored;
        std::string deviceId;
        std::string expected;
        nlohmann::json storedAfter;
    };
    const Case cases[] = {
        {"stored id", "abc", "dev-1", "abc", "abc"},
        {"nothing stored", nullptr, "dev-1", "dev-1", "dev-1"},
        {"empty text stored", "", "dev-1", "dev-1", "dev-1"},
        {"no device id either", nullptr, "", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A store already in memory would outlive its removed file and carry one row's id into the
        // next, so the cache is dropped as well as the file.
        LocalStore::resetCacheForTests();
        std::filesystem::remove(storage() / LocalStore::fileNameFor("clientIdGUID"));
        if (!c.stored.is_null()) {
            auto store = LocalStore::get("clientIdGUID");
            store->set("clientIdGUID", c.stored);
            store->flush();
        }
        device->id = c.deviceId;
        EXPECT_EQ(InitializeQuilloServicesCommand::clientId(), c.expected);
        // Read back from the file, as the game transport does at its next start.
        LocalStore::resetCacheForTests();
        // In the last row both sources are empty: clientId() returns empty text and the entry is
        // still null, so an empty id is not written.
        EXPECT_EQ(LocalStore::get("clientIdGUID")->value("clientIdGUID"), c.storedAfter);
    }
}

}  // namespace
