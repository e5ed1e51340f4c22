/*
 * Translates touches into pointer events, one Source for each attached object. The TOUCH listener
 * added by attach owns the Source and passes it each touch event; process drops repeats, switches
 * on the phase and dispatches the results on the same object. The Source remembers which touch ids
 * hover over the object, so a "mouseOut" is sent only after a "mouseOver". An empty listener under
 * a private type marks attached objects, which stops a second attach and lets an outer object find
 * inner ones that take a click.
 */
#include "vuvizodizav/utils/PointerEventSource.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Errors.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "vuvizodizav/utils/PointerEvent.hpp"

namespace vuvizodizav::utils {

namespace {

using platform::display::DisplayObject;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

// A listener of this type marks an object that has a source.
constexpr const char* SOURCE_MARK = "vuvizodizav.utils.PointerEventSource";

// Climbs from inner through its parents, so an object contains itself, and a null inner is
// contained in nothing.
bool contains(const DisplayObject* outer, const DisplayObject* inner) {
    for (; inner; inner = inner->parent())
        if (inner == outer)
            return true;
    return false;
}

// What the pointer is over where the touch is now.
DisplayObject* hitAt(const DisplayObject& object, const Touch& touch) {
    // An object that has left the stage hits nothing, so a release then counts as outside it.
    platform::display::Stage* stage = object.stage();
    return stage ? stage->hitTest({touch.globalX, touch.globalY}) : nullptr;
}

class Source {
  public:
    void process(DisplayObject& self, const TouchEvent& event) {
        for (const Touch& touch : event.touches()) {
            // seenAlready also records the touch. The test for STATIONARY comes first, so such
            // touches do not replace the one remembered.
            if (touch.phase == TouchPhase::STATIONARY || seenAlready(touch))
                continue;
            switch (touch.phase) {
                case TouchPhase::HOVER:
                    if (touch.isTouching(&self)) {
                        // The first hover over the object sends "mouseOver" and then "mouseMove";
                        // later ones send only "mouseMove".
                        if (startHover(touch.id))
                            send(self, PointerEvent::MOUSE_OVER, touch);
                        send(self, PointerEvent::MOUSE_MOVE, touch);
                    } else if (endHover(touch.id)) {
                        send(self, PointerEvent::MOUSE_OUT, touch);
                    }
                    break;
                case TouchPhase::BEGAN:
                    // Pressed somewhere the last hover did not reach.
                    if (!touch.isTouching(&self) && endHover(touch.id))
                        send(self, PointerEvent::MOUSE_OUT, touch);
                    break;
                case TouchPhase::MOVED:
                    if (touch.isTouching(&self))
                        send(self, PointerEvent::MOUSE_MOVE, touch);
                    break;
                case TouchPhase::ENDED: {
                    // isTouching tells where the touch began, so the place where it ends needs a
                    // hit test of its own.
                    DisplayObject* released = hitAt(self, touch);
                    bool over = contains(&self, released);
                    if (over && touch.isTouching(&self) && !takenByInner(self, touch, released))
                        send(self, PointerEvent::CLICK, touch, true);
                    if (!over && endHover(touch.id))
                        send(self, PointerEvent::MOUSE_OUT, touch);
                    break;
                }
                case TouchPhase::STATIONARY:
                    break;
            }
        }
    }

  private:
    // A hover that moves between two parts of the object reaches it once through each.
    bool seenAlready(const Touch& touch) {
        // The timestamp is compared too, so a later touch at the same spot counts as new.
        bool same = last_ && last_->id == touch.id && last_->phase == touch.phase &&
                    last_->globalX == touch.globalX && last_->globalY == touch.globalY &&
                    last_->timestamp == touch.timestamp;
        last_ = touch;
        return same;
    }
    bool startHover(int id) {
        if (std::find(hovering_.begin(), hovering_.end(), id) != hovering_.end())
            return false;
        hovering_.push_back(id);
        return true;
    }
    // True only if the id was hovering, so the caller sends "mouseOut" once, however many touches
    // elsewhere follow.
    bool endHover(int id) {
        auto it = std::find(hovering_.begin(), hovering_.end(), id);
        if (it == hovering_.end())
            return false;
        hovering_.erase(it);
        return true;
    }
    static bool takenByInner(const DisplayObject& self, const Touch& touch,
                             const DisplayObject* released) {
        // Checks the objects from the touched one up to, but not including, self. With a button
        // inside a panel, both with sources, a tap on the button is the button's click; pressed on
        // the button but released on the panel beside it, the touch is the panel's click.
        for (const DisplayObject* o = touch.targetObject(); o && o != &self; o = o->parent())
            if (PointerEventSource::isAttached(*o) && contains(o, released))
                return true;
        return false;
    }
    static void send(DisplayObject& self, const char* type, const Touch& touch,
                     bool bubbles = false) {
        platform::display::Point local = touch.getLocation(&self);
        PointerEvent e(type, local.x, local.y, bubbles);
        self.dispatchEvent(e);
    }

    std::vector<int> hovering_;  // ids of the touches hovering over the object
    std::optional<Touch> last_;
};

}  // namespace

void PointerEventSource::attach(DisplayObject& object) {
    if (isAttached(object))
        return;
    // weak_from_this is empty until a shared_ptr owns the object, so a call from the object's own
    // constructor throws. This is checked before the mark is added, so a failed attach leaves the
    // object unmarked.
    std::weak_ptr<DisplayObject> weak = object.weak_from_this();
    if (weak.expired())
        throw platform::core::ArgumentError(
            "pointer events need a display object owned by a shared_ptr");
    auto source = std::make_shared<Source>();
    object.addEventListener(SOURCE_MARK, [](platform::core::Event&) {});
    // The object owns this listener, so the closure refers back to it weakly; a shared_ptr here
    // would be a cycle that keeps the object alive.
    object.addEventListener(platform::display::DisplayEvents::TOUCH,
                            [source, weak](platform::core::Event& e) {
                                // A listener may drop the object or this listener; both stay
                                // alive until the event is handled.
                                auto keep = source;
                                auto self = weak.lock();
                                auto* touches = dynamic_cast<TouchEvent*>(&e);
                                if (self && touches)
                                    keep->process(*self, *touches);
                            });
}

bool PointerEventSource::isAttached(const DisplayObject& object) {
    return object.hasEventListener(SOURCE_MARK);
}

}  // namespace vuvizodizav::utils
