/*
 * Ties the life of mediators to views in watched trees. An added view goes through mediate(),
 * which tries each mapping with create(); a removed one goes through unmediate(), which ends what
 * was made for it. The mapping list says what may be made, while made_ records what exists, keyed
 * by view address. The removed flag links the two: it stops a pass over a copied list and tells
 * unmapView() which mediators to end.
 */
#include "platform/inject/MediatorMap.hpp"

#include <algorithm>

namespace platform::inject {

// A view counts as under itself, so a watched root gets mediators too.
bool isUnder(const View* view, const View* ancestor) {
    for (const View* v = view; v; v = v->parentView()) {
        if (v == ancestor) {
            return true;
        }
    }
    return false;
}

MediatorMap::~MediatorMap() {
    destroyAll();
}

void MediatorMap::put(const std::shared_ptr<detail::MediatorMapping>& mapping) {
    for (auto& m : mappings_) {
        if (m->viewType == mapping->viewType && m->mediatorType == mapping->mediatorType) {
            // A mediate() pass may still hold the old mapping in its copy; the flag makes it skip
            // that one.
            m->removed = true;
            m = mapping;
            return;
        }
    }
    mappings_.push_back(mapping);
}

void MediatorMap::unmapView(std::type_index viewType) {
    for (auto& m : mappings_) {
        if (m->viewType == viewType) {
            m->removed = true;
        }
    }
    std::erase_if(mappings_, [](const auto& m) { return m->removed; });
    for (auto it = made_.begin(); it != made_.end();) {
        auto& list = it->second;
        std::vector<Made> ended;
        for (auto& made : list) {
            if (made.mapping->removed) {
                ended.push_back(std::move(made));
            }
        }
        // Entries moved out above now have a null mediator, which is how they are recognized here.
        std::erase_if(list, [](const Made& made) { return !made.mediator; });
        it = list.empty() ? made_.erase(it) : std::next(it);
        for (auto& made : ended) {
            end(made);
        }
    }
}

void MediatorMap::mediate(const std::shared_ptr<View>& view) {
    if (!view) {
        return;
    }
    // A copy: a mediator may map views while it initializes.
    const auto mappings = mappings_;
    for (const auto& mapping : mappings) {
        if (!mapping->removed) {
            create(view, mapping);
        }
    }
}

void MediatorMap::create(const std::shared_ptr<View>& view,
                         const std::shared_ptr<detail::MediatorMapping>& mapping) {
    auto asMapped = mapping->match(view);
    if (!asMapped) {
        return;
    }
    // One mapping makes at most one mediator per view, so mediating a view again while it has its
    // mediators adds nothing.
    auto existing = made_.find(view.get());
    if (existing != made_.end() &&
        std::any_of(existing->second.begin(), existing->second.end(),
                    [&](const Made& m) { return m.mapping == mapping; })) {
        return;
    }
    auto injector = injector_.lock();
    if (!injector) {
        return;
    }
    auto scope = injector->createChild();
    View& ref = *view;
    // The injector later casts this untyped pointer straight to the requested class, so it must be
    // the address of the complete object, which dynamic_cast to void* gives. The mapped type is
    // registered separately, with the pointer its own cast produced.
    scope->mapRawValue(typeid(ref), std::shared_ptr<void>(view, dynamic_cast<void*>(&ref)));
    scope->mapRawValue(mapping->viewType, asMapped);
    if (!mapping->approved(*scope)) {
        return;
    }
    auto mediator = mapping->make(*scope);
    Mediator& med = *mediator;
    scope->mapRawValue(typeid(med), std::shared_ptr<void>(mediator, dynamic_cast<void*>(&med)));
    // Recorded before the hooks and initialize() run, so a nested mediate() of the same view finds
    // the entry and does not make a second mediator. The entry also holds the view, which keeps
    // its address valid as a key.
    made_[view.get()].push_back(Made{mapping, mediator, view});
    mapping->runHooks(*scope);
    mediator->initialize();
}

void MediatorMap::end(Made& made) {
    // The local pointer keeps the mediator alive until its listeners are gone, whatever destroy()
    // releases.
    auto mediator = std::move(made.mediator);
    mediator->destroy();
    mediator->removeListeners();
}

void MediatorMap::unmediate(const View& view) {
    auto it = made_.find(&view);
    if (it == made_.end()) {
        return;
    }
    // Taken out of the map before any destroy() runs, so a nested unmediate() of this view finds
    // nothing and ends nothing twice.
    auto list = std::move(it->second);
    made_.erase(it);
    for (auto& made : list) {
        end(made);
    }
}

void MediatorMap::watch(ViewTree& tree, std::weak_ptr<const View> root) {
    const bool limited = !root.expired();
    watches_.emplace_back(tree.added.add([this, root, limited](const std::shared_ptr<View>& view) {
        if (limited) {
            auto r = root.lock();
            if (!r || !isUnder(view.get(), r.get())) {
                return;
            }
        }
        mediate(view);
    }));
    // Needs no root check: a view without mediators is ignored by unmediate().
    watches_.emplace_back(tree.removed.add([this](const std::shared_ptr<View>& view) {
        if (view) {
            unmediate(*view);
        }
    }));
}

std::size_t MediatorMap::mediatorCount(const View& view) const {
    auto it = made_.find(&view);
    return it == made_.end() ? 0 : it->second.size();
}

void MediatorMap::destroyAll() {
    // Disconnected first, so views entering or leaving during the teardown no longer reach this
    // map.
    watches_.clear();
    for (auto& m : mappings_) {
        m->removed = true;
    }
    mappings_.clear();
    auto made = std::move(made_);
    made_.clear();
    for (auto& [view, list] : made) {
        for (auto& m : list) {
            end(m);
        }
    }
}

}  // namespace platform::inject
