#include "platform/core/EventDispatcher.hpp"

#include <algorithm>
#include <unordered_map>

namespace platform::core {

struct EventDispatcher::Registry {
    using List = std::vector<std::shared_ptr<Connection::State>>;
    std::unordered_map<std::string, List> byType;
    std::uint64_t nextOrder = 0;
    bool dispatcherAlive = true;

    void remove(const Connection::State* state);
};

struct Connection::State {
    std::string type;
    EventDispatcher::Listener listener;
    int priority = 0;
    bool weak = false;
    std::weak_ptr<const void> owner;
    bool connected = true;
    std::weak_ptr<EventDispatcher::Registry> registry;

    // A weak listener whose owner is gone counts as removed.
    bool live() const { return connected && (!weak || !owner.expired()); }
};

void EventDispatcher::Registry::remove(const Connection::State* state) {
    auto it = byType.find(state->type);
    if (it == byType.end()) {
        return;
    }
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [state](const auto& s) { return s.get() == state; }),
               list.end());
    if (list.empty()) {
        byType.erase(it);
    }
}

void Connection::disconnect() {
    auto state = state_.lock();
    state_.reset();
    if (!state || !state->connected) {
        return;
    }
    state->connected = false;
    if (auto registry = state->registry.lock()) {
        // Dispatch iterates a copy of the list, so erasing here is safe mid-dispatch.
        registry->remove(state.get());
    }
}

bool Connection::connected() const {
    auto state = state_.lock();
    return state && state->live();
}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
        c_.disconnect();
        c_ = std::move(o.c_);
        o.c_ = {};
    }
    return *this;
}

EventDispatcher::EventDispatcher() : registry_(std::make_shared<Registry>()) {}

EventDispatcher::~EventDispatcher() {
    registry_->dispatcherAlive = false;
    for (auto& [type, list] : registry_->byType) {
        for (auto& state : list) {
            state->connected = false;
        }
    }
}

Connection EventDispatcher::addEventListener(const std::string& type, Listener listener,
                                             int priority) {
    auto state = std::make_shared<Connection::State>();
    state->type = type;
    state->listener = std::move(listener);
    state->priority = priority;
    state->registry = registry_;
    auto& list = registry_->byType[type];
    // After every listener of the same or higher priority: ties keep the order added.
    auto pos = std::find_if(list.begin(), list.end(),
                            [priority](const auto& s) { return s->priority < priority; });
    list.insert(pos, state);
    return Connection(state);
}

Connection EventDispatcher::addEventListener(const std::string& type, Listener listener,
                                             int priority, std::weak_ptr<const void> owner) {
    Connection c = addEventListener(type, std::move(listener), priority);
    if (auto state = c.state_.lock()) {
        state->weak = true;
        state->owner = std::move(owner);
    }
    return c;
}

void EventDispatcher::removeAllEventListeners(const std::string& type) {
    auto it = registry_->byType.find(type);
    if (it == registry_->byType.end()) {
        return;
    }
    for (auto& state : it->second) {
        state->connected = false;
    }
    registry_->byType.erase(it);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = registry_->byType.find(type);
    if (it == registry_->byType.end()) {
        return false;
    }
    return std::any_of(it->second.begin(), it->second.end(),
                       [](const auto& s) { return s->live(); });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    event.stopped_ = false;
    event.stoppedImmediate_ = false;
    // Each registry is held across its listeners; its flag tells whether a listener destroyed
    // the dispatcher, after which neither it nor its bubble parent may be touched.
    EventDispatcher* current = this;
    while (current) {
        std::shared_ptr<Registry> registry = current->registry_;
        current->deliver(event);
        if (!registry->dispatcherAlive || event.stopped_ || !event.bubbles()) {
            break;
        }
        current = current->bubbleParent();
    }
    return !event.isDefaultPrevented();
}

void EventDispatcher::deliver(Event& event) {
    std::shared_ptr<Registry> registry = registry_;
    auto it = registry->byType.find(event.type());
    if (it == registry->byType.end()) {
        return;
    }
    event.currentTarget_ = this;
    // Listeners added during this dispatch are not in the copy; removed ones are flagged.
    const Registry::List snapshot = it->second;
    for (const auto& state : snapshot) {
        if (event.stoppedImmediate_) {
            break;
        }
        if (!state->connected) {
            continue;
        }
        std::shared_ptr<const void> owner;
        if (state->weak) {
            owner = state->owner.lock();
            if (!owner) {
                state->connected = false;
                registry->remove(state.get());
                continue;
            }
        }
        if (state->listener) {
            state->listener(event);
        }
        if (!registry->dispatcherAlive) {
            break;
        }
    }
}

}  // namespace platform::core
