/*
 * Puts the slot screen's still pictures on display. The background gets its centre, left and right
 * pictures through setters; init then adds them as children and calls position to lay them out, so
 * a picture set after init is not shown until init runs again. The image layer does all its work
 * in its constructor, from an XML element and an atlas.
 */
#include "vuvizodizav/slots/intern/view/SceneLayers.hpp"

#include <pugixml.hpp>

#include <cmath>
#include <cstdint>

#include "platform/display/Stage.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"

namespace vuvizodizav::slots::intern::view {

BackgroundContainer::BackgroundContainer() {
    setName("background");
    setTouchable(false);
    setBlendMode(platform::display::BlendMode::None);
}

void BackgroundContainer::setImageLeft(std::shared_ptr<platform::display::Image> image) {
    if (!image)
        return;
    left_ = std::move(image);
    // The flip turns about the picture's own x origin, so it is drawn leftwards from its x;
    // position allows for this.
    left_->setScaleX(-1);
}

void BackgroundContainer::setImageRight(std::shared_ptr<platform::display::Image> image) {
    if (image)
        right_ = std::move(image);
}

void BackgroundContainer::init() {
    if (!center_)
        return;
    addChild(center_);
    if (left_)
        addChild(left_);
    if (right_)
        addChild(right_);
    position();
}

void BackgroundContainer::position() {
    if (!center_)
        return;
    if (left_ && right_) {
        // Mirrored, the left picture covers 0 to its width.
        left_->setX(left_->width());
        center_->setX(left_->width());
        // With a left picture 300 wide and a centre 800 wide, the centre starts at 300 and the
        // right at 1100.
        right_->setX(center_->x() + center_->width());
    } else if (const auto* onStage = stage()) {
        // Cut toward zero, then halved rounding down, as a 32-bit shift does.
        const auto difference = static_cast<std::int32_t>(onStage->stageWidth() - center_->width());
        // A stage of 1024 and a picture of 1331 give -307, shifted to -154.
        center_->setX(static_cast<float>(difference >> 1));
    }
}

void BackgroundContainer::destroy() {
    if (center_ && center_->parent() == this)
        center_->removeFromParent(true);
    center_.reset();
    dispose();
}

ImageLayer::ImageLayer(const pugi::xml_node& imageLayer,
                       const model::SlotsUITextureAtlas& slotsAtlas) {
    setName(imageLayer.attribute("name").as_string());
    // Pictures at any depth, in document order; whatever else is there is left alone.
    for (const auto& found : imageLayer.select_nodes(".//image")) {
        const pugi::xml_node node = found.node();
        auto image = slotsAtlas.getImage(node.attribute("id").as_string());
        if (!image)
            continue;  // no atlas loaded (warned)
        image->setX(node.attribute("x").as_float(0));
        image->setY(node.attribute("y").as_float(0));
        const float scale = node.attribute("scale").as_float(0);
        // A missing scale reads as 0 and becomes 1, as an unusable one does.
        image->setScale(scale != 0 && std::isfinite(scale) ? scale : 1);
        addChild(std::move(image));
    }
}

}  // namespace vuvizodizav::slots::intern::view
