#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Timeline.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "vuvizodizav/intern/IIdleable.hpp"

namespace pugi {
class xml_node;
}

// The game's text messages over the reels.
namespace vuvizodizav::slots::intern::view::message {

// The suggestion that flies in over the reels when a line starting free spins or a bonus is
// shown, holds, and flies out. A message that arrives during a show is dropped.
class GameSuggestionMessage : public platform::viewbridge::DisplayView<platform::display::Sprite>,
                              public vuvizodizav::intern::IIdleable {
  public:
    static constexpr float kWidth = 200, kHeight = 55;
    static constexpr double kEntrySeconds = 1, kExitSeconds = 0.5, kHoldSeconds = 1.5;

    GameSuggestionMessage();
    ~GameSuggestionMessage() override;
    void init();
    void destroy();
    void addText(const std::string& text);
    void setVisibility(bool on) { setVisible(on); }
    // Remembers where the caller placed it, so it can return there after a show.
    void setOriginalPosition() { original_ = {std::floor(x()), std::floor(y())}; }
    const platform::display::Point& originalPosition() const { return original_; }
    float originalX() const { return original_.x; }
    void onAddTweenMessage(const std::string& message, double hold = kHoldSeconds);
    bool busy() const { return busy_; }
    platform::display::TextField& textField() { return *text_; }
    platform::signals::Signal<bool>& idleableSignal() override { return idleable_; }

  private:
    void finished();

    std::shared_ptr<platform::display::TextField> text_;
    platform::display::Point original_{0, 0};
    bool busy_ = false;
    std::shared_ptr<platform::tween::Timeline> show_;
    platform::signals::Signal<bool> idleable_;
    vuvizodizav::intern::BusyPart showing_;
};

// A text box built from a configuration element, cycling through its colours while shown.
class TextLayer : public platform::display::Sprite {
  public:
    explicit TextLayer(const pugi::xml_node& element);
    ~TextLayer() override;
    void addText(const std::string& text) { text_->setText(text); }
    // Starts or stops the colour cycle, then shows or hides.
    void setVisible(bool on);
    platform::display::TextField& textField() { return *text_; }
    const std::vector<std::uint32_t>& colours() const { return colours_; }

  private:
    void step();
    void cancel();

    std::shared_ptr<platform::display::TextField> text_;
    std::vector<std::uint32_t> colours_;
    double colorDelay_ = 0;
    std::size_t next_ = 0;
    std::shared_ptr<platform::tween::Tween> pending_;
};

// The game-state text on its layer; built and placed, never put on screen.
class GameStateMessage : public platform::display::Sprite {
  public:
    explicit GameStateMessage(const pugi::xml_node& layer);
    void init();
    void destroy();
    void addText(const std::string& text) { layer_->addText(text); }
    TextLayer& textLayer() { return *layer_; }
    platform::display::TextField& textField() { return layer_->textField(); }

  private:
    std::shared_ptr<TextLayer> layer_;
};

// The free-spin multiplier badge: a bar with pulsing stars and its factor. Nothing in the game
// makes one.
class BonusMultiplier : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    ~BonusMultiplier() override;
    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        atlas_ = std::move(atlas);
    }
    const std::shared_ptr<platform::display::TextureAtlas>& textureAtlas() const { return atlas_; }
    void init(float width, float height);
    void animateStars();
    void setTextFildText(const std::string& text);
    const std::shared_ptr<platform::display::TextField>& textField() const { return text_; }
    const std::vector<std::shared_ptr<platform::display::Image>>& stars() const { return stars_; }

  private:
    std::shared_ptr<platform::display::TextureAtlas> atlas_;
    float width_ = 0, height_ = 0;
    std::shared_ptr<platform::display::TextField> text_;
    std::vector<std::shared_ptr<platform::display::Image>> stars_;
};

}  // namespace vuvizodizav::slots::intern::view::message
