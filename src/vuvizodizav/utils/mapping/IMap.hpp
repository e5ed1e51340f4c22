#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "platform/gpu/Pixels.hpp"

namespace vuvizodizav::utils::mapping {

class IMappable;

// A key bitmap whose areas belong to registered elements.
class IMap : public platform::core::EventDispatcher {
  public:
    // Registry key ("dispatcher_colour") to the element registered under it.
    using Registered = std::map<std::string, std::weak_ptr<IMappable>>;

    virtual void addTarget(const std::shared_ptr<IMappable>& element) = 0;
    virtual bool removeTarget(const IMappable* element) = 0;
    virtual std::shared_ptr<platform::gpu::Pixels> bitmapData() const = 0;
    virtual const Registered& registeredObjects() const = 0;
    virtual Registered& registeredObjects() = 0;
    virtual const std::string& name() const = 0;
    virtual void destroy() = 0;
};

// A map that draws highlights into its dispatchers (a map kind beside IMap).
class IRenderingMap {
  public:
    virtual ~IRenderingMap() = default;
    virtual void render(const std::shared_ptr<IMappable>& target, std::uint32_t color) = 0;
};

// A rendering map whose highlights cover groups of areas.
class IGroupMouseMap : public virtual IRenderingMap {
  public:
    virtual void renderColors(const std::shared_ptr<IMappable>& target,
                              const std::vector<std::uint32_t>& colors) = 0;
};

}  // namespace vuvizodizav::utils::mapping
