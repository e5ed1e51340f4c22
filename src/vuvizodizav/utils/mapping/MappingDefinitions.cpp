/*
 * Lets a dispatcher's own events drive the hit maps. mapMouseEvent() stores a mapping and adds a
 * listener for the source event; when that fires, translate() finds the mapping again by
 * dispatcher and event type, computes the coordinates and dispatches the mapped event on the same
 * dispatcher. Coordinate failures go out on this object instead.
 */
#include "vuvizodizav/utils/mapping/MappingDefinitions.hpp"

#include <cmath>
#include <cstring>

#include "vuvizodizav/utils/mapping/MappingError.hpp"
#include "vuvizodizav/utils/mapping/events/MappingEvents.hpp"

namespace vuvizodizav::utils::mapping {

using events::MappingErrorEvent;
using events::UpdateMouseEvent;

void MappingDefinitions::mapMouseEvent(
    const std::shared_ptr<platform::core::EventDispatcher>& dispatcher,
    const std::string& eventName, const std::string& mappedEventName, Coordinate x, Coordinate y) {
    bool known = false;
    // Comparing a std::string with these constants compares the text. The check comes before any
    // change, so a refused name leaves neither listener nor mapping behind.
    for (const char* type : {UpdateMouseEvent::CLICK, UpdateMouseEvent::MOUSE_OVER,
                             UpdateMouseEvent::MOUSE_OUT, UpdateMouseEvent::MOUSE_MOVE}) {
        known = known || mappedEventName == type;
    }
    if (!known)
        throw MappingError(MappingError::E_UNMAPPABLE_EVENT_DEFINITION);
    // The listener holds a plain this, so it must not outlive this object; listeners_ keeps its
    // connection.
    listeners_.emplace_back(dispatcher->addEventListener(
        eventName, [this](platform::core::Event& e) { translate(e); }));
    mappings_.push_back(
        MappingVO{dispatcher, eventName, mappedEventName, std::move(x), std::move(y)});
}

void MappingDefinitions::translate(platform::core::Event& event) {
    const MappingVO* found = nullptr;
    std::shared_ptr<platform::core::EventDispatcher> dispatcher;
    for (const auto& m : mappings_) {
        // The lock is kept past the loop, so the dispatcher stays alive through the coordinate
        // calls and the final dispatch.
        auto d = m.dispatcher.lock();
        if (d && d.get() == event.currentTarget() && m.eventName == event.type()) {
            found = &m;
            dispatcher = std::move(d);
            break;
        }
    }
    if (!found)
        throw MappingError(MappingError::E_MAPPING_DEFINITION_NOT_FOUND);
    double x = 0, y = 0;
    try {
        x = found->x(event);
        y = found->y(event);
    } catch (const std::exception&) {
        MappingErrorEvent error(MappingErrorEvent::MAPPING_ERROR, E_ILLEGAL_COORDINATE_ARGUMENTS);
        dispatchEvent(error);
        return;
    }
    // NaN is refused for either coordinate; an infinite value passes.
    if (std::isnan(x) || std::isnan(y)) {
        MappingErrorEvent error(MappingErrorEvent::MAPPING_ERROR, E_COORDINATE_NOT_A_NUMBER);
        dispatchEvent(error);
        return;
    }
    UpdateMouseEvent mapped(found->mappedEventName, x, y);
    dispatcher->dispatchEvent(mapped);
}

}  // namespace vuvizodizav::utils::mapping
