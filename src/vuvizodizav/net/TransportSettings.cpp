#include "vuvizodizav/net/TransportSettings.hpp"

namespace vuvizodizav::net {

namespace {

struct Values {
    std::string serverRoot = TransportSettings::DEFAULT_SERVER_ROOT;
    std::string gatewayRoot = TransportSettings::DEFAULT_GATEWAY_ROOT;
    std::string loginIp = TransportSettings::DEFAULT_LOGIN_IP;
};

Values& values() {
    static Values v;
    return v;
}

}  // namespace

const std::string& TransportSettings::serverRoot() {
    return values().serverRoot;
}
void TransportSettings::setServerRoot(std::string value) {
    values().serverRoot = std::move(value);
}
const std::string& TransportSettings::gatewayRoot() {
    return values().gatewayRoot;
}
void TransportSettings::setGatewayRoot(std::string value) {
    values().gatewayRoot = std::move(value);
}
const std::string& TransportSettings::loginIp() {
    return values().loginIp;
}
void TransportSettings::setLoginIp(std::string value) {
    values().loginIp = std::move(value);
}
void TransportSettings::reset() {
    values() = Values{};
}

}  // namespace vuvizodizav::net
