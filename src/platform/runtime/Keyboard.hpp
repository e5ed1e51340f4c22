#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime/CallbackList.hpp"

union SDL_Event;

namespace platform::runtime {

// Keyboard key codes (the classic desktop numbering: letters are their upper-case character,
// digits their character), plus the two device keys.
namespace KeyCode {
constexpr std::uint32_t Backspace = 8;
constexpr std::uint32_t Tab = 9;
constexpr std::uint32_t Enter = 13;
constexpr std::uint32_t Shift = 16;
constexpr std::uint32_t Control = 17;
constexpr std::uint32_t Alt = 18;
constexpr std::uint32_t Space = 32;
constexpr std::uint32_t Left = 37;
constexpr std::uint32_t Up = 38;
constexpr std::uint32_t Right = 39;
constexpr std::uint32_t Down = 40;
constexpr std::uint32_t Digit0 = 48;
constexpr std::uint32_t A = 65;
constexpr std::uint32_t NumpadAdd = 107;
constexpr std::uint32_t NumpadSubtract = 109;
constexpr std::uint32_t F1 = 112;
// The device's back key (Escape on a desktop) and search key (F3 on a desktop).
constexpr std::uint32_t Back = 0x1000016;
constexpr std::uint32_t Search = 0x100001F;
}  // namespace KeyCode

enum class KeyPhase { Down, Up };

struct KeyEvent {
    KeyPhase phase = KeyPhase::Down;
    std::uint32_t keyCode = 0;  // 0 for a key without a code
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    bool isBack() const { return keyCode == KeyCode::Back; }
    bool isSearch() const { return keyCode == KeyCode::Search; }

    // Keeps the runtime from taking the key's default action (for the back key: leaving the
    // application).
    void preventDefault() { defaultPrevented_ = true; }
    bool defaultPrevented() const { return defaultPrevented_; }

  private:
    bool defaultPrevented_ = false;
};

// The key code of an SDL key; 0 when it has none.
std::uint32_t keyCodeFromSdl(std::int32_t sdlKey);
// The key event of an SDL key-down or key-up event; nullopt for any other event or a key without
// a code.
std::optional<KeyEvent> keyEventFromSdl(const SDL_Event& event);

// Hands key events to their listeners, in the order the listeners were added.
class Keyboard {
  public:
    CallbackList<KeyEvent&> onKeyDown;
    CallbackList<KeyEvent&> onKeyUp;

    // Returns whether a listener prevented the default action.
    bool dispatch(KeyEvent& event);
};

}  // namespace platform::runtime
