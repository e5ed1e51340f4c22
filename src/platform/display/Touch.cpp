/*
 * Keeps the list of current touches of a stage and turns each raw input step into a TouchEvent.
 * process updates one touch, marks the others stationary, picks the target and dispatches a
 * snapshot of the list, which listeners filter by object and phase. Listeners may change the
 * display tree or destroy the processor, so targets are held weakly between steps and owned during
 * a dispatch, and the processor's lifetime is tested after each one.
 */
#include "platform/display/Touch.hpp"

#include <algorithm>

#include "platform/core/Scheduler.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"

namespace platform::display {

namespace {
// Climbs the parent chain; an object counts as inside itself, and a null target gives false.
bool inside(const DisplayObject* object, const DisplayObject* target) {
    for (; object; object = object->parent())
        if (object == target)
            return true;
    return false;
}
}  // namespace

Point Touch::getLocation(const DisplayObject* space) const {
    if (!space)
        return {globalX, globalY};
    return space->globalToLocal({globalX, globalY});
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    if (!space)
        return {previousGlobalX, previousGlobalY};
    return space->globalToLocal({previousGlobalX, previousGlobalY});
}

// Both points are converted before subtracting, so the space's offset cancels while its scale and
// rotation count: 10 stage units are 5 in a space scaled by 2.
Point Touch::getMovement(const DisplayObject* space) const {
    Point a = getLocation(space), b = getPreviousLocation(space);
    return {a.x - b.x, a.y - b.y};
}

bool Touch::isTouching(const DisplayObject* object) const {
    auto t = target.lock();
    return t && inside(t.get(), object);
}

std::vector<Touch> TouchEvent::getTouches(const DisplayObject* target,
                                          std::optional<TouchPhase> phase) const {
    std::vector<Touch> out;
    for (const auto& t : touches_) {
        if (phase && t.phase != *phase)
            continue;
        if (target && !t.isTouching(target))
            continue;
        out.push_back(t);
    }
    return out;
}

// The first match in list order, where older touches come first.
std::optional<Touch> TouchEvent::getTouch(const DisplayObject* target,
                                          std::optional<TouchPhase> phase) const {
    for (const auto& t : touches_) {
        if (phase && t.phase != *phase)
            continue;
        if (target && !t.isTouching(target))
            continue;
        return t;
    }
    return std::nullopt;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const {
    for (const auto& t : touches_)
        if (t.phase != TouchPhase::STATIONARY && t.isTouching(target))
            return true;
    return false;
}

std::shared_ptr<DisplayObject> TouchProcessor::hit(float x, float y) const {
    DisplayObject* o = stage_.hitTest({x, y});
    return o ? o->shared_from_this() : nullptr;
}

void TouchProcessor::dispatchTo(const std::shared_ptr<DisplayObject>& target) {
    if (!target)
        return;
    // The event owns a copy of the list, so a listener that changes touches_ does not disturb the
    // event it is reading.
    TouchEvent e(touches_);
    target->dispatchEvent(e);
}

void TouchProcessor::process(int id, TouchPhase phase, float x, float y) {
    if (phase == TouchPhase::STATIONARY)
        return;
    std::int64_t now = core::Timebase::clock().nowMs();
    auto it =
        std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    // Read before every touch is marked stationary below.
    std::shared_ptr<DisplayObject> previousHover;
    // Needed when hovering moves on or turns into a press, as both pick a new target and the old
    // one must hear that the pointer left.
    if (it != touches_.end() && (it->phase == TouchPhase::HOVER || phase == TouchPhase::HOVER))
        previousHover = it->target.lock();
    for (auto& t : touches_)
        t.phase = TouchPhase::STATIONARY;

    if (it == touches_.end()) {
        // A move or end without a begin (the mouse entering pressed) starts a touch here.
        Touch t;
        t.id = id;
        t.previousGlobalX = x;
        t.previousGlobalY = y;
        touches_.push_back(t);
        // push_back may move the list's storage, so the iterator is taken anew.
        it = touches_.end() - 1;
        if (phase == TouchPhase::MOVED)
            phase = TouchPhase::BEGAN;
    }
    Touch& t = *it;
    t.previousGlobalX = t.globalX;
    t.previousGlobalY = t.globalY;
    // A press has no movement; otherwise the distance from the last hover position would show up
    // as one.
    if (phase == TouchPhase::BEGAN) {
        t.previousGlobalX = x;
        t.previousGlobalY = y;
    }
    t.globalX = x;
    t.globalY = y;
    t.phase = phase;
    t.timestamp = now;
    // The target is fixed where the touch begins; hovering follows the pointer.
    if (phase == TouchPhase::BEGAN || phase == TouchPhase::HOVER || t.target.expired())
        t.target = hit(x, y);

    auto target = t.target.lock();
    // The object left behind hears of it too, but only it and its parents up to the first
    // that also holds the new target: that one and those above hear it through the target.
    DisplayObject* shared = previousHover.get();
    // Going from one button to its neighbour in a panel, this stops at the panel. With no new
    // target it runs to null, so the whole old chain is told. If the target did not change it
    // stops at once and the second dispatch is skipped.
    while (shared && !(target && inside(target.get(), shared)))
        shared = shared->parent();
    // Taken before dispatching, because afterwards the members may be gone and only this local can
    // tell.
    const auto watch = life_.watch();
    dispatchTo(target);
    if (!watch)
        return;
    if (previousHover && previousHover.get() != shared) {
        TouchEvent e(touches_);
        previousHover->dispatchEventBelow(e, shared);
        if (!watch)
            return;
    }

    // The ended touch stays listed until its listeners have run. It is removed by id, since a
    // listener may have changed the list and left the iterator and reference stale.
    if (phase == TouchPhase::ENDED)
        touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                      [id](const Touch& x) { return x.id == id; }),
                       touches_.end());
}

}  // namespace platform::display
