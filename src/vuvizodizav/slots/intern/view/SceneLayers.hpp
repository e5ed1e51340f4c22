#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "vuvizodizav/slots/intern/IHideAndSeek.hpp"

namespace pugi {
class xml_node;
}

namespace vuvizodizav::slots::intern::model {
class SlotsUITextureAtlas;
}

// The slot screen's static scenery.
namespace vuvizodizav::slots::intern::view {

// The game's background picture in the background layer, under the 3D reels: drawn without
// blending, not touchable. A centre picture, and optionally a mirrored left and a right one
// beside it.
class BackgroundContainer : public platform::viewbridge::DisplayView<platform::display::Sprite>,
                            public IHideAndSeek {
  public:
    BackgroundContainer();

    const std::shared_ptr<platform::display::Image>& imageCenter() const { return center_; }
    void setImageCenter(std::shared_ptr<platform::display::Image> image) {
        center_ = std::move(image);
    }
    const std::shared_ptr<platform::display::Image>& imageLeft() const { return left_; }
    // None keeps the picture set before.
    void setImageLeft(std::shared_ptr<platform::display::Image> image);
    const std::shared_ptr<platform::display::Image>& imageRight() const { return right_; }
    void setImageRight(std::shared_ptr<platform::display::Image> image);

    // Adds the pictures (nothing without a centre one) and lays them out.
    void init();
    // Side pictures: left, centre, right in a row. A lone centre picture is centred on the
    // stage, rounding down.
    void position();
    // The background does not hide for other screens.
    void tweenME() override { toggled_ = !toggled_; }
    void destroy();

  private:
    std::shared_ptr<platform::display::Image> center_, left_, right_;
    bool toggled_ = false;
};

// Atlas pictures placed by an imageLayer element of the game's UI configuration, named after
// it. Throws platform::core::Error when a picture is not in the atlas.
class ImageLayer : public platform::display::Sprite {
  public:
    ImageLayer(const pugi::xml_node& imageLayer, const model::SlotsUITextureAtlas& slotsAtlas);
};

}  // namespace vuvizodizav::slots::intern::view
