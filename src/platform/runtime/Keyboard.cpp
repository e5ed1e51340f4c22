/*
 * Turns SDL key events into the platform's own KeyEvent and passes them to listeners.
 * keyEventFromSdl() filters by event type, asks keyCodeFromSdl() for the code and drops the event
 * when that is 0. Keyboard::dispatch() then picks the listener list by phase and reports whether
 * the default action was prevented. The conversion functions keep no state.
 */
#include "platform/runtime/Keyboard.hpp"

#include <SDL2/SDL.h>

namespace platform::runtime {

// Ranges where SDL's codes run consecutively are handled by offset; the switch takes the rest.
std::uint32_t keyCodeFromSdl(std::int32_t sdlKey) {
    // SDL numbers letter keys by their lower-case character, so SDLK_c gives 99 - 97 + 65 = 67,
    // the upper-case C.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
        return static_cast<std::uint32_t>(sdlKey - SDLK_a) + KeyCode::A;
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
        return static_cast<std::uint32_t>(sdlKey - SDLK_0) + KeyCode::Digit0;
    // Keypad 1 to 9 give 97 to 105. SDL numbers keypad 0 after keypad 9, so it has its own case
    // below, giving 96.
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
        return static_cast<std::uint32_t>(sdlKey - SDLK_KP_1) + 97;
    // F3 is held back here so that it reaches the switch and becomes Search. F4 still gives 112 +
    // 3 = 115.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12 && sdlKey != SDLK_F3)
        return static_cast<std::uint32_t>(sdlKey - SDLK_F1) + KeyCode::F1;
    switch (sdlKey) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_F3:
        case SDLK_AC_SEARCH:
            return KeyCode::Search;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KeyCode::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return KeyCode::Control;
        case SDLK_LALT:
        case SDLK_RALT:
            return KeyCode::Alt;
        case SDLK_CAPSLOCK:
            return 20;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_PAGEUP:
            return 33;
        case SDLK_PAGEDOWN:
            return 34;
        case SDLK_END:
            return 35;
        case SDLK_HOME:
            return 36;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_INSERT:
            return 45;
        case SDLK_DELETE:
            return 46;
        case SDLK_KP_0:
            return 96;
        case SDLK_KP_MULTIPLY:
            return 106;
        case SDLK_KP_PLUS:
            return KeyCode::NumpadAdd;
        case SDLK_KP_MINUS:
            return KeyCode::NumpadSubtract;
        case SDLK_KP_PERIOD:
            return 110;
        case SDLK_KP_DIVIDE:
            return 111;
        case SDLK_SEMICOLON:
            return 186;
        case SDLK_EQUALS:
            return 187;
        case SDLK_COMMA:
            return 188;
        case SDLK_MINUS:
            return 189;
        case SDLK_PERIOD:
            return 190;
        case SDLK_SLASH:
            return 191;
        case SDLK_BACKQUOTE:
            return 192;
        case SDLK_LEFTBRACKET:
            return 219;
        case SDLK_BACKSLASH:
            return 220;
        case SDLK_RIGHTBRACKET:
            return 221;
        case SDLK_QUOTE:
            return 222;
        default:
            return 0;
    }
}

std::optional<KeyEvent> keyEventFromSdl(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP)
        return std::nullopt;
    KeyEvent key;
    key.keyCode = keyCodeFromSdl(event.key.keysym.sym);
    if (key.keyCode == 0)
        return std::nullopt;
    // Repeats of a held key arrive as further Down events; SDL's repeat flag is not looked at.
    key.phase = event.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up;
    const auto mod = event.key.keysym.mod;
    // Each mask covers the left and the right key, so any nonzero overlap counts.
    key.shift = (mod & KMOD_SHIFT) != 0;
    key.ctrl = (mod & KMOD_CTRL) != 0;
    key.alt = (mod & KMOD_ALT) != 0;
    return key;
}

// The event goes by reference, so a listener's preventDefault() is still visible here after fire()
// returns.
bool Keyboard::dispatch(KeyEvent& event) {
    if (event.phase == KeyPhase::Down)
        onKeyDown.fire(event);
    else
        onKeyUp.fire(event);
    return event.defaultPrevented();
}

}  // namespace platform::runtime
