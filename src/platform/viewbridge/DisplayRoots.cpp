/*
 * Keeps the view trees and the contexts in step, whichever arrives first. A new tree is stored and
 * handed to the contexts already connected by give(), while connect() hands a new context the
 * trees stored so far. Contexts are held weakly, and dead ones are pruned when the next tree is
 * given.
 */
#include "platform/viewbridge/DisplayRoots.hpp"

#include <algorithm>

namespace platform::viewbridge {

void DisplayRoots::give(inject::ViewTree& tree, bool classic) {
    std::erase_if(contexts_, [](const auto& w) {
        auto c = w.lock();
        return !c || c->destroyed();
    });
    for (const auto& weak : contexts_) {
        if (auto context = weak.lock()) {
            context->addViewTree(tree, classic);
        }
    }
}

void DisplayRoots::setClassic(display::Stage& stage) {
    classic_ = std::make_unique<StageViewTree>(stage);
    give(*classic_, true);
}

void DisplayRoots::addLayer(display::Stage& stage) {
    // Adding a stage again replaces its tree, so a stage has at most one entry.
    removeLayer(stage);
    layers_.push_back({&stage, std::make_unique<StageViewTree>(stage)});
    // The tree lives behind a unique_ptr, so its address holds when layers_ reallocates.
    give(*layers_.back().tree, false);
}

void DisplayRoots::addScene(scene3d::Scene3D& scene) {
    removeScene(scene);
    scenes_.push_back({&scene, std::make_unique<SceneViewTree>(scene)});
    give(*scenes_.back().tree, false);
}

void DisplayRoots::removeLayer(const display::Stage& stage) {
    std::erase_if(layers_, [&](const auto& e) { return e.root == &stage; });
}

void DisplayRoots::removeScene(const scene3d::Scene3D& scene) {
    std::erase_if(scenes_, [&](const auto& e) { return e.root == &scene; });
}

void DisplayRoots::connect(const std::shared_ptr<inject::Context>& context) {
    if (!context || context->destroyed()) {
        return;
    }
    // A repeated connect must stop here, or the context would be given every tree twice.
    for (const auto& weak : contexts_) {
        if (weak.lock() == context) {
            return;
        }
    }
    contexts_.push_back(context);
    if (classic_) {
        context->addViewTree(*classic_, true);
    }
    for (auto& e : layers_) {
        context->addViewTree(*e.tree, false);
    }
    for (auto& e : scenes_) {
        context->addViewTree(*e.tree, false);
    }
}

}  // namespace platform::viewbridge
