#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::events {

// A load failed: the runtime's I/O error event, as the controller dispatches a copy of it on
// the model for an asset that failed (or stalled).
class IOErrorEvent : public platform::core::Event {
  public:
    static constexpr const char* IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string type = IO_ERROR, bool bubbles = false,
                          bool cancelable = false, std::string text = {})
        : Event(std::move(type), bubbles, cancelable), text(std::move(text)) {}

    // What went wrong, naming the asset and its address.
    std::string text;

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<IOErrorEvent>(*this);
    }
};

}  // namespace vuvizodizav::events
