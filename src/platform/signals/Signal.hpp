#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/SlotList.hpp"

namespace platform::signals {

class SignalBase;

using core::Connection;
using core::ScopedConnection;

namespace detail {

// A listener of a signal. A handler given as object + member function has an identity, so that
// adding it again is a no-op.
struct SlotBase : core::detail::Slot {
    const void* object = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    bool identified = false;

    bool sameHandler(const void* obj, const void* methodBytes, std::size_t size) const {
        return identified && object == obj && std::memcmp(method, methodBytes, size) == 0;
    }
};

}  // namespace detail

// One dispatched value, keyed by the value type the signal declares (T for std::shared_ptr<T>).
struct PayloadValue {
    std::type_index type;
    // Lives until the dispatch returns.
    const std::shared_ptr<void>& value;
};
using Payload = std::span<const PayloadValue>;

// Runs before the listeners of every dispatch of the signals it is attached to; the command map
// implements it. Signals hold hooks weakly, so a dropped hook is never called; a hook dropped
// while it runs must keep itself alive until its call returns (the signal does not hold it, as
// holding it costs every dispatch).
class DispatchHook {
  public:
    virtual ~DispatchHook() = default;
    virtual void beforeListeners(SignalBase& signal, Payload payload) = 0;
};

// The untyped part of every signal: listener bookkeeping, dispatch hooks, the class name.
class SignalBase {
  public:
    SignalBase();
    virtual ~SignalBase();
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    std::size_t numListeners() const;
    void removeAll();

    // "package::Class" of the signal's class: the name it is registered under in the class
    // registry; for an unregistered class, its namespaces joined by ".", then "::", then the
    // class name.
    virtual std::string qualifiedName() const;

    // The value types the signal declares, in order.
    virtual std::span<const std::type_index> valueTypes() const = 0;

    void addDispatchHook(const std::shared_ptr<DispatchHook>& hook);
    void removeDispatchHook(const DispatchHook* hook);
    bool hasDispatchHooks() const {
        for (const Hook& h : hooks_) {
            if (!h.weak.expired()) {
                return true;
            }
        }
        return false;
    }

  protected:
    Connection addSlot(std::shared_ptr<detail::SlotBase> slot);
    std::shared_ptr<detail::SlotBase> findSlot(const void* object, const void* method,
                                               std::size_t size) const;
    // list is core(), held by the dispatch.
    void runHooks(Payload payload, const core::detail::SlotCore& list);

    // Held by a dispatch (SlotList::Hold): a handler may destroy the signal.
    core::detail::SlotCore& core() const { return slots_.core(); }

    struct Hook {
        std::weak_ptr<DispatchHook> weak;
        DispatchHook* hook;  // called while weak is live
    };
    const std::vector<Hook>& hooks() const { return hooks_; }

  private:
    void dropExpiredHooks();

    core::SlotList slots_;
    std::vector<Hook> hooks_;
    int hookDepth_ = 0;
    bool hooksDropped_ = false;
};

namespace detail {

template <class T>
struct PayloadKey {
    using type = std::decay_t<T>;
};
template <class T>
struct PayloadKey<std::shared_ptr<T>> {
    using type = T;
};

// A dispatched value as the commands get it. A plain value is copied to the heap, as a command
// may keep it. A value that owns nothing else (a string, or one needing no destructor) goes into
// box, the copy of the last dispatch, overwritten in place when nothing kept it; any other value
// gets a copy of its own in held, so that nothing it refers to outlives the dispatch.
template <class T>
inline constexpr bool boxed = std::is_copy_assignable_v<std::decay_t<T>> &&
                              (std::is_trivially_destructible_v<std::decay_t<T>> ||
                               std::is_same_v<std::decay_t<T>, std::string>);
template <class T>
inline constexpr bool boxed<std::shared_ptr<T>> = false;

template <class T>
[[gnu::always_inline]] inline const std::shared_ptr<void>& boxedValue(const T& v,
                                                                      std::shared_ptr<void>& box) {
    using V = std::decay_t<T>;
    if (box && box.use_count() == 1) {
        *static_cast<V*>(box.get()) = v;
        return box;
    }
    box = std::make_shared<V>(v);
    return box;
}
template <class T>
const std::shared_ptr<void>& payloadValue(const T& v, std::shared_ptr<void>& box,
                                          std::shared_ptr<void>& held) {
    if constexpr (boxed<T>) {
        return boxedValue(v, box);
    } else {
        held = std::make_shared<std::decay_t<T>>(v);
        return held;
    }
}
template <class T>
const std::shared_ptr<void>& payloadValue(const std::shared_ptr<T>& v, std::shared_ptr<void>&,
                                          std::shared_ptr<void>& held) {
    held = std::const_pointer_cast<std::remove_const_t<T>>(v);
    return held;
}

inline const std::shared_ptr<void> kNoPayload;

}  // namespace detail

// A signal declaring the value types Args... (0 to 3). Dispatch is synchronous: the dispatch
// hooks (mapped commands) run first, then the listeners in the order they were added. A listener
// added during a dispatch waits for the next one; one removed before its turn is not called.
template <class... Args>
class Signal : public SignalBase {
    static_assert(sizeof...(Args) <= 3, "a signal carries at most three values");

