#pragma once

#include <functional>
#include <string>

namespace platform::runtime {

// Opens a web address in the desktop's browser (xdg-open), without a shell. Only http(s)
// addresses without spaces or control characters are handed on; anything else is refused.
class UrlNavigation {
  public:
    // True when the address was handed on (or recorded).
    static bool navigateToUrl(const std::string& url);
    static bool isWebAddress(const std::string& url);
    // Tests: addresses go to recorder instead of the desktop; none restores the desktop.
    static void setRecorder(std::function<void(const std::string&)> recorder);
};

}  // namespace platform::runtime
