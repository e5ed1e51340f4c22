#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform::core {

// The one reader of JSON that comes from outside (the server, downloads, stored files).
class Json {
  public:
    // Deep enough for any document the client reads; a deeper one is refused before it is
    // built, because copying or comparing a value recurses once per level.
    static constexpr std::size_t MAX_DEPTH = 256;

    // The parsed value, or a discarded one (is_discarded()) with the reason in *error.
    static nlohmann::json parse(std::string_view text, std::string* error = nullptr,
                                std::size_t maxDepth = MAX_DEPTH);
};

}  // namespace platform::core
