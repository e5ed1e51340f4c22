#include "platform/core/EventDispatcher.hpp"

#include <algorithm>
#include <string_view>

namespace platform::core {

namespace {

struct ListenerSlot : detail::Slot {
    EventDispatcher::Listener listener;
};

}  // namespace

// Listeners by event type. A dispatcher hears few types, so the groups are searched in a line;
// they have no order among themselves.
struct EventDispatcher::Registry {
    struct Group {
        std::string type;
        SlotList listeners;
    };
    std::vector<Group> groups;
    bool dispatcherAlive = true;

    Group* find(std::string_view type) {
        for (auto& group : groups) {
            if (group.type == type) {
                return &group;
            }
        }
        return nullptr;
    }
};

EventDispatcher::EventDispatcher() : registry_(std::make_shared<Registry>()) {}

EventDispatcher::~EventDispatcher() {
    registry_->dispatcherAlive = false;
    // Each group's list is closed with it; a dispatch still running holds the list.
    auto groups = std::move(registry_->groups);
    registry_->groups.clear();
}

Connection EventDispatcher::addEventListener(const std::string& type, Listener listener,
                                             int priority) {
    auto slot = std::make_shared<ListenerSlot>();
    slot->listener = std::move(listener);
    slot->priority = priority;
    return addSlot(type, std::move(slot));
}

Connection EventDispatcher::addEventListener(const std::string& type, Listener listener,
                                             int priority, std::weak_ptr<const void> owner) {
    auto slot = std::make_shared<ListenerSlot>();
    slot->listener = std::move(listener);
    slot->priority = priority;
    slot->weak = true;
    slot->owner = std::move(owner);
    return addSlot(type, std::move(slot));
}

Connection EventDispatcher::addSlot(const std::string& type, std::shared_ptr<detail::Slot> slot) {
    auto* group = registry_->find(type);
    if (!group) {
        group = &registry_->groups.emplace_back(Registry::Group{type, SlotList{}});
    }
    return group->listeners.add(std::move(slot));
}

void EventDispatcher::removeAllEventListeners(const std::string& type) {
    auto& groups = registry_->groups;
    auto it = std::find_if(groups.begin(), groups.end(),
                           [&](const Registry::Group& g) { return g.type == type; });
    if (it == groups.end()) {
        return;
    }
    // Taken out before it is let go: freeing a listener may run code that listens.
    Registry::Group gone = std::move(*it);
    *it = std::move(groups.back());
    groups.pop_back();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const auto* group = registry_->find(type);
    return group && !group->listeners.empty();
}

bool EventDispatcher::dispatchEventBelow(Event& event, const EventDispatcher* boundary) {
    event.target_ = this;
    event.stopped_ = false;
    event.stoppedImmediate_ = false;
    // Each registry is held across its listeners; its flag tells whether a listener destroyed
    // the dispatcher, after which neither it nor its bubble parent may be touched.
    EventDispatcher* current = this;
    while (current) {
        std::shared_ptr<Registry> registry = current->registry_;
        current->deliver(event, *registry);
        if (!registry->dispatcherAlive || event.stopped_ || !event.bubbles()) {
            break;
        }
        current = current->bubbleParent();
        if (current == boundary) {
            break;
        }
    }
    return !event.isDefaultPrevented();
}

void EventDispatcher::deliver(Event& event, Registry& registry) {
    auto* group = registry.find(event.type());
    if (!group) {
        return;
    }
    event.currentTarget_ = this;
    SlotList::dispatch(group->listeners.core(), [&](detail::Slot& slot) {
        if (event.stoppedImmediate_) {
            return false;
        }
        auto& listener = static_cast<ListenerSlot&>(slot).listener;
        if (listener) {
            listener(event);
        }
        return registry.dispatcherAlive;
    });
}

}  // namespace platform::core
