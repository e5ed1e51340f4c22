// The lobby's network state: which stores announce themselves and which stay quiet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/mobileLobby/service/NetworkInfoService.hpp"
#include "platform/native/DesktopNetworkInfo.hpp"
#include "platform/native/NativeServices.hpp"
#include "support/ManualTime.hpp"

namespace {

using kx7::zorvek::mobileLobby::service::NetworkInfoService;
using platform::native::NetworkState;

class NetworkInfoServiceTest : public ::testing::Test {
  protected:
    void TearDown() override { platform::native::NativeServices::reset(); }
    // Both signals set, each dispatch written down.
    void follow(NetworkInfoService& service) {
        service.setCheckNetwork(checkNetwork);
        service.setConnectionInformationSignal(information);
        checkNetwork->add([this] { seen.emplace_back("CheckNetwork"); });
        information->add([this](const std::string& word) { seen.push_back(word); });
    }

    support::ManualTime time_;
    std::shared_ptr<kx7::zorvek::lobbyCore::signal::CheckNetwork> checkNetwork =
        std::make_shared<kx7::zorvek::lobbyCore::signal::CheckNetwork>();
    std::shared_ptr<NetworkInfoService::ConnectionSignal> information =
        std::make_shared<NetworkInfoService::ConnectionSignal>();
    std::vector<std::string> seen;
};

using Seen = std::vector<std::string>;

TEST_F(NetworkInfoServiceTest, EveryStoredStateIsAnnouncedOnceTheSignalsAreSet) {
    auto native = std::make_shared<platform::native::FakeNetworkInfo>(NetworkState{true, true});
    platform::native::NativeServices::install(native);
    NetworkInfoService service;
    EXPECT_TRUE(service.isConnected());
    EXPECT_FALSE(service.isConnectedWifi()) << "Wi-Fi is not told apart";

    service.setIsConnected(false);  // during configuration: stored, announced nowhere
    EXPECT_FALSE(service.isConnected());

    follow(service);
    service.setIsConnected(true);
    service.setIsConnected(true);
    native->setState({false, false});
    EXPECT_EQ(seen, (Seen{"CheckNetwork", "internetConnectionOk", "CheckNetwork",
                          "internetConnectionOk", "CheckNetwork", "noInternetConnection"}));
    EXPECT_FALSE(service.isConnected());
}

TEST_F(NetworkInfoServiceTest, UpdateInfoStoresTheNewReadingWithoutAnnouncingIt) {
    NetworkState machine{true, false};
    auto native = std::make_shared<platform::native::DesktopNetworkInfo>([&] { return machine; });
    platform::native::NativeServices::install(native);
    NetworkInfoService service;
    follow(service);

    machine = {false, false};  // the last interface went down
    service.updateInfo();
    EXPECT_FALSE(service.isConnected());
    EXPECT_TRUE(seen.empty()) << "no notification from a refresh";

    machine = {true, false};
    native->refresh();  // a change the platform noticed by itself
    EXPECT_TRUE(service.isConnected());
    EXPECT_EQ(seen, (Seen{"CheckNetwork", "internetConnectionOk"}));
}

}  // namespace
