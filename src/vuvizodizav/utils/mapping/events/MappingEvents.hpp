/*
 * Carries the messages that pass between dispatchers, maps and mapped elements, each class adding
 * its own data to the platform's Event. MouseMap takes an UpdateMouseEvent from a dispatcher and
 * answers with a MapMouseEvent on the element under the pointer. RenderingMap sends a MapEvent on
 * its target before it draws and a RenderEvent from itself afterwards. Listeners receive a plain
 * Event, so they must cast to the concrete class to reach the data, as MouseMap does.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::utils::mapping {
// A forward declaration is enough here, as the events hold the interface only through shared_ptr.
class IMappable;
}

namespace vuvizodizav::utils::mapping::events {

// A dispatcher's highlight changed to a key colour, or a map took a registration.
class MapEvent : public platform::core::Event {
  public:
    // Differs from GroupMapEvent's string of the same name, so a listener for single highlights
    // does not hear group ones.
    static constexpr const char* UPDATE_RENDER = "update element render";
    static constexpr const char* OBJECT_REGISTERED = "object registered";

    explicit MapEvent(std::string type, bool bubbles = false, bool cancelable = false,
                      std::uint32_t color = 0, std::string dispatcherName = {},
                      std::shared_ptr<IMappable> mappedElement = nullptr)
        : Event(std::move(type), bubbles, cancelable),
          color(color),
          dispatcherName(std::move(dispatcherName)),
          mappedElement(std::move(mappedElement)) {}

    // RenderingMap::render fills this in with the key colour being drawn, which is not 0 there, as
    // colour 0 returns before the event is made.
    std::uint32_t color;
    std::string dispatcherName;
    // Shares ownership, so the element lives at least as long as the event or a clone of it.
    std::shared_ptr<IMappable> mappedElement;

    // Copies the whole derived object, so a clone taken through an Event pointer keeps its data
    // and can still be cast to MapEvent.
    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<MapEvent>(*this);
    }
};

// A group highlight: every key colour of the group.
class GroupMapEvent : public platform::core::Event {
  public:
    static constexpr const char* UPDATE_RENDER = "group update element render";

    explicit GroupMapEvent(std::string type, bool bubbles = false, bool cancelable = false,
                           std::vector<std::uint32_t> colors = {})
        : Event(std::move(type), bubbles, cancelable), colors(std::move(colors)) {}

    std::vector<std::uint32_t> colors;

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<GroupMapEvent>(*this);
    }
};

// A pointer event of a dispatcher translated for the maps, in the dispatcher's coordinates.
class UpdateMouseEvent : public platform::core::Event {
  public:
    // These strings differ from those of MapMouseEvent, so the raw pointer event and the one sent
    // to an element stay apart even on a shared dispatcher.
    static constexpr const char* CLICK = "com.vuvizodizav.utils.mapping.events.CLICK";
    static constexpr const char* MOUSE_OVER = "com.vuvizodizav.utils.mapping.events.MOUSE_OVER";
    static constexpr const char* MOUSE_OUT = "com.vuvizodizav.utils.mapping.events.MOUSE_OUT";
    static constexpr const char* MOUSE_MOVE = "com.vuvizodizav.utils.mapping.events.MOUSE_MOVE";

    explicit UpdateMouseEvent(std::string type, double localX = 0, double localY = 0)
        : Event(std::move(type)), localX(localX), localY(localY) {}

    // May hold fractions; MouseMap cuts them to whole pixels when it looks up the colour.
    double localX;
    double localY;

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<UpdateMouseEvent>(*this);
    }
};

// What a mapped element hears when its area is clicked, entered or left.
class MapMouseEvent : public platform::core::Event {
  public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";

    explicit MapMouseEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    // Not a constructor argument: it is null until the sender sets it, as MouseMap::send does with
    // the registered element before dispatching.
    std::shared_ptr<IMappable> originalTarget;

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<MapMouseEvent>(*this);
    }
};

// A fault found while translating or following the hit-map configuration.
class MappingErrorEvent : public platform::core::Event {
  public:
    static constexpr const char* MAPPING_ERROR =
        "com.vuvizodizav.events.MappingErrorEvent.MAPPING_ERROR";

    explicit MappingErrorEvent(std::string type, std::string text = {}, int id = 0)
        : Event(std::move(type)), text(std::move(text)), id(id) {}

    std::string text;
    int id;

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<MappingErrorEvent>(*this);
    }
};

// A map finished drawing a highlight into a dispatcher's render bitmap.
class RenderEvent : public platform::core::Event {
  public:
    static constexpr const char* RENDER_COMPLETE = "com.vuvizodizav.events.RENDER_COMPLETE";

    explicit RenderEvent(std::string type, std::shared_ptr<IMappable> renderTarget = nullptr)
        : Event(std::move(type)), renderTarget(std::move(renderTarget)) {}

    // The target whose render was finished; it is null if the sender names none.
    std::shared_ptr<IMappable> renderTarget;

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<RenderEvent>(*this);
    }
};

}  // namespace vuvizodizav::utils::mapping::events
