#pragma once

#include <string>

namespace vuvizodizav::net {

// Reads the game transport's local stores: each store keeps its value under a property of the
// store's own name.
class StoredSettings {
  public:
    // The text of that property; "" when the store, the property or a text value is missing.
    static std::string text(const std::string& storeName);
};

}  // namespace vuvizodizav::net
