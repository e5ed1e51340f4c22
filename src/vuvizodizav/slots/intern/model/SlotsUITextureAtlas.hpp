#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace platform::inject {
class Injector;
class Logger;
}  // namespace platform::inject

namespace vuvizodizav::slots::intern::model {

// The game's 2D UI atlas, from which views take their images by name.
class SlotsUITextureAtlas {
  public:
    SlotsUITextureAtlas() = default;
    explicit SlotsUITextureAtlas(platform::inject::Injector& in);

    const std::shared_ptr<platform::display::TextureAtlas>& atlas() const { return atlas_; }
    void setAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        atlas_ = std::move(atlas);
    }
    // Lets go of the atlas and its texture.
    void dispose() { atlas_.reset(); }

    // A new image of the texture of that name, or else of name + "0000" (how sheet tools
    // name a single frame). None, with a warning, while no atlas is loaded; throws
    // platform::core::Error when neither texture exists.
    std::shared_ptr<platform::display::Image> getImage(const std::string& name) const;

  private:
    std::shared_ptr<platform::display::TextureAtlas> atlas_;
    std::shared_ptr<platform::inject::Logger> logger_;
};

}  // namespace vuvizodizav::slots::intern::model