  public:
    using Handler = std::function<void(const Args&...)>;

    Connection add(Handler fn) { return addHandler(std::move(fn), false, {}, false); }
    Connection addOnce(Handler fn) { return addHandler(std::move(fn), true, {}, false); }
    // The handler runs only while owner lives; the listener goes with it.
    Connection addWeak(std::weak_ptr<const void> owner, Handler fn) {
        return addHandler(std::move(fn), false, std::move(owner), true);
    }

    // Member-function listeners have an identity: adding the same one again returns the
    // registration already there.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> Connection add(T* object, M method) {
        return addMember(object, method, false, {}, false);
    }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> Connection addOnce(T* object, M method) {
        return addMember(object, method, true, {}, false);
    }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> Connection
    addWeak(const std::shared_ptr<T>& object, M method) {
        return addMember(object.get(), method, false, object, true);
    }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    void remove(T* object, M method) {
        static_assert(sizeof(M) <= sizeof(detail::SlotBase::method));
        if (auto slot = findSlot(object, &method, sizeof(M))) {
            Connection(slot).disconnect();
        }
    }
    void remove(Connection& connection) { connection.disconnect(); }

    void dispatch(const Args&... args) {
        // Held for the whole dispatch: a command or listener may destroy this signal.
        core::detail::SlotCore& list = core();
        const core::SlotList::Hold hold(list);
        // A dropped hook stays listed until the next change of hooks; runHooks skips it.
        if (!hooks().empty()) {
            runHooksWith(list, std::index_sequence_for<Args...>{}, args...);
            if (!list.open) {
                return;
            }
        }
        core::SlotList::dispatch(list, [&](core::detail::Slot& s) {
            static_cast<Slot&>(s).fn(args...);
            return true;
        });
    }

    std::span<const std::type_index> valueTypes() const override {
        static const std::type_index types[sizeof...(Args) + 1] = {
            typeid(typename detail::PayloadKey<Args>::type)..., typeid(void)};
        return {types, sizeof...(Args)};
    }

  private:
    struct Slot : detail::SlotBase {
        Handler fn;
    };

    using Boxes = std::shared_ptr<void>[sizeof...(Args) + 1];

    template <std::size_t... I>
    void runHooksWith(const core::detail::SlotCore& list, std::index_sequence<I...> seq,
                      const Args&... args) {
        if (boxesInUse_) {
            // A dispatch from a command reaches the boxes while the outer one still reads them.
            Boxes own;
            runHooksIn(own, list, seq, args...);
            return;
        }
        boxesInUse_ = true;
        struct Leave {
            Signal& s;
            const core::detail::SlotCore& list;
            ~Leave() {
                if (list.open) {
                    s.boxesInUse_ = false;
                }
            }
        } leave{*this, list};
        runHooksIn(boxes_, list, seq, args...);
    }

    template <std::size_t... I>
    void runHooksIn(Boxes& boxes, const core::detail::SlotCore& list, std::index_sequence<I...>,
                    const Args&... args) {
        if constexpr ((detail::boxed<Args> && ...)) {
            const PayloadValue values[sizeof...(Args) + 1] = {
                PayloadValue{typeid(typename detail::PayloadKey<Args>::type),
                             detail::boxedValue(args, boxes[I])}...,
                PayloadValue{typeid(void), detail::kNoPayload}};
            runHooks(Payload(values, sizeof...(Args)), list);
        } else {
            Boxes held;
            const PayloadValue values[sizeof...(Args) + 1] = {
                PayloadValue{typeid(typename detail::PayloadKey<Args>::type),
                             detail::payloadValue(args, boxes[I], held[I])}...,
                PayloadValue{typeid(void), detail::kNoPayload}};
            runHooks(Payload(values, sizeof...(Args)), list);
        }
    }

    std::shared_ptr<void> boxes_[sizeof...(Args) + 1];
    bool boxesInUse_ = false;

    Connection addHandler(Handler fn, bool once, std::weak_ptr<const void> owner, bool weak) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(fn);
        slot->once = once;
        slot->owner = std::move(owner);
        slot->weak = weak;
        return addSlot(std::move(slot));
    }

    template <class T, class M>
    Connection addMember(T* object, M method, bool once, std::weak_ptr<const void> owner,
                         bool weak) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= sizeof(detail::SlotBase::method));
        if (auto existing = findSlot(object, &method, sizeof(M))) {
            return Connection(existing);
        }
        auto slot = std::make_shared<Slot>();
        slot->fn = [object, method](const Args&... args) { (object->*method)(args...); };
        slot->once = once;
        slot->owner = std::move(owner);
        slot->weak = weak;
        slot->object = object;
        std::memcpy(slot->method, &method, sizeof(M));
        slot->identified = true;
        return addSlot(std::move(slot));
    }
};

}  // namespace platform::signals
