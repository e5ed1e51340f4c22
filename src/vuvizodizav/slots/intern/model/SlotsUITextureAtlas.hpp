#pragma once

#include <memory>
#include <string>

#include "platform/display/TextureAtlas.hpp"

namespace vuvizodizav::slots::intern::model {

// The game's 2D UI atlas, from which views take their images by name.
class SlotsUITextureAtlas {
  public:
    const std::shared_ptr<platform::display::TextureAtlas>& atlas() const { return atlas_; }
    void setAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        atlas_ = std::move(atlas);
    }
    // Lets go of the atlas and its texture.
    void dispose() { atlas_.reset(); }

  private:
    std::shared_ptr<platform::display::TextureAtlas> atlas_;
};

}  // namespace vuvizodizav::slots::intern::model
