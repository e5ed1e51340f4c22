#pragma once

#include <memory>
#include <string>

#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace vuvizodizav::slots::intern::model {

// The game's 2D UI atlas, from which views take their images by name.
class SlotsUITextureAtlas {
  public:
    const std::shared_ptr<platform::display::TextureAtlas>& atlas() const { return atlas_; }
    void setAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        atlas_ = std::move(atlas);
    }
    // A new image of the texture of that name, else of name + "0000"; none while no atlas is
    // loaded. Throws when neither texture exists.
    std::shared_ptr<platform::display::Image> getImage(const std::string& name) const {
        if (!atlas_) {
            platform::core::console("warning", "no UI atlas loaded for the image " + name);
            return nullptr;
        }
        auto texture = atlas_->getTexture(name);
        if (!texture)
            texture = atlas_->getTexture(name + "0000");
        if (!texture)
            throw platform::core::ArgumentError("Error caught when trying to create image for " +
                                                name + "0000");
        return std::make_shared<platform::display::Image>(texture);
    }
    // Lets go of the atlas and its texture.
    void dispose() { atlas_.reset(); }

  private:
    std::shared_ptr<platform::display::TextureAtlas> atlas_;
};

}  // namespace vuvizodizav::slots::intern::model
