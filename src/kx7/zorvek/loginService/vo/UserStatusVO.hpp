#pragma once

namespace kx7::zorvek::loginService::vo {

// The type of UserModel.loggedIn; it carries nothing.
class UserStatusVO {};

}  // namespace kx7::zorvek::loginService::vo
