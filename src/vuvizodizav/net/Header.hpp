#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vuvizodizav::net {

class Message;

// The HTTP request headers of one header version, in the order they are sent.
class Header {
  public:
    explicit Header(int version = 1);

    int version;
    std::vector<std::pair<std::string, std::string>> header;

    // Whether send takes this content under this version: XML for the XML versions, anything
    // for plain text, nothing for an unknown version.
    bool accepts(const Message& message) const;
};

}  // namespace vuvizodizav::net
