#include <gtest/gtest.h>
#include <net/if.h>

#include <fstream>
#include <set>
#include <vector>

#include "platform/core/Errors.hpp"
#include "platform/native/DesktopNetworkInfo.hpp"
#include "platform/runtime/TempFolder.hpp"
#include "support/ManualTime.hpp"

namespace {

namespace fs = std::filesystem;
using platform::native::DesktopNetworkInfo;
using platform::native::FakeNetworkInfo;
using platform::native::NetworkState;

bool isLoopback(const std::string& name) {
    std::ifstream flags("/sys/class/net/" + name + "/flags");
    unsigned long value = 0;
    return (flags >> std::hex >> value) && (value & IFF_LOOPBACK) != 0;
}

TEST(MachineNetwork, ActiveInterfacesExcludeLoopbackAndAppearOnce) {
    const auto interfaces = platform::native::activeInterfaces();
    std::set<std::string> names;
    for (const auto& i : interfaces) {
        EXPECT_TRUE(names.insert(i.name).second) << i.name << " listed twice";
        EXPECT_FALSE(isLoopback(i.name)) << i.name;
        EXPECT_NE(i.name, "lo");
    }
    const NetworkState state = platform::native::readMachineNetwork();
    EXPECT_EQ(state.connected, !interfaces.empty());
    EXPECT_TRUE(state.connected || !state.wifi);
}

TEST(MachineNetwork, AnInterfaceWithAWirelessFolderCountsAsWifi) {
    const auto interfaces = platform::native::activeInterfaces();
    if (interfaces.empty())
        GTEST_SKIP() << "no active interface on this machine";
    runtimetest::TempFolder sys;
    fs::create_directories(sys.path() / interfaces.front().name);
    EXPECT_EQ(platform::native::readMachineNetwork(sys.path()), (NetworkState{true, false}));

    fs::create_directories(sys.path() / interfaces.front().name / "wireless");
    EXPECT_EQ(platform::native::readMachineNetwork(sys.path()), (NetworkState{true, true}));
}

class WatchedNetworkTest : public ::testing::Test {
  protected:
    support::ManualTime time;
    std::vector<NetworkState> script{{true, true}};
    int reads = 0;
    std::vector<NetworkState> changes;

    DesktopNetworkInfo::Reader reader() {
        return [this] {
            const NetworkState s = script[std::min<std::size_t>(reads, script.size() - 1)];
            ++reads;
            return s;
        };
    }
};

TEST_F(WatchedNetworkTest, PollingReportsEachChangeOnce) {
    script = {{true, true}, {true, true}, {true, false}, {true, false}, {false, false}};
    DesktopNetworkInfo network(reader(), 1000);
    network.onChange.add([this](const NetworkState& s) { changes.push_back(s); });
    EXPECT_EQ(reads, 1) << "read once when made";
    EXPECT_TRUE(network.isConnectedWifi());

    network.startWatching();
    time.advance(999);
    EXPECT_EQ(reads, 1);
    time.advance(1);  // unchanged
    EXPECT_TRUE(changes.empty());
    time.advance(1000);  // Wi-Fi lost
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (NetworkState{true, false}));
    EXPECT_TRUE(network.isConnected());
    EXPECT_FALSE(network.isConnectedWifi());
    time.advance(2000);  // unchanged, then offline
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FALSE(network.isConnected());

    network.stopWatching();
    const int readsBefore = reads;
    time.advance(10000);
    EXPECT_EQ(reads, readsBefore);
}

TEST_F(WatchedNetworkTest, AListenerMayStopTheWatchFromItsTick) {
    script = {{false, false}, {true, false}, {false, false}};
    DesktopNetworkInfo network(reader(), 500);
    network.startWatching();
    network.onChange.add([&](const NetworkState& s) {
        changes.push_back(s);
        network.stopWatching();
    });
    time.advance(500);
    EXPECT_EQ(changes, (std::vector<NetworkState>{{true, false}}));
    EXPECT_FALSE(network.watching());
    time.advance(5000);
    EXPECT_EQ(reads, 2);

    EXPECT_EQ(network.refresh(), (NetworkState{false, false})) << "refresh reads at once";
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(WatchedNetworkTest, ATimerDoesNotOutliveItsService) {
    {
        DesktopNetworkInfo network(reader(), 100);
        network.startWatching();
    }
    time.advance(1000);
    EXPECT_EQ(reads, 1);
}

TEST(DesktopNetworkInfoErrors, RefusesAnEmptyReaderOrPeriod) {
    const auto reader = [] { return NetworkState{}; };
    EXPECT_THROW(DesktopNetworkInfo(nullptr), platform::core::ArgumentError);
    EXPECT_THROW(DesktopNetworkInfo(reader, 0), platform::core::ArgumentError);
    EXPECT_THROW(DesktopNetworkInfo(reader, -5), platform::core::ArgumentError);
}

TEST(FakeNetworkInfo, NotifiesOnlyRealChanges) {
    FakeNetworkInfo network({false, false});
    std::vector<NetworkState> changes;
    network.onChange.add([&](const NetworkState& s) { changes.push_back(s); });
    network.setState({false, false});
    network.setState({true, false});
    network.setState({true, false});
    network.setState({true, true});
    EXPECT_EQ(changes, (std::vector<NetworkState>{{true, false}, {true, true}}));
    EXPECT_EQ(network.refresh(), (NetworkState{true, true}));
    EXPECT_EQ(network.refreshCalls, 1);
}

}  // namespace
