#include "platform/signals/Signal.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/ClassRegistry.hpp"

namespace platform::signals {

void detail::Core::compact() {
    slots.erase(std::remove_if(slots.begin(), slots.end(),
                               [](const std::shared_ptr<SlotBase>& s) {
                                   return !s->active || (s->weak && s->owner.expired());
                               }),
                slots.end());
    dirty = false;
}

void Connection::disconnect() {
    auto slot = slot_.lock();
    slot_.reset();
    if (!slot || !slot->active) {
        return;
    }
    slot->active = false;
    if (auto core = slot->core.lock()) {
        if (core->depth == 0) {
            core->compact();
        } else {
            core->dirty = true;
        }
    }
}

bool Connection::connected() const {
    auto slot = slot_.lock();
    return slot && slot->active && !(slot->weak && slot->owner.expired()) && !slot->core.expired();
}

SignalBase::SignalBase() : core_(std::make_shared<detail::Core>()) {}

SignalBase::~SignalBase() {
    core_->alive = false;
    for (auto& slot : core_->slots) {
        slot->active = false;
    }
}

std::size_t SignalBase::numListeners() const {
    return static_cast<std::size_t>(
        std::count_if(core_->slots.begin(), core_->slots.end(),
                      [](const auto& s) { return s->active && !(s->weak && s->owner.expired()); }));
}

void SignalBase::removeAll() {
    for (auto& slot : core_->slots) {
        slot->active = false;
    }
    if (core_->depth == 0) {
        core_->slots.clear();
    } else {
        core_->dirty = true;
    }
}

std::string SignalBase::qualifiedName() const {
    const std::type_index self(typeid(*this));
    for (const auto& registered : core::ClassRegistry::names()) {
        const auto* entry = core::ClassRegistry::find(registered);
        if (entry && entry->type == self) {
            return registered;
        }
    }
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    // "a::b::C" -> "a.b::C"; template arguments are left as they are.
    const auto angle = name.find('<');
    const auto last = name.rfind("::", angle);
    if (last == std::string::npos) {
        return name;
    }
    std::string package = name.substr(0, last);
    for (std::size_t pos; (pos = package.find("::")) != std::string::npos;) {
        package.replace(pos, 2, ".");
    }
    return package + name.substr(last);
}

void SignalBase::addDispatchHook(const std::shared_ptr<DispatchHook>& hook) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(),
                                [](const std::weak_ptr<DispatchHook>& h) { return h.expired(); }),
                 hooks_.end());
    for (const auto& h : hooks_) {
        if (h.lock() == hook) {
            return;
        }
    }
    hooks_.push_back(hook);
}

void SignalBase::removeDispatchHook(const DispatchHook* hook) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(),
                                [hook](const std::weak_ptr<DispatchHook>& h) {
                                    auto locked = h.lock();
                                    return !locked || locked.get() == hook;
                                }),
                 hooks_.end());
}

bool SignalBase::hasDispatchHooks() const {
    return std::any_of(hooks_.begin(), hooks_.end(),
                       [](const std::weak_ptr<DispatchHook>& h) { return !h.expired(); });
}

Connection SignalBase::addSlot(std::shared_ptr<detail::SlotBase> slot) {
    slot->core = core_;
    core_->slots.push_back(slot);
    return Connection(slot);
}

std::shared_ptr<detail::SlotBase> SignalBase::findSlot(const void* object, const void* method,
                                                       std::size_t size) const {
    for (const auto& s : core_->slots) {
        if (s->active && s->sameHandler(object, method, size)) {
            return s;
        }
    }
    return nullptr;
}

void SignalBase::runHooks(Payload payload) {
    // A copy: a hook may map or unmap commands, and so change the list, while it runs.
    const auto hooks = hooks_;
    const auto core = core_;
    for (const auto& weak : hooks) {
        if (!core->alive) {
            return;  // a hook destroyed the signal
        }
        if (auto hook = weak.lock()) {
            hook->beforeListeners(*this, payload);
        }
    }
}

}  // namespace platform::signals
