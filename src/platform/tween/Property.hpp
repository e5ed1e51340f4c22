#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace platform::tween {

namespace detail {

// One tweened property of one tween, on a target reached through void*.
struct Channel {
    enum class Mode { To, From, FromTo };
    std::string key;
    std::function<double(void*)> get;
    std::function<void(void*, double)> set;
    std::function<void(void*, bool)> setVisible;  // set for alpha: the fade rule applies
    Mode mode = Mode::To;
    double a = 0;  // the "to" value, or the "from" value for From and FromTo
    double b = 0;  // the "to" value of FromTo
    double start = 0;
    double end = 0;
};

}  // namespace detail

// A change of one property of a T, made by Property<T>.
template <class T>
struct Change {
    detail::Channel channel;
};

// A numeric property of T: its key (a tween of a property replaces the running tween of the
// same key on the same target), how to read it and how to write it. The setter may have
// effects (a model's credits announcing the new value).
template <class T>
class Property {
  public:
    // get(const T&) -> number, set(T&, double). They are held at the untyped level the tweens
    // call, so a step costs one call per property.
    template <class Get, class Set>
    Property(std::string key, Get get, Set set)
        : key_(std::move(key)),
          get_([get = std::move(get)](void* t) {
              return static_cast<double>(get(*static_cast<const T*>(t)));
          }),
          set_([set = std::move(set)](void* t, double v) { set(*static_cast<T*>(t), v); }) {}

    // The fade rule: a tween to 0 hides the target at its end; a tween raising the value
    // shows it when it starts.
    Property& fades(std::function<void(T&, bool)> setVisible) {
        setVisible_ = [sv = std::move(setVisible)](void* t, bool v) { sv(*static_cast<T*>(t), v); };
        return *this;
    }

    Change<T> to(double value) const { return make(detail::Channel::Mode::To, value, 0); }
    Change<T> from(double value) const { return make(detail::Channel::Mode::From, value, 0); }
    Change<T> fromTo(double from, double to) const {
        return make(detail::Channel::Mode::FromTo, from, to);
    }
    const std::string& key() const { return key_; }
    double read(const T& target) const { return get_(const_cast<T*>(&target)); }

  private:
    Change<T> make(detail::Channel::Mode mode, double a, double b) const {
        detail::Channel c;
        c.key = key_;
        c.get = get_;
        c.set = set_;
        c.setVisible = setVisible_;
        c.mode = mode;
        c.a = a;
        c.b = b;
        return Change<T>{std::move(c)};
    }

    std::string key_;
    std::function<double(void*)> get_;
    std::function<void(void*, double)> set_;
    std::function<void(void*, bool)> setVisible_;
};

// A property read and written through member functions.
template <class T, class R, class A>
Property<T> property(std::string key, R (T::*getter)() const, void (T::*setter)(A)) {
    return Property<T>(
        std::move(key), [getter](const T& t) { return static_cast<double>((t.*getter)()); },
        [setter](T& t, double v) { (t.*setter)(static_cast<std::decay_t<A>>(v)); });
}

// A property that is a plain numeric member.
template <class T, class V>
Property<T> field(std::string key, V T::*member) {
    static_assert(std::is_arithmetic_v<V>);
    return Property<T>(
        std::move(key), [member](const T& t) { return static_cast<double>(t.*member); },
        [member](T& t, double v) { t.*member = static_cast<V>(v); });
}

}  // namespace platform::tween
