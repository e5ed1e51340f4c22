#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SlotList.hpp"

namespace platform::core {

class EventDispatcher;

// The text of an event type kept for the program's life, such as a function-local static made
// from a type constant: events made from it refer to the text instead of copying it.
class EventType {
  public:
    explicit EventType(std::string_view text) : text_(text) {}
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// An event typed by text. Subclasses add fields; clone() must copy them so that a listener can
// re-dispatch a copy.
class Event {
  public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : ownType_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    // type must outlive the event and its clones.
    explicit Event(const EventType& type, bool bubbles = false, bool cancelable = false)
        : sharedType_(&type.text()), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    const std::string& type() const { return sharedType_ ? *sharedType_ : ownType_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    // Untyped payload; subclasses may carry typed fields beside it.
    std::any data;

    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedImmediate_ = true; }
    void preventDefault() {
        if (cancelable_)
            defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // make_unique cannot reach the protected copy constructor.
    virtual std::unique_ptr<Event> clone() const {
        return std::unique_ptr<Event>(new Event(*this));
    }

  protected:
    Event(const Event& other)
        : data(other.data),
          ownType_(other.ownType_),
          sharedType_(other.sharedType_),
          bubbles_(other.bubbles_),
          cancelable_(other.cancelable_) {}

  private:
    friend class EventDispatcher;
    std::string ownType_;
    const std::string* sharedType_ = nullptr;
    bool bubbles_;
    bool cancelable_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
    bool stoppedImmediate_ = false;
    bool defaultPrevented_ = false;
};

// Text-typed events, listeners by priority (higher first, then in the order added). Adding or
// removing listeners during a dispatch is safe: a listener added during a dispatch is not called
// by that dispatch; one removed before its turn is not called.
class EventDispatcher {
  public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    Connection addEventListener(const std::string& type, Listener listener, int priority = 0);
    // Listener that lives only as long as owner does.
    Connection addEventListener(const std::string& type, Listener listener, int priority,
                                std::weak_ptr<const void> owner);
    void removeEventListener(Connection& connection) { connection.disconnect(); }
    void removeAllEventListeners(const std::string& type);
    bool hasEventListener(std::string_view type) const;

    // Sets the event's target and runs the listeners; a bubbling event then goes on to
    // bubbleParent() and up. Returns false when a listener prevented the default.
    bool dispatchEvent(Event& event) { return dispatchEventBelow(event, nullptr); }
    // As dispatchEvent, but a bubbling event stops short of boundary, which whoever calls this
    // reaches by another dispatch of the same input.
    bool dispatchEventBelow(Event& event, const EventDispatcher* boundary);

  protected:
    // The next dispatcher a bubbling event visits (display trees override this).
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

  private:
    struct Registry;
    Connection addSlot(const std::string& type, std::shared_ptr<detail::Slot> slot);
    void deliver(Event& event, Registry& registry);
    std::shared_ptr<Registry> registry_;
};

}  // namespace platform::core
