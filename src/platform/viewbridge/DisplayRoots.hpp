#pragma once

#include <memory>
#include <vector>

#include "platform/display/Stage.hpp"
#include "platform/inject/Context.hpp"
#include "platform/scene3d/Scene3D.hpp"
#include "platform/viewbridge/SceneViewTree.hpp"
#include "platform/viewbridge/StageViewTree.hpp"

namespace platform::viewbridge {

// The view trees of a context's display roots: the classic tree, where a context hears only
// the views under its context view, the 2D trees of the GPU layers and the 3D scenes, where
// it hears every view. Trees added after a context was connected reach it as well.
class DisplayRoots {
  public:
    // Replaces any classic tree set before.
    void setClassic(display::Stage& stage);
    void addLayer(display::Stage& stage);
    void addScene(scene3d::Scene3D& scene);
    // Drops the tree of a layer or scene that goes away; its views' mediators stay until the
    // views leave another way or the context ends.
    void removeLayer(const display::Stage& stage);
    void removeScene(const scene3d::Scene3D& scene);

    void connect(const std::shared_ptr<inject::Context>& context);

  private:
    template <class Tree>
    struct Entry {
        const void* root;
        std::unique_ptr<Tree> tree;
    };

    void give(inject::ViewTree& tree, bool classic);

    std::unique_ptr<StageViewTree> classic_;
    std::vector<Entry<StageViewTree>> layers_;
    std::vector<Entry<SceneViewTree>> scenes_;
    std::vector<std::weak_ptr<inject::Context>> contexts_;
};

}  // namespace platform::viewbridge
