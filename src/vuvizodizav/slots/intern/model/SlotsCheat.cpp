/*
 * Builds the cheat's mode text from key presses and sends it on release, and reads from a settings
 * file whether this test mode is allowed.
 */
#include "vuvizodizav/slots/intern/model/SlotsCheat.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/Json.hpp"
#include "platform/runtime/AppFiles.hpp"

namespace vuvizodizav::slots::intern::model {

using platform::runtime::KeyCode::Digit0;

bool SlotsCheat::allowedBySettings() {
    const auto file = platform::runtime::AppFiles::readFile(
        platform::runtime::AppFiles::applicationFolder() / "settings.json");
    if (!file)
        return false;
    // Only a JSON true switches the mode on; the text "true" or the number 1 leaves it off.
    const nlohmann::json settings = platform::core::Json::parse(file.data);
    return settings.is_object() && settings.contains("keyboardTestMode") &&
           settings["keyboardTestMode"].is_boolean() && settings["keyboardTestMode"].get<bool>();
}

void SlotsCheat::handle_KeyboardEvent_Down(platform::runtime::KeyEvent& event) {
    // The main keyboard's digits only; the numeric keypad has codes of its own.
    if (!event.shift || event.keyCode < Digit0 || event.keyCode > Digit0 + 9)
        return;
    setIsCheating(true);
    // Digits append in typing order: from an empty mode, 1 and then 2 give "12".
    setMode(mode() + char('0' + (event.keyCode - Digit0)));
}

void SlotsCheat::handle_KeyboardEvent_Up(platform::runtime::KeyEvent& event) {
    if (!isCheating() || event.shift)
        return;
    // Sent before the mode is cleared, since clearing first would lose the typed digits.
    sendCheat();
    setMode("");
    mvc::Cheat::handle_KeyboardEvent_Up(event);
}

}  // namespace vuvizodizav::slots::intern::model
