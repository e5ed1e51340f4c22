#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/Stage.hpp"
#include "platform/inject/View.hpp"

namespace platform::viewbridge {

// The view tree of one stage (the classic root's or a GPU layer's): every object that joins
// or leaves the stage and is a view is reported as added or removed, parents before children
// on entry and children before parents on exit. Objects already on the stage when the tree is
// made are not reported. Either may outlive the other.
class StageViewTree : public inject::ViewTree {
  public:
    explicit StageViewTree(display::Stage& stage);
    StageViewTree(const StageViewTree&) = delete;
    StageViewTree& operator=(const StageViewTree&) = delete;

  private:
    core::ScopedConnection added_;
    core::ScopedConnection removed_;
};

}  // namespace platform::viewbridge
