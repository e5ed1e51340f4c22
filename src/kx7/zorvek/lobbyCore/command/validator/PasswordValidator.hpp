#pragma once

#include <string>

namespace kx7::zorvek::lobbyCore::command::validator {

// The password check of the registration window's sign-up form.
class PasswordValidator {
  public:
    // At least 6 characters; counted as UTF-8 code points, so accented letters count once.
    static bool check(const std::string& text);
};

}  // namespace kx7::zorvek::lobbyCore::command::validator
