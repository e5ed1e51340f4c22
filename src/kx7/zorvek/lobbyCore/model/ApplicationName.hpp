#pragma once

namespace kx7::zorvek::lobbyCore::model {

// The name of the user store.
class ApplicationName {
  public:
    static constexpr const char* QUILLO_FUN = "QuilloFun";
};

}  // namespace kx7::zorvek::lobbyCore::model
