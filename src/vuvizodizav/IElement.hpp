#pragma once

#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav {

// A framework display element with the element life cycle: a one-time constructor step at its
// first entry into the stage, then initText, initUI and addListeners at each entry and endText,
// endUI and removeListeners at each exit (ElementManager runs them).
class IElement {
  public:
    virtual ~IElement() = default;
    // The element as the event dispatcher it is.
    virtual platform::core::EventDispatcher& dispatcher() = 0;

    virtual void constructor() = 0;
    virtual void initUI() = 0;
    virtual void addListeners() = 0;
    virtual void initText() = 0;
    virtual void endUI() = 0;
    virtual void removeListeners() = 0;
    virtual void endText() = 0;
    virtual void destroy() = 0;
    virtual void update(platform::core::Event& event) = 0;
    virtual bool constructed() const = 0;
    virtual void setConstructed(bool value) = 0;
    virtual std::string elementName() const = 0;
};

}  // namespace vuvizodizav
