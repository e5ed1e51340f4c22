#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::utils::mapping {

// Turns a dispatcher's pointer events into the maps' UpdateMouseEvent types. Errors of the
// coordinate functions are reported as MappingErrorEvent on this object; the event then goes
// nowhere.
class MappingDefinitions : public platform::core::EventDispatcher {
  public:
    static constexpr const char* E_ILLEGAL_COORDINATE_ARGUMENTS =
        "Illegal arguments defined on mouse coordinate callback methods";
    static constexpr const char* E_COORDINATE_NOT_A_NUMBER =
        "Return type of mouse coordinate callback method should be of type Number";

    using Coordinate = std::function<double(const platform::core::Event&)>;

    struct MappingVO {
        std::weak_ptr<platform::core::EventDispatcher> dispatcher;
        std::string eventName;
        std::string mappedEventName;
        Coordinate x;
        Coordinate y;
    };

    // Throws MappingError E_UNMAPPABLE_EVENT_DEFINITION unless mappedEventName is one of the
    // four UpdateMouseEvent types.
    void mapMouseEvent(const std::shared_ptr<platform::core::EventDispatcher>& dispatcher,
                       const std::string& eventName, const std::string& mappedEventName,
                       Coordinate x, Coordinate y);

    const std::vector<MappingVO>& mappings() const { return mappings_; }

  private:
    void translate(platform::core::Event& event);

    std::vector<MappingVO> mappings_;
    std::vector<platform::core::ScopedConnection> listeners_;
};

}  // namespace vuvizodizav::utils::mapping
