#include "platform/core/EventDispatcher.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace platform::core {

struct Connection::State {
    EventDispatcher::Listener listener;
    int priority = 0;
    bool weak = false;
    bool connected = true;
    std::weak_ptr<const void> owner;
    std::weak_ptr<EventDispatcher::Registry> registry;
    // The next listener of the same type, in dispatch order.
    std::shared_ptr<State> next;

    // A weak listener whose owner is gone counts as removed.
    bool live() const { return connected && (!weak || !owner.expired()); }
};

// Listeners by event type, each type's listeners a chain in dispatch order. A dispatcher hears
// few types, so the groups are searched in a line, and the first two need no allocation of
// their own. Groups have no order among themselves.
struct EventDispatcher::Registry {
    using StatePtr = std::shared_ptr<Connection::State>;
    class Snapshot;

    // Unlinks a chain one node at a time: letting the head go would free it recursively.
    static void releaseChain(StatePtr node) {
        while (node) {
            StatePtr next = std::move(node->next);
            node = std::move(next);
        }
    }

    struct Group {
        std::string type;
        StatePtr first;
    };
    static constexpr std::size_t kNear = 2;
    std::array<Group, kNear> near;
    std::size_t nearCount = 0;
    std::vector<Group> far;
    bool dispatcherAlive = true;

    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry() {
        forEachGroup([](Group& group) { releaseChain(std::move(group.first)); });
    }

    template <class F>
    void forEachGroup(F&& f) {
        for (std::size_t i = 0; i < nearCount; ++i) {
            f(near[i]);
        }
        for (auto& group : far) {
            f(group);
        }
    }

    Group* find(std::string_view type) {
        for (std::size_t i = 0; i < nearCount; ++i) {
            if (near[i].type == type) {
                return &near[i];
            }
        }
        for (auto& group : far) {
            if (group.type == type) {
                return &group;
            }
        }
        return nullptr;
    }

    Group& add(const std::string& type) {
        if (nearCount < kNear) {
            near[nearCount].type = type;
            return near[nearCount++];
        }
        return far.emplace_back(Group{type, nullptr});
    }

    // Drops an empty group; the last group takes its place.
    void erase(Group* group) {
        Group* last = !far.empty() ? &far.back() : &near[nearCount - 1];
        if (group != last) {
            *group = std::move(*last);
        }
        if (!far.empty()) {
            far.pop_back();
        } else {
            near[--nearCount] = Group{};
        }
    }

    void remove(const Connection::State* state);
};

void EventDispatcher::Registry::remove(const Connection::State* state) {
    // Held until the groups are in order again: freeing a listener may run code that listens.
    StatePtr removed;
    Group* found = nullptr;
    forEachGroup([&](Group& group) {
        for (StatePtr* link = &group.first; !found && *link; link = &(*link)->next) {
            if (link->get() == state) {
                removed = std::move(*link);
                *link = std::move(removed->next);
                found = &group;
                return;
            }
        }
    });
    if (found && !found->first) {
        erase(found);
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
        // Dispatch runs over a copy of the chain, so unlinking here is safe mid-dispatch.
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
    registry_->forEachGroup([](Registry::Group& group) {
        for (auto* state = group.first.get(); state; state = state->next.get()) {
            state->connected = false;
        }
    });
}

Connection EventDispatcher::addEventListener(const std::string& type, Listener listener,
                                             int priority) {
    auto state = std::make_shared<Connection::State>();
    state->listener = std::move(listener);
    state->priority = priority;
    state->registry = registry_;
    auto* group = registry_->find(type);
    if (!group) {
        group = &registry_->add(type);
    }
    // After every listener of the same or higher priority: ties keep the order added.
    Registry::StatePtr* link = &group->first;
    while (*link && (*link)->priority >= priority) {
        link = &(*link)->next;
    }
    state->next = std::move(*link);
    *link = state;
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
    auto* group = registry_->find(type);
    if (!group) {
        return;
    }
    for (auto* state = group->first.get(); state; state = state->next.get()) {
        state->connected = false;
    }
    Registry::StatePtr chain = std::move(group->first);
    registry_->erase(group);
    Registry::releaseChain(std::move(chain));
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const auto* group = registry_->find(type);
    if (!group) {
        return false;
    }
    for (const auto* state = group->first.get(); state; state = state->next.get()) {
        if (state->live()) {
            return true;
        }
    }
    return false;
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

// The listeners of one dispatch, held so that adding or removing listeners meanwhile cannot
// disturb it; a few fit on the stack, so a dispatch does not allocate.
class EventDispatcher::Registry::Snapshot {
  public:
    explicit Snapshot(const StatePtr& first) {
        for (const StatePtr* link = &first; *link; link = &(*link)->next) {
            if (size_ < kInline) {
                inline_[size_] = *link;
            } else {
                if (heap_.empty()) {
                    heap_.assign(inline_.begin(), inline_.end());
                }
                heap_.push_back(*link);
            }
            ++size_;
        }
    }
    const StatePtr* begin() const { return size_ <= kInline ? inline_.data() : heap_.data(); }
    const StatePtr* end() const { return begin() + size_; }

  private:
    static constexpr std::size_t kInline = 4;
    std::size_t size_ = 0;
    std::array<StatePtr, kInline> inline_;
    std::vector<StatePtr> heap_;
};

void EventDispatcher::deliver(Event& event, Registry& registry) {
    auto* group = registry.find(event.type());
    if (!group) {
        return;
    }
    event.currentTarget_ = this;
    // Listeners added during this dispatch are not in the copy; removed ones are flagged.
    const Registry::Snapshot snapshot(group->first);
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
                registry.remove(state.get());
                continue;
            }
        }
        if (state->listener) {
            state->listener(event);
        }
        if (!registry.dispatcherAlive) {
            break;
        }
    }
}

}  // namespace platform::core
