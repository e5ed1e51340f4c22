#pragma once

#include <memory>

#include "platform/signals/Signal.hpp"

namespace platform::inject {

// What the framework needs of a view: a runtime type (mappings match it by its class, a base
// class or an interface through dynamic_cast) and its place in a tree (to find the context a
// context view lies under, and the tree a view lies in).
class View {
  public:
    virtual ~View() = default;
    virtual const View* parentView() const { return nullptr; }
};

// True when view is ancestor or lies under it.
bool isUnder(const View* view, const View* ancestor);

// A display tree as the framework sees it: whoever owns the tree dispatches a view's entry and
// exit (for a container, each view under it as well).
class ViewTree {
  public:
    signals::Signal<std::shared_ptr<View>> added;
    signals::Signal<std::shared_ptr<View>> removed;
};

}  // namespace platform::inject
