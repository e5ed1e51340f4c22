/*
 * Turns the view notices dispatched on a scene's root container into the tree's added and removed
 * signals, and finds a 3D object's parent view by walking up its ancestors.
 */
#include "platform/viewbridge/SceneViewTree.hpp"

#include "platform/viewbridge/SceneView.hpp"

namespace platform::viewbridge {

const inject::View* nearestView(const scene3d::Object3D& object) {
    // Starts at the parent, so an object that is itself a view is not its own answer.
    for (const scene3d::Object3D* p = object.parent(); p; p = p->parent()) {
        if (const auto* view = dynamic_cast<const inject::View*>(p)) {
            return view;
        }
    }
    return nullptr;
}

namespace {

std::shared_ptr<inject::View> viewOf(core::Event& event) {
    // An event of another type yields null, and the listeners below then dispatch nothing.
    auto* notice = dynamic_cast<SceneViewEvent*>(&event);
    return notice ? notice->view : nullptr;
}

}  // namespace

SceneViewTree::SceneViewTree(scene3d::Scene3D& scene)
    : added_(scene.root().addEventListener(SceneViewEvent::VIEW_ADDED,
                                           [this](core::Event& e) {
                                               if (auto view = viewOf(e)) {
                                                   added.dispatch(view);
                                               }
                                           })),
      removed_(scene.root().addEventListener(SceneViewEvent::VIEW_REMOVED, [this](core::Event& e) {
          if (auto view = viewOf(e)) {
              removed.dispatch(view);
          }
      })) {}

}  // namespace platform::viewbridge
