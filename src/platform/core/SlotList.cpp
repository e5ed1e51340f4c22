/*
 * Keeps listeners in priority order while allowing changes in the middle of a dispatch. A depth
 * above zero means a dispatch is running: additions are then appended and removals only flagged,
 * and compact() later restores the order and frees the dead slots. Connections hold weak
 * references, so they may outlive both slot and list.
 */
#include "platform/core/SlotList.hpp"

#include <algorithm>

namespace platform::core {

void detail::SlotCore::add(std::shared_ptr<Slot> slot) {
    if (slot->weak || slot->once) {
        ++special;
    }
    if (depth > 0) {
        // Comparing with the last slot is enough: appending an equal or lower priority keeps a
        // sorted list sorted. dirty is set too, because the end of a dispatch compacts only when
        // it is set.
        if (!slots.empty() && slots.back()->priority < slot->priority) {
            unsorted = dirty = true;
        }
        slots.push_back(std::move(slot));
        return;
    }
    // After every slot of the same or higher priority: ties keep the order added.
    auto at = std::find_if(slots.begin(), slots.end(),
                           [&](const auto& s) { return s->priority < slot->priority; });
    slots.insert(at, std::move(slot));
}

void detail::SlotCore::deactivated() {
    if (depth == 0) {
        compact();
    } else {
        dirty = true;
    }
}

void detail::SlotCore::clear() {
    for (auto& slot : slots) {
        slot->active = false;
    }
    deactivated();
}

void detail::SlotCore::compact() {
    // Freed only once the list is in order again: what a slot holds may add or remove listeners
    // when it goes.
    std::vector<std::shared_ptr<Slot>> gone;
    auto keep =
        std::stable_partition(slots.begin(), slots.end(), [](const auto& s) { return s->live(); });
    gone.assign(std::make_move_iterator(keep), std::make_move_iterator(slots.end()));
    slots.erase(keep, slots.end());
    special = static_cast<std::size_t>(std::count_if(
        slots.begin(), slots.end(), [](const auto& s) { return s->weak || s->once; }));
    if (unsorted) {
        std::stable_sort(slots.begin(), slots.end(),
                         [](const auto& a, const auto& b) { return a->priority > b->priority; });
    }
    unsorted = dirty = false;
    // Weak slots whose owner has expired arrive here still marked active.
    for (auto& slot : gone) {
        slot->active = false;
    }
}

void Connection::disconnect() {
    auto slot = slot_.lock();
    slot_.reset();
    if (!slot || !slot->active) {
        return;
    }
    // Flagged before the list is told, since compact() drops only slots that are no longer live.
    // The local pointer keeps the callback alive until the list is in order.
    slot->active = false;
    if (auto core = slot->core.lock()) {
        core->deactivated();
    }
}

bool Connection::connected() const {
    auto slot = slot_.lock();
    if (!slot || !slot->live()) {
        return false;
    }
    auto core = slot->core.lock();
    return core && core->open;
}

SlotList::~SlotList() {
    // A moved-from list has no core.
    if (!core_) {
        return;
    }
    core_->open = false;
    core_->clear();
    if (core_->depth > 0) {
        // The core now owns itself, so the running dispatch can finish with it; the outermost Hold
        // breaks the cycle.
        core_->self = std::move(core_);
    }
}

Connection SlotList::add(std::shared_ptr<detail::Slot> slot) {
    slot->core = core_;
    Connection c{std::weak_ptr<detail::Slot>(slot)};
    core_->add(std::move(slot));
    return c;
}

std::size_t SlotList::size() const {
    return static_cast<std::size_t>(std::count_if(core_->slots.begin(), core_->slots.end(),
                                                  [](const auto& s) { return s->live(); }));
}

bool SlotList::empty() const {
    return std::none_of(core_->slots.begin(), core_->slots.end(),
                        [](const auto& s) { return s->live(); });
}

}  // namespace platform::core
