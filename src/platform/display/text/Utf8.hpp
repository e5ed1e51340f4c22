#pragma once

#include <string>
#include <string_view>

namespace platform::display::text {

// Code points of UTF-8 text; malformed or overlong sequences become U+FFFD each.
std::u32string decodeUtf8(std::string_view text);

}  // namespace platform::display::text
