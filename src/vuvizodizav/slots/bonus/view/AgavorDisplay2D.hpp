#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace platform::display {
class Layer;
class TextField;
}  // namespace platform::display
namespace platform::tween {
class Tween;
}

namespace vuvizodizav::slots::bonus::view {

// What an on-reel bonus draws over the reels. The host puts the root view into its UI
// container; when the bonus was handed a display layer, the content is drawn on that layer,
// kept where the root view sits (the layers share the UI's stage size), except while the UI
// has lent the view something of its own to show over it.
class OnReelsDisplay2D : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    OnReelsDisplay2D();
    ~OnReelsDisplay2D() override;

    void setDisplayFramework(std::shared_ptr<platform::display::Layer> layer);
    // What is drawn: under the view itself without a layer, on the layer's stage with one.
    platform::display::Sprite& content() { return *content_; }

  private:
    void follow();
    void onStage(bool added);
    void comeHome();

    std::shared_ptr<platform::display::Sprite> content_;
    std::weak_ptr<platform::display::Layer> layer_;
    platform::core::ScopedConnection added_, removed_, frame_;
};

// The message panel: a background with one text field on it, placed by its centre.
class AnimatedMessage : public platform::display::Sprite {
  public:
    explicit AnimatedMessage(std::shared_ptr<platform::display::DisplayObject> background);
    void setVisibility(bool visible);
    void addText(const std::string& text);
    const std::string& text() const;

  private:
    std::shared_ptr<platform::display::DisplayObject> background_;
    std::shared_ptr<platform::display::TextField> field_;
};

// The pick bonus's root view: the message panel over the reels.
class AgavorDisplay2D : public OnReelsDisplay2D {
  public:
    ~AgavorDisplay2D() override;
    // The uiBonusConfig element: the panel's centre (x, y) and the background's scale (scaleBg).
    void init(pugi::xml_node uiBonusConfig,
              std::shared_ptr<platform::display::DisplayObject> background);
    void showMessage(const std::string& text, bool autoRemove = true);
    void removeMessage();
    void destroy();

    // The panel's text and whether it shows.
    std::string messageText() const;
    bool messageShown() const;

  private:
    void cancelHides();

    std::shared_ptr<AnimatedMessage> message_;
    std::vector<std::shared_ptr<platform::tween::Tween>> hides_;
};

}  // namespace vuvizodizav::slots::bonus::view
