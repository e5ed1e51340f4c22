#pragma once

#include <string>
#include <utility>

namespace kx7::zorvek::lobbyCore::service::vo {

// The result of one registration reply. Read-only.
class RegistrationResponseVO {
  public:
    explicit RegistrationResponseVO(std::string errorCode = {})
        : mErrorCode(std::move(errorCode)) {}
    const std::string& errorCode() const { return mErrorCode; }

  private:
    std::string mErrorCode;
};

}  // namespace kx7::zorvek::lobbyCore::service::vo
