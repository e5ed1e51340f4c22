#pragma once

namespace vuvizodizav::mvc {

// The framework's protocol version text, written as the action's vers attribute.
class VersionModel {
  public:
    static constexpr const char* VERSION = "1.11.1";
};

}  // namespace vuvizodizav::mvc
