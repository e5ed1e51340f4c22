#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform::core {

// Tells whether the life it was taken from still runs. Cheap to copy into callbacks.
class LifetimeWatch {
  public:
    LifetimeWatch() = default;
    explicit LifetimeWatch(std::weak_ptr<const void> token) : token_(std::move(token)) {}
    bool alive() const { return !token_.expired(); }
    explicit operator bool() const { return alive(); }

  private:
    std::weak_ptr<const void> token_;
};

// The life of the object that holds it, for callbacks that may outlive that object: they keep a
// watch and do nothing once it has ended. renew() ends the current life while the object goes
// on, so callbacks of abandoned work find their watch dead. A copied object starts a life of its
// own.
class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>()) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    LifetimeWatch watch() const { return LifetimeWatch(token_); }
    // As the owner of a weak listener: the listener goes when this life ends.
    std::weak_ptr<const void> owner() const { return token_; }
    void renew() { token_ = std::make_shared<char>(); }
    void end() { token_.reset(); }

  private:
    std::shared_ptr<const void> token_;
};

// A callable that runs method (a member function, or anything taking T& first) on object only
// while object lives; later calls do nothing.
template <class T, class Method>
auto weakCall(std::weak_ptr<T> object, Method method) {
    return [weak = std::move(object), method](auto&&... args) {
        if (auto self = weak.lock()) {
            std::invoke(method, *self, std::forward<decltype(args)>(args)...);
        }
    };
}
template <class T, class Method>
auto weakCall(const std::shared_ptr<T>& object, Method method) {
    return weakCall(std::weak_ptr<T>(object), std::move(method));
}

}  // namespace platform::core
