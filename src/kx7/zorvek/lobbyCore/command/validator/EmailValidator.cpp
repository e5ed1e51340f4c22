#include "kx7/zorvek/lobbyCore/command/validator/EmailValidator.hpp"

#include <cstddef>
#include <string_view>

namespace kx7::zorvek::lobbyCore::command::validator {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiAlnum(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9');
}
bool isLocalChar(char c) {
    return isAsciiAlnum(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}
bool isLabelChar(char c) {
    return isAsciiAlnum(c) || c == '-';
}

}  // namespace

// Walks EMAIL_REGEX by hand: a library regex recurses per character and can exhaust the stack
// on a long pasted text. Labels cannot hold a dot, so splitting the domain at its dots is the
// only way the pattern can match it.
bool EmailValidator::check(const std::string& text) {
    const std::string_view s(text);
    const auto at = s.find('@');
    if (at == std::string_view::npos || at == 0) {
        return false;
    }
    for (std::size_t i = 0; i < at; ++i) {
        if (!isLocalChar(s[i])) {
            return false;
        }
    }
    const std::string_view domain = s.substr(at + 1);
    const auto lastDot = domain.rfind('.');
    if (lastDot == std::string_view::npos) {
        return false;
    }
    const std::string_view top = domain.substr(lastDot + 1);
    if (top.size() < 2 || top.size() > 4) {
        return false;
    }
    for (char c : top) {
        if (!isAsciiLetter(c)) {
            return false;
        }
    }
    std::size_t labelLength = 0;
    for (std::size_t i = 0; i <= lastDot; ++i) {
        const char c = domain[i];
        if (c == '.') {
            if (labelLength == 0) {
                return false;
            }
            labelLength = 0;
        } else if (isLabelChar(c)) {
            ++labelLength;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace kx7::zorvek::lobbyCore::command::validator
