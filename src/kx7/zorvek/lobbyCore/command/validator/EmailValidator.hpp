#pragma once

#include <string>

namespace kx7::zorvek::lobbyCore::command::validator {

// The e-mail check of the registration window's forms.
class EmailValidator {
  public:
    // Matched without regard to letter case, against the whole text.
    static constexpr const char* EMAIL_REGEX = "^[A-Z0-9._%+-]+@(?:[A-Z0-9-]+\\.)+[A-Z]{2,4}$";

    // False for an empty text; otherwise whether the whole text matches EMAIL_REGEX.
    static bool check(const std::string& text);
};

}  // namespace kx7::zorvek::lobbyCore::command::validator
