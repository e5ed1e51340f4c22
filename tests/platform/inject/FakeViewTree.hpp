#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/inject/View.hpp"

namespace fake {

// A display tree in miniature: adding a view under one that is on the stage reports it and
// everything under it to the tree; removing reports the exit the same way.
class Node : public platform::inject::View, public std::enable_shared_from_this<Node> {
  public:
    explicit Node(std::string n = {}) : name(std::move(n)) {}
    const View* parentView() const override { return parent; }

    std::string name;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;
    platform::inject::ViewTree* tree = nullptr;  // set on the stage root only

    platform::inject::ViewTree* stageTree() const {
        const Node* n = this;
        while (n->parent) {
            n = n->parent;
        }
        return n->tree;
    }

    void addChild(const std::shared_ptr<Node>& child) {
        child->parent = this;
        children.push_back(child);
        if (auto* t = stageTree()) {
            child->report(*t, true);
        }
    }
    void removeChild(const std::shared_ptr<Node>& child) {
        if (auto* t = stageTree()) {
            child->report(*t, false);
        }
        child->parent = nullptr;
        std::erase(children, child);
    }

  private:
    void report(platform::inject::ViewTree& t, bool entering) {
        auto self = shared_from_this();
        if (entering) {
            t.added.dispatch(self);
        }
        for (auto& c : std::vector<std::shared_ptr<Node>>(children)) {
            c->report(t, entering);
        }
        if (!entering) {
            t.removed.dispatch(self);
        }
    }
};

}  // namespace fake
