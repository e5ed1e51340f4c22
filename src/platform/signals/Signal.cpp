/*
 * Keeps a signal's listeners and dispatch hooks, runs the hooks ahead of the listeners and derives
 * the signal's name from its dynamic type. While hookDepth_ is above zero, hooks_ may grow but
 * loses no entry: removal just clears the weak pointer and sets hooksDropped_, and the outermost
 * run erases the dead entries as it ends.
 */
#include "platform/signals/Signal.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/ClassRegistry.hpp"

namespace platform::signals {

SignalBase::SignalBase() = default;
SignalBase::~SignalBase() = default;

std::size_t SignalBase::numListeners() const {
    return slots_.size();
}

void SignalBase::removeAll() {
    slots_.clear();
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
    // __cxa_demangle allocates with malloc, so the result is freed here; after a failure this
    // frees null, which does nothing.
    std::free(demangled);
    // "a::b::C" -> "a.b::C"; template arguments are left as they are.
    const auto angle = name.find('<');
    // Searching back from the first '<' ignores any "::" in template arguments: "a::b::C<x::Y>"
    // splits before C and gives "a.b::C<x::Y>".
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
    if (hookDepth_ == 0) {
        dropExpiredHooks();
    }
    // A live hook is listed once. A dead entry with the same address does not count, as a new hook
    // may have been allocated there.
    for (const auto& h : hooks_) {
        if (!h.weak.expired() && h.hook == hook.get()) {
            return;
        }
    }
    hooks_.push_back(Hook{hook, hook.get()});
}

void SignalBase::removeDispatchHook(const DispatchHook* hook) {
    for (auto& h : hooks_) {
        if (h.weak.expired() || h.hook == hook) {
            h.weak.reset();
            hooksDropped_ = true;
        }
    }
    if (hookDepth_ == 0) {
        dropExpiredHooks();
    }
}

Connection SignalBase::addSlot(std::shared_ptr<detail::SlotBase> slot) {
    return slots_.add(std::move(slot));
}

std::shared_ptr<detail::SlotBase> SignalBase::findSlot(const void* object, const void* method,
                                                       std::size_t size) const {
    // The downcast holds because addSlot() takes nothing but SlotBase.
    return std::static_pointer_cast<detail::SlotBase>(slots_.find([&](const core::detail::Slot& s) {
        return static_cast<const detail::SlotBase&>(s).sameHandler(object, method, size);
    }));
}

void SignalBase::runHooks(Payload payload, const core::detail::SlotCore& list) {
    // Walked by index over the hooks present at the start, which stay in place until the walk
    // ends: a hook may map or unmap commands, and so change the list, while it runs.
    const std::size_t count = hooks_.size();
    ++hookDepth_;
    // Runs when a hook throws as well. list.open is tested first because s must not be touched
    // once the signal is destroyed.
    struct Leave {
        SignalBase& s;
        const core::detail::SlotCore& list;
        ~Leave() {
            // Not when a hook destroyed the signal.
            if (list.open && --s.hookDepth_ == 0 && s.hooksDropped_) {
                s.dropExpiredHooks();
            }
        }
    } leave{*this, list};
    for (std::size_t i = 0; i < count; ++i) {
        if (!hooks_[i].weak.expired()) {
            hooks_[i].hook->beforeListeners(*this, payload);
            if (!list.open) {
                return;  // a hook destroyed the signal
            }
        }
    }
}

void SignalBase::dropExpiredHooks() {
    hooksDropped_ = false;
    std::erase_if(hooks_, [](const Hook& h) { return h.weak.expired(); });
}

}  // namespace platform::signals
