#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "vuvizodizav/intern/IIdleable.hpp"

namespace pugi {
class xml_node;
}

// The game's text messages over the reels.
namespace vuvizodizav::slots::intern::view::message {

// The suggestion shown after a lost spin, in a box of fixed size so that its caller can centre
// it before it has a text.
class GameSuggestionMessage : public platform::viewbridge::DisplayView<platform::display::Sprite>,
                              public vuvizodizav::intern::IIdleable {
  public:
    static constexpr float kWidth = 600, kHeight = 60;

    GameSuggestionMessage();
    // Remembers where the caller placed it, so it can return there after an animation.
    void setOriginalPosition() { original_ = {x(), y()}; }
    const platform::display::Point& originalPosition() const { return original_; }
    platform::display::TextField& textField() { return *text_; }
    platform::signals::Signal<bool>& idleableSignal() override { return idleable_; }

  private:
    std::shared_ptr<platform::display::TextField> text_;
    platform::display::Point original_{0, 0};
    platform::signals::Signal<bool> idleable_;
};

// The state message's text box, built from its layer's text attributes (width, height, font,
// color: the first of a comma-separated list, size, bold, autoScale, hAlign, vAlign).
class GameStateMessage : public platform::display::Sprite {
  public:
    explicit GameStateMessage(const pugi::xml_node& layer);
    platform::display::TextField& textField() { return *text_; }

  private:
    std::shared_ptr<platform::display::TextField> text_;
};

}  // namespace vuvizodizav::slots::intern::view::message
