#pragma once

#include "platform/signals/Signal.hpp"

// The game's texts changed; views read them from the messages model.
namespace vuvizodizav::slots::intern::signal::messages {

class ShowGameStateMessage : public platform::signals::Signal<> {};
class ShowGameSuggestionMessage : public platform::signals::Signal<> {};
class ShowAnimatedMessage : public platform::signals::Signal<> {};
class RemoveAnimatedMessage : public platform::signals::Signal<> {};
// The won-line show has ended.
class WinLinesCompleted : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::messages
