/*
 * Turns a stage's notices of objects joining and leaving into the tree's added and removed
 * signals, passing on only objects that are views, and finds a display object's parent view among
 * its ancestors.
 */
#include "platform/viewbridge/StageViewTree.hpp"

#include "platform/display/DisplayEvents.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace platform::viewbridge {

const inject::View* nearestView(const display::DisplayObject& object) {
    // The search begins above the object itself and passes over plain containers until a view
    // turns up.
    for (const display::DisplayObject* p = object.parent(); p; p = p->parent()) {
        if (const auto* view = dynamic_cast<const inject::View*>(p)) {
            return view;
        }
    }
    return nullptr;
}

namespace {

std::shared_ptr<inject::View> viewOf(core::Event& event) {
    auto* notice = dynamic_cast<display::DisplayObjectEvent*>(&event);
    // The stage reports plain display objects too; for those the cast gives null and the notice is
    // dropped. For a view, the result shares ownership with the object.
    return notice ? std::dynamic_pointer_cast<inject::View>(notice->object) : nullptr;
}

}  // namespace

StageViewTree::StageViewTree(display::Stage& stage)
    : added_(stage.addEventListener(display::DisplayEvents::OBJECT_ADDED_TO_STAGE,
                                    [this](core::Event& e) {
                                        if (auto view = viewOf(e)) {
                                            added.dispatch(view);
                                        }
                                    })),
      removed_(stage.addEventListener(display::DisplayEvents::OBJECT_REMOVED_FROM_STAGE,
                                      [this](core::Event& e) {
                                          if (auto view = viewOf(e)) {
                                              removed.dispatch(view);
                                          }
                                      })) {}

}  // namespace platform::viewbridge
