#pragma once

#include <string>

#include "platform/core/Errors.hpp"

namespace vuvizodizav::errors {

// What the transport throws when it cannot take or post a request.
class ServiceError : public platform::core::Error {
  public:
    static constexpr const char* E_MESSAGE_CONTENT_INVALID =
        "Message content is not compatible with header used for service communication";
    static constexpr const char* E_SENDING_MESSAGE_FAILED =
        "Problem occured while setting loader to send request to service";

    explicit ServiceError(const std::string& message) : platform::core::Error(message) {}
    std::string name() const override { return "ServiceError"; }
};

}  // namespace vuvizodizav::errors
