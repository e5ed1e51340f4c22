/*
 * Turns an atlas texture into a new image by name, warning and returning null while no atlas is
 * set, but throwing once an atlas is there and lacks the texture.
 */
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"

#include "platform/core/Errors.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"

namespace vuvizodizav::slots::intern::model {

// The logger is optional: without a binding it stays null, so each use checks it.
SlotsUITextureAtlas::SlotsUITextureAtlas(platform::inject::Injector& in)
    : logger_(in.satisfies<platform::inject::Logger>() ? in.getInstance<platform::inject::Logger>()
                                                       : nullptr) {}

std::shared_ptr<platform::display::Image> SlotsUITextureAtlas::getImage(
    const std::string& name) const {
    if (!atlas_) {
        if (logger_)
            logger_->warn("Trying to get image for name:'{0}' when uiAtlas is null", {name});
        return nullptr;
    }
    auto texture = atlas_->getTexture(name);
    // The exact name wins; "coin" falls back to "coin0000" only when "coin" itself is missing.
    if (!texture)
        texture = atlas_->getTexture(name + "0000");
    if (!texture)
        throw platform::core::Error("Error caught when trying to create image for " + name +
                                    "0000");
    return std::make_shared<platform::display::Image>(std::move(texture));
}

}  // namespace vuvizodizav::slots::intern::model
