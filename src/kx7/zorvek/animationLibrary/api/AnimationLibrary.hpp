#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/signals/Signal.hpp"

// The contract of an animation module a game can load and drive by text requests.
namespace kx7::zorvek::animationLibrary::api {

// Requests to the module: "playAnimation", "stopAnimation", "decreaseFps".
class AnimationSignal : public platform::signals::Signal<std::string> {};

class IAnimation {
  public:
    virtual ~IAnimation() = default;
    virtual AnimationSignal& animationSignal() = 0;
    // The module's animation of that id, or none.
    virtual std::shared_ptr<platform::display::DisplayObject> getAnimationById(
        const std::string& id) const = 0;
};

// A module that draws into the host's sprites from the host's atlas.
class IAnimation2D : public IAnimation {
  public:
    using Containers = std::vector<std::shared_ptr<platform::display::Sprite>>;
    virtual const Containers& setSpriteContainers(Containers containers) = 0;
    virtual const std::shared_ptr<platform::display::TextureAtlas>& setTextureAtlas(
        std::shared_ptr<platform::display::TextureAtlas> atlas) = 0;
};

}  // namespace kx7::zorvek::animationLibrary::api
