/*
 * Gives an injector, its command and mediator maps and a logger one shared lifetime. create()
 * wires them together, initialize() finds a parent through the view tree and runs the queued
 * configurations and callbacks, and destroy() takes it all down once. Contexts refer to each other
 * weakly, through a registry of all live ones and through the parent and child links, so none
 * keeps another alive. The injectors are chained alongside, which is why each change of parent
 * goes through setParent.
 */
#include "platform/inject/Context.hpp"

#include <algorithm>

namespace platform::inject {

namespace {

// Live contexts, to find the one a context view lies under.
std::vector<std::weak_ptr<Context>>& registry() {
    static std::vector<std::weak_ptr<Context>> contexts;
    return contexts;
}

// Leaves out the context that is asking, so that it cannot become its own parent. When several
// contexts share a view, the one created first is found.
std::shared_ptr<Context> contextOfView(const View* view, const Context* except) {
    for (const auto& weak : registry()) {
        auto c = weak.lock();
        if (c && c.get() != except && !c->destroyed() && c->contextView().get() == view) {
            return c;
        }
    }
    return nullptr;
}

}  // namespace

namespace {
int& applicationLogLevel() {
    static int level = kLogInfo;
    return level;
}
}  // namespace

void Context::setDefaultLogLevel(int level) {
    applicationLogLevel() = level;
}

int Context::defaultLogLevel() {
    return applicationLogLevel();
}

std::shared_ptr<Context> Context::create(std::shared_ptr<View> contextView) {
    std::shared_ptr<Context> c(new Context());
    c->injector_ = Injector::create();
    c->commandMap_ = std::make_shared<SignalCommandMap>(c->injector_);
    c->mediatorMap_ = std::make_shared<MediatorMap>(c->injector_);
    c->logger_ = std::make_shared<Logger>("Context", c->logLevel_);
    c->view_ = contextView;

    // Weak: the injector must not keep its own context alive.
    std::weak_ptr<Context> self = c;
    std::weak_ptr<Injector> injector = c->injector_;
    c->injector_->mapRawProvider(typeid(Context), [self] { return self.lock(); });
    c->injector_->mapRawProvider(typeid(Injector), [injector] { return injector.lock(); });
    c->injector_->mapValue(c->commandMap_);
    c->injector_->mapValue(c->mediatorMap_);
    c->injector_->mapValue(c->logger_);
    if (contextView) {
        std::weak_ptr<View> view = contextView;
        View& ref = *contextView;
        c->injector_->mapRawProvider(typeid(View), [view] { return view.lock(); });
        // Keyed by the view's dynamic class. A void pointer carries no type, so
        // dynamic_cast<void*> supplies the address of the complete object, which can differ from
        // the address of its View base. The result shares ownership with the view. For a plain
        // View this replaces the mapping above.
        c->injector_->mapRawProvider(typeid(ref), [view] {
            auto v = view.lock();
            return v ? std::shared_ptr<void>(v, dynamic_cast<void*>(v.get())) : nullptr;
        });
    }
    auto& contexts = registry();
    std::erase_if(contexts, [](const auto& w) { return w.expired(); });
    contexts.push_back(c);
    return c;
}

Context::~Context() {
    if (!destroyed_) {
        // Weak pointers to this context have expired by now, so hooks run from here get null when
        // they ask the injector for Context.
        destroy();
    }
}

void Context::addConfig(std::function<std::shared_ptr<void>(Injector&)> config) {
    if (destroyed_) {
        throw InjectionError("Cannot configure a destroyed context");
    }
    // Still false while initialize() runs its configurations, so one added by another is queued
    // and reached by that same loop.
    if (initialized_) {
        configs_.push_back(config(*injector_));
        return;
    }
    pendingConfigs_.push_back(std::move(config));
}

void Context::initialize() {
    if (initialized_ || initializing_) {
        return;
    }
    if (destroyed_) {
        throw InjectionError("Cannot initialize a destroyed context");
    }
    initializing_ = true;
    if (parent_.expired()) {
        if (auto view = view_.lock()) {
            // Starts above the context's own view and goes upwards, so the nearest enclosing
            // context becomes the parent.
            for (const View* v = view->parentView(); v; v = v->parentView()) {
                if (auto parent = contextOfView(v, this)) {
                    parent->addChild(shared_from_this());
                    break;
                }
            }
        }
    }
    // Configurations added by a configuration run after the ones already given.
    for (std::size_t i = 0; i < pendingConfigs_.size() && !destroyed_; ++i) {
        // Copied, because the configuration may add others and so reallocate the vector that holds
        // it.
        auto config = pendingConfigs_[i];
        configs_.push_back(config(*injector_));
    }
    pendingConfigs_.clear();
    initializing_ = false;
    if (destroyed_) {
        return;
    }
    // Set before the callbacks run, so a callback registered by one of them runs at once instead
    // of landing in the emptied list.
    initialized_ = true;
    auto callbacks = std::move(afterInit_);
    afterInit_.clear();
    for (auto& callback : callbacks) {
        if (destroyed_) {
            break;
        }
        callback();
    }
}

void Context::afterInitializing(std::function<void()> callback) {
    if (destroyed_) {
        return;
    }
    if (initialized_) {
        callback();
    } else {
        afterInit_.push_back(std::move(callback));
    }
}

void Context::whenDestroying(std::function<void()> callback) {
    onDestroy_.push_back(std::move(callback));
}

void Context::setParent(const std::shared_ptr<Context>& parent) {
    parent_ = parent;
    injector_->setParent(parent ? parent->injector_ : nullptr);
}

void Context::addChild(const std::shared_ptr<Context>& child) {
    if (!child || child.get() == this) {
        throw InjectionError("A context cannot be its own child");
    }
    // A context has one parent at a time. Leaving the old one first also prevents a second entry
    // in children_ when the child is added again to the same parent.
    if (auto old = child->parent_.lock()) {
        old->removeChild(*child);
    }
    child->setParent(shared_from_this());
    std::erase_if(children_, [](const auto& w) { return w.expired(); });
    children_.push_back(child);
}

void Context::removeChild(Context& child) {
    std::erase_if(children_, [&](const auto& w) {
        auto c = w.lock();
        return !c || c.get() == &child;
    });
    // Only this context's own child is detached; a context that belongs to another parent keeps
    // it.
    if (child.parent_.lock().get() == this) {
        child.setParent(nullptr);
    }
}

void Context::detain(std::shared_ptr<void> object) {
    // An object detained twice is held once, so a single release() lets it go.
    if (!destroyed_ && object && !isDetained(object.get())) {
        detained_.push_back(std::move(object));
    }
}

void Context::release(const void* object) {
    // Moved out of the list before it is dropped: its destructor may detain or release.
    auto it = std::find_if(detained_.begin(), detained_.end(),
                           [&](const auto& p) { return p.get() == object; });
    if (it != detained_.end()) {
        auto keep = std::move(*it);
        detained_.erase(it);
    }
}

bool Context::isDetained(const void* object) const {
    return std::any_of(detained_.begin(), detained_.end(),
                       [&](const auto& p) { return p.get() == object; });
}

void Context::addViewTree(ViewTree& tree, bool underContextViewOnly) {
    if (underContextViewOnly) {
        mediatorMap_->watch(tree, std::weak_ptr<const View>(view_));
    } else {
        mediatorMap_->watch(tree);
    }
}

void Context::destroy() {
    if (destroyed_) {
        return;
    }
    // Set first, so a hook that calls destroy() again returns at once, and detain() takes nothing
    // more. The hooks run before anything is unmapped and can still use the injector and both
    // maps.
    destroyed_ = true;
    auto hooks = std::move(onDestroy_);
    onDestroy_.clear();
    for (auto& hook : hooks) {
        hook();
    }
    afterInit_.clear();
    pendingConfigs_.clear();
    mediatorMap_->destroyAll();
    commandMap_->unmapAll();
    // Emptied through a local, so a destructor that calls release() finds an empty list rather
    // than one being cleared.
    auto detained = std::move(detained_);
    detained_.clear();
    detained.clear();
    if (auto parent = parent_.lock()) {
        parent->removeChild(*this);
    } else {
        // The parent context may be gone while this injector still holds the parent's injector;
        // this drops it.
        setParent(nullptr);
    }
    // Children are not destroyed with their parent; they only lose the injector they fell back to.
    auto children = std::move(children_);
    children_.clear();
    for (auto& weak : children) {
        if (auto child = weak.lock()) {
            child->setParent(nullptr);
        }
    }
    configs_.clear();
    injector_->unmapAll();
}

}  // namespace platform::inject
