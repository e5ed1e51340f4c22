#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/tween/TweenEngine.hpp"

namespace platform::tween {

// When a delayed call runs: after some seconds, or after some rendered frames.
struct Delay {
    static Delay seconds(double s) { return Delay{s, -1}; }
    static Delay frames(int n) { return Delay{0, n}; }
    double secs = 0;
    int frameCount = -1;
};

namespace detail {
std::shared_ptr<Tween> startCall(Delay delay, std::function<void()> fn, std::weak_ptr<void> owner,
                                 bool hasOwner);
void cancelCalls(const void* object, const void* method, std::size_t size);
}  // namespace detail

// Cancel one through the handle (kill()).
inline std::shared_ptr<Tween> delayedCall(Delay delay, std::function<void()> fn) {
    return detail::startCall(delay, std::move(fn), {}, false);
}

// A free function with its arguments; cancelDelayedCallsTo(fn) cancels every such call.
template <class R, class... P, class... A>
std::shared_ptr<Tween> delayedCall(Delay delay, R (*fn)(P...), A&&... args) {
    auto call = detail::startCall(
        delay, [fn, tuple = std::make_tuple(std::forward<A>(args)...)] { std::apply(fn, tuple); },
        {}, false);
    call->identifyCall(nullptr, &fn, sizeof(fn));
    return call;
}

// A member function of an object held weakly: the call is dropped once the object is gone.
template <class T, class M, class... A>
requires std::is_member_function_pointer_v<M> std::shared_ptr<Tween> delayedCall(
    Delay delay, const std::shared_ptr<T>& owner, M method, A&&... args) {
    T* raw = owner.get();
    auto call = detail::startCall(
        delay,
        [raw, method, tuple = std::make_tuple(std::forward<A>(args)...)] {
            std::apply([&](auto&... a) { (raw->*method)(a...); }, tuple);
        },
        owner, true);
    call->identifyCall(raw, &method, sizeof(method));
    return call;
}

template <class R, class... P>
void cancelDelayedCallsTo(R (*fn)(P...)) {
    detail::cancelCalls(nullptr, &fn, sizeof(fn));
}
template <class T, class M>
requires std::is_member_function_pointer_v<M>
void cancelDelayedCallsTo(const T* owner, M method) {
    detail::cancelCalls(owner, &method, sizeof(method));
}
// Every pending delayed call; tweens go on.
void cancelAllDelayedCalls();

}  // namespace platform::tween
