#pragma once

namespace vuvizodizav::net {

// Header sets of the transport, by the content type they announce.
class HeaderVersion {
  public:
    static constexpr int SOAP11 = 1;
    static constexpr int SOAP12 = 2;
    static constexpr int CUSTOM_XML = 3;
    static constexpr int PLAIN_TEXT = 4;
};

// The XML versions once more, as the game envelope names them.
class SOAPVersion {
  public:
    static constexpr int VER11 = 1;
    static constexpr int VER12 = 2;
    static constexpr int CUSTOM_XML = 3;
};

}  // namespace vuvizodizav::net
