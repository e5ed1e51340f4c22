#pragma once

#include <memory>
#include <string>

#include "platform/gpu/Pixels.hpp"
#include "vuvizodizav/utils/mapping/IXML.hpp"

namespace vuvizodizav::utils::mapping {

// An element that takes part in the hit maps: as a dispatcher (it shows a map's picture and
// hears the pointer) or as a mapped element (it owns an area of a map).
class IMappable : public IXML {
  public:
    virtual std::shared_ptr<platform::gpu::Pixels> bgBitmapData() const = 0;
    virtual void setBgBitmapData(std::shared_ptr<platform::gpu::Pixels> value) = 0;
    // The highlight layer a map draws into; none unless the game gives one.
    virtual std::shared_ptr<platform::gpu::Pixels> renderBitmapData() const = 0;
    virtual void setRenderBitmapData(std::shared_ptr<platform::gpu::Pixels> value) = 0;
    virtual std::string elementName() const = 0;
    // The display object's own name, by which a dispatcher's registrations are keyed.
    virtual std::string displayName() const = 0;
    virtual bool isMouseEnabled() const = 0;
    virtual void setIsMouseEnabled(bool value) = 0;
    virtual bool inButtonMode() const = 0;
    virtual void setInButtonMode(bool value) = 0;
    // The render bitmap's pixels were drawn anew; a shown copy must refresh.
    virtual void renderBitmapChanged() {}
};

}  // namespace vuvizodizav::utils::mapping
