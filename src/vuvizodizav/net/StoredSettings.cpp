#include "vuvizodizav/net/StoredSettings.hpp"

#include "platform/runtime/LocalStore.hpp"

namespace vuvizodizav::net {

std::string StoredSettings::text(const std::string& storeName) {
    auto store = platform::runtime::LocalStore::get(storeName);
    if (!store)
        return "";
    nlohmann::json value = store->value(storeName);
    return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace vuvizodizav::net
