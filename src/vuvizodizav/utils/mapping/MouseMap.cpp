/*
 * Turns pointer events of the dispatchers that show the map into events on the element registered
 * for the key colour under the pointer. An enabling event first passes the filters, then switchOn
 * or switchOff goes through the map's targets and adds or drops the listeners on their
 * dispatchers. While the pointer is over a dispatcher, onMove compares the pixel with lastColor_
 * and sends an out and an over event when the area changes. One lastColor_ serves all the map's
 * dispatchers, and every reset sets it back to 0.
 */
#include "vuvizodizav/utils/mapping/MouseMap.hpp"

#include <algorithm>

#include "vuvizodizav/utils/mapping/IMappable.hpp"
#include "vuvizodizav/utils/mapping/IMappingManager.hpp"
#include "vuvizodizav/utils/mapping/Pixels32.hpp"
#include "vuvizodizav/utils/mapping/events/MappingEvents.hpp"

namespace vuvizodizav::utils::mapping {

using events::MapMouseEvent;
using events::UpdateMouseEvent;
using platform::core::Event;

// The map must already be owned by a shared_ptr, because shared_from_this is called here; it
// therefore cannot be called from the constructor. The listener captures only a weak pointer, so
// it does not keep the map alive.
void MouseMap::addListeners(const std::shared_ptr<platform::core::EventDispatcher>& dispatcher,
                            const std::string& eventType, bool enable,
                            std::shared_ptr<IFilter> filter) {
    std::weak_ptr<MouseMap> self = std::static_pointer_cast<MouseMap>(shared_from_this());
    enabling_.emplace_back(dispatcher->addEventListener(
        eventType,
        [self, enable](Event& e) {
            if (auto map = self.lock())
                map->onEnabling(e, enable);
        },
        0, self));
    if (filter)
        filters_.push_back(std::move(filter));
}

// A single matching filter that returns false ends the call before anything is switched. Filters
// of other event types are passed over without being asked.
void MouseMap::onEnabling(Event& event, bool enable) {
    for (const auto& f : filters_) {
        if (f->eventType() == event.type() && !f->filter())
            return;
    }
    if (enable)
        switchOn();
    else
        switchOff();
}

// Finds the record by identity and appends an empty one if there is none. The reference points
// into hooked_, so it must not be kept across a call that may add or erase records.
MouseMap::Hooked& MouseMap::hooked(const std::shared_ptr<IMappable>& dispatcher) {
    for (auto& h : hooked_) {
        if (h.dispatcher.lock() == dispatcher)
            return h;
    }
    hooked_.push_back(Hooked{dispatcher, {}, {}});
    return hooked_.back();
}

void MouseMap::listenToMoves(Hooked& hook, const std::shared_ptr<IMappable>& dispatcher) {
    // Both switchOn and onOver come through here; without this check a second listener would
    // handle each move twice.
    if (hook.move.connected())
        return;
    std::weak_ptr<MouseMap> self = std::static_pointer_cast<MouseMap>(shared_from_this());
    std::weak_ptr<IMappable> weakDispatcher = dispatcher;
    hook.move = dispatcher->dispatcher().addEventListener(
        UpdateMouseEvent::MOUSE_MOVE,
        [self, weakDispatcher](Event& e) {
            auto map = self.lock();
            auto d = weakDispatcher.lock();
            auto* move = dynamic_cast<UpdateMouseEvent*>(&e);
            if (map && d && move)
                map->onMove(d, move->localX, move->localY);
        },
        0, self);
}

void MouseMap::switchOn() {
    auto m = manager();
    if (!m)
        return;
    std::weak_ptr<MouseMap> self = std::static_pointer_cast<MouseMap>(shared_from_this());
    for (const auto& target : targets()) {
        auto d = m->getDispatcher(this, *target);
        if (!d)
            continue;
        d->setIsMouseEnabled(true);
        auto& hook = hooked(d);
        auto& events = d->dispatcher();
        std::weak_ptr<IMappable> weakDispatcher = d;
        // One handler serves the three pointer types and picks the action by the event's type. An
        // event of another class under the same type string fails the cast and is ignored.
        auto handler = [self, weakDispatcher](Event& e) {
            auto map = self.lock();
            auto dispatcher = weakDispatcher.lock();
            auto* mouse = dynamic_cast<UpdateMouseEvent*>(&e);
            if (!map || !dispatcher || !mouse)
                return;
            if (e.type() == UpdateMouseEvent::CLICK)
                map->onClick(dispatcher, mouse->localX, mouse->localY, e.cancelable());
            else if (e.type() == UpdateMouseEvent::MOUSE_OVER)
                map->onOver(dispatcher);
            else if (e.type() == UpdateMouseEvent::MOUSE_OUT)
                map->onOut(dispatcher);
        };
        for (const char* type :
             {UpdateMouseEvent::CLICK, UpdateMouseEvent::MOUSE_OVER, UpdateMouseEvent::MOUSE_OUT}) {
            // A repeated switchOn finds the earlier listeners still there and adds none, so a
            // click is not handled twice.
            if (!events.hasEventListener(type))
                hook.pointer.emplace_back(events.addEventListener(type, handler, 0, self));
        }
        if (!events.hasEventListener(UpdateMouseEvent::MOUSE_MOVE))
            listenToMoves(hook, d);
    }
}

void MouseMap::switchOff() {
    auto m = manager();
    if (!m)
        return;
    for (const auto& target : targets()) {
        auto d = m->getDispatcher(this, *target);
        if (!d)
            continue;
        d->setIsMouseEnabled(false);
        // For a dispatcher that was never switched on this creates an empty record, which the
        // erase below removes again.
        auto& hook = hooked(d);
        hook.pointer.clear();
        hook.move.disconnect();
        resetHighlight(d);
    }
    hooked_.erase(
        std::remove_if(hooked_.begin(), hooked_.end(),
                       [](const Hooked& h) { return h.pointer.empty() && !h.move.connected(); }),
        hooked_.end());
}

void MouseMap::onOver(const std::shared_ptr<IMappable>& dispatcher) {
    // Puts back the move listener that onOut removed, so moves cost nothing while the pointer is
    // elsewhere.
    listenToMoves(hooked(dispatcher), dispatcher);
}

void MouseMap::onOut(const std::shared_ptr<IMappable>& dispatcher) {
    hooked(dispatcher).move.disconnect();
    resetHighlight(dispatcher);
}

std::uint32_t MouseMap::pixelAt(double x, double y) const {
    auto bitmap = bitmapData();
    if (!bitmap)
        return 0;
    // The casts cut toward zero, so 12.9 reads column 12; getPixel32 answers 0 for a point outside
    // the bitmap.
    return getPixel32(*bitmap, int(x), int(y));
}

// Going from a registered 0xFFFF0000 area to a registered 0xFF00FF00 one sends an out event for
// the first, then an over event for the second, and draws the second. Moving on within the same
// colour returns early and sends nothing.
void MouseMap::onMove(const std::shared_ptr<IMappable>& dispatcher, double x, double y) {
    std::uint32_t pixel = pixelAt(x, y);
    // Only the alpha byte decides, so 0x00FF0000 counts as no area although its value is not 0.
    if ((pixel >> 24) == 0) {
        if (lastColor_ != 0)
            send(MapMouseEvent::MOUSE_OUT, lastColor_, *dispatcher);
        resetHighlight(dispatcher);
        return;
    }
    if (pixel == lastColor_)
        return;
    if (lastColor_ != 0)
        send(MapMouseEvent::MOUSE_OUT, lastColor_, *dispatcher);
    if (registeredAt(dispatcher->displayName(), pixel)) {
        // Set before the over event goes out, so a listener that asks lastColor() already gets the
        // new area.
        lastColor_ = pixel;
        dispatcher->setInButtonMode(true);
        send(MapMouseEvent::MOUSE_OVER, pixel, *dispatcher);
        render(dispatcher, pixel);
    } else {
        // A coloured pixel nobody registered counts as leaving the area, so the "mouseOut" is
        // sent once and not on every further move.
        resetHighlight(dispatcher);
    }
}

void MouseMap::onClick(const std::shared_ptr<IMappable>& dispatcher, double x, double y,
                       bool cancelable) {
    // The pixel is read afresh instead of using lastColor_, so a click does not depend on an
    // earlier move.
    send(MapMouseEvent::CLICK, pixelAt(x, y), *dispatcher, cancelable);
}

void MouseMap::send(const char* type, std::uint32_t color, const IMappable& dispatcher,
                    bool cancelable) {
    // The same colour may stand for different elements on different dispatchers, hence the lookup
    // by display name as well. A colour without an element is dropped silently.
    auto element = registeredAt(dispatcher.displayName(), color);
    if (!element)
        return;
    MapMouseEvent event(type, false, cancelable);
    event.originalTarget = element;
    element->dispatcher().dispatchEvent(event);
}

void MouseMap::resetHighlight(const std::shared_ptr<IMappable>& dispatcher) {
    lastColor_ = 0;
    dispatcher->setInButtonMode(false);
    // Colour 0 makes render ask the manager to reset this map's dispatchers, not just the one
    // given.
    render(dispatcher, 0);
}

void MouseMap::destroy() {
    for (auto& f : filters_)
        f->destroy();
    filters_.clear();
    enabling_.clear();
    hooked_.clear();
    RenderingMap::destroy();
}

}  // namespace vuvizodizav::utils::mapping
