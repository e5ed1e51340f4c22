#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/inject/View.hpp"
#include "platform/scene3d/Object3D.hpp"
#include "platform/scene3d/ObjectContainer3D.hpp"
#include "platform/scene3d/Scene3D.hpp"

namespace platform::viewbridge {

// Sent on a scene's root container for each view that comes to belong to the scene or stops
// belonging to it: a scene has no notice of its own for the traffic below it.
class SceneViewEvent : public core::Event {
  public:
    static constexpr const char* VIEW_ADDED = "viewAddedToScene";
    static constexpr const char* VIEW_REMOVED = "viewRemovedFromScene";

    SceneViewEvent(std::string type, std::shared_ptr<inject::View> view)
        : core::Event(std::move(type)), view(std::move(view)) {}
    std::shared_ptr<inject::View> view;
    std::unique_ptr<core::Event> clone() const override {
        return std::make_unique<SceneViewEvent>(*this);
    }
};

// The nearest ancestor of object that is a view (none when no ancestor is one).
const inject::View* nearestView(const scene3d::Object3D& object);

// A 3D object that the injection framework sees as a view. It reports its own entry into a
// scene and its exit on the scene's root, where a SceneViewTree hears them.
template <class Base>
class SceneView : public Base, public inject::View {
    static_assert(std::is_base_of_v<scene3d::Object3D, Base>,
                  "a scene view derives from a 3D object");

  public:
    template <class... A>
    explicit SceneView(A&&... args) : Base(std::forward<A>(args)...) {
        // On itself: the subscriptions end with the object.
        this->addEventListener(scene3d::Object3DEvents::ADDED_TO_SCENE,
                               [this](core::Event&) { entered(); });
        this->addEventListener(scene3d::Object3DEvents::REMOVED_FROM_SCENE,
                               [this](core::Event&) { left(); });
    }

    const inject::View* parentView() const override { return nearestView(*this); }

  private:
    std::shared_ptr<inject::View> self() {
        return std::dynamic_pointer_cast<inject::View>(this->shared_from_this());
    }
    void entered() {
        scene3d::Scene3D* scene = this->scene();
        if (!scene) {
            return;
        }
        auto root = scene->root().shared_from_this();
        reportedTo_ = root;
        SceneViewEvent e(SceneViewEvent::VIEW_ADDED, self());
        root->dispatchEvent(e);
    }
    void left() {
        // The object has already left: tell the scene it was reported to, if it still exists.
        auto root = reportedTo_.lock();
        reportedTo_.reset();
        if (root) {
            SceneViewEvent e(SceneViewEvent::VIEW_REMOVED, self());
            root->dispatchEvent(e);
        }
    }

    std::weak_ptr<scene3d::Object3D> reportedTo_;
};

}  // namespace platform::viewbridge
