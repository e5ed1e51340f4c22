/*
 * Accepts a password by its length alone.
 */
#include "kx7/zorvek/lobbyCore/command/validator/PasswordValidator.hpp"

#include <cstddef>

namespace kx7::zorvek::lobbyCore::command::validator {

bool PasswordValidator::check(const std::string& text) {
    std::size_t characters = 0;
    for (unsigned char c : text) {
        // Continuation bytes (10xxxxxx) are skipped: é, stored as C3 A9, adds one, not two.
        if ((c & 0xC0) != 0x80) {
            ++characters;
        }
    }
    return characters >= 6;
}

}  // namespace kx7::zorvek::lobbyCore::command::validator
