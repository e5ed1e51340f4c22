#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/GameElement.hpp"

namespace vuvizodizav {
class ICheat;
}
namespace vuvizodizav::net {
class WebServiceWrapper;
}
namespace vuvizodizav::sound {
class SoundElement;
}

namespace vuvizodizav::game {

// The base display root of a game: hidden from its constructor step until the set-up is
// complete, it installs the developer keyboard hook, makes the framework menu and follows the
// model's start events. The game makes its model and controller first, then its root.
class Game : public GameElement {
  public:
    static constexpr float MENU_OFFSET = 100;

    Game(std::shared_ptr<IVuvizoDizav> model, std::shared_ptr<IController> controller,
         std::string name = "");

    void constructor() override;
    void initUI() override;
    void endUI() override;
    void addListeners() override;
    void removeListeners() override;
    void update(platform::core::Event& event) override;
    void destroy() override;

    // Hooks of the two size modes.
    virtual void handle_resize(platform::core::Event*) {}
    virtual void handle_resize_fitToHeight(platform::core::Event*) {}

    const std::shared_ptr<sound::SoundElement>& sounds() const { return sounds_; }
    void setSounds(std::shared_ptr<sound::SoundElement> value) { sounds_ = std::move(value); }
    bool autoplay() const { return autoplay_; }
    void setAutoplay(bool value) { autoplay_ = value; }
    // Called with the hosting lobby (none when stand-alone) once the game is ready to play.
    void setCallback_onReadyToPlay(
        std::function<void(std::shared_ptr<platform::display::DisplayObjectContainer>)> fn) {
        onReadyToPlay_ = std::move(fn);
    }

    const std::shared_ptr<platform::display::DisplayObject>& menu() const { return menu_; }
    const std::shared_ptr<ICheat>& cheat() const { return cheat_; }
    const std::shared_ptr<net::WebServiceWrapper>& transport() const { return transport_; }

  private:
    platform::core::ScopedConnection listen(platform::core::EventDispatcher& on, const char* type);
    void listenOnModel(platform::core::ScopedConnection& slot, const char* type);

    std::shared_ptr<net::WebServiceWrapper> transport_;
    std::shared_ptr<ICheat> cheat_;
    std::shared_ptr<sound::SoundElement> sounds_;
    std::shared_ptr<platform::display::DisplayObject> menu_;
    std::shared_ptr<platform::display::DisplayObject> view3D_;
    bool autoplay_ = false;
    std::function<void(std::shared_ptr<platform::display::DisplayObjectContainer>)> onReadyToPlay_;

    platform::core::ScopedConnection logIn_, exitWithoutWrapper_, setupComplete_, brokenGame_,
        tokenLoaded_, readyToPlay_, resize_;
};

}  // namespace vuvizodizav::game
