#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace platform::tween {

namespace detail {

// How one property is read and written on a target reached through void*. One per property,
// shared by every tween of it, so that a tween's step touches only its own small channel.
struct Accessor {
    std::string key;
    std::function<double(void*)> get;
    std::function<void(void*, double)> set;       // empty for a plain numeric member
    std::function<void(void*, bool)> setVisible;  // set for alpha: the fade rule applies
    // A plain numeric member is written through this instead, a direct call with its arguments
    // in registers: a frame of many tweens is mostly these writes.
    void (*setMember)(const Accessor&, void*, double) = nullptr;
    unsigned char member[2 * sizeof(void*)] = {};  // the member pointer setMember writes through

    void write(void* target, double value) const {
        if (setMember) {
            setMember(*this, target, value);
        } else {
            set(target, value);
        }
    }
};

template <class T, class V>
void writeMember(const Accessor& a, void* target, double value) {
    V T::*m;
    std::memcpy(&m, a.member, sizeof m);
    static_cast<T*>(target)->*m = static_cast<V>(value);
}

// One tweened property of one tween.
struct Channel {
    enum class Mode { To, From, FromTo };
    std::shared_ptr<const Accessor> property;
    Mode mode = Mode::To;
    double a = 0;  // the "to" value, or the "from" value for From and FromTo
    double b = 0;  // the "to" value of FromTo
    double start = 0;
    double end = 0;

    const std::string& key() const { return property->key; }
    bool sameProperty(const Channel& other) const {
        return property == other.property || property->key == other.property->key;
    }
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
        : accessor_(accessorOf(
              std::move(key), std::move(get),
              [set = std::move(set)](void* t, double v) { set(*static_cast<T*>(t), v); })) {}

    // The fade rule: a tween to 0 hides the target at its end; a tween raising the value
    // shows it when it starts.
    Property& fades(std::function<void(T&, bool)> setVisible) {
        // A copy: changes made before keep the accessor they were made with.
        auto accessor = std::make_shared<detail::Accessor>(*accessor_);
        accessor->setVisible = [sv = std::move(setVisible)](void* t, bool v) {
            sv(*static_cast<T*>(t), v);
        };
        accessor_ = std::move(accessor);
        return *this;
    }

    Change<T> to(double value) const { return make(detail::Channel::Mode::To, value, 0); }
    Change<T> from(double value) const { return make(detail::Channel::Mode::From, value, 0); }
    Change<T> fromTo(double from, double to) const {
        return make(detail::Channel::Mode::FromTo, from, to);
    }
    const std::string& key() const { return accessor_->key; }
    double read(const T& target) const { return accessor_->get(const_cast<T*>(&target)); }

  private:
    template <class U, class V>
    friend Property<U> field(std::string key, V U::*member);

    explicit Property(std::shared_ptr<const detail::Accessor> accessor)
        : accessor_(std::move(accessor)) {}
    template <class Get>
    static std::shared_ptr<detail::Accessor> accessorOf(std::string key, Get get,
                                                        std::function<void(void*, double)> set) {
        auto accessor = std::make_shared<detail::Accessor>();
        accessor->key = std::move(key);
        accessor->get = [get = std::move(get)](void* t) {
            return static_cast<double>(get(*static_cast<const T*>(t)));
        };
        accessor->set = std::move(set);
        return accessor;
    }
    Change<T> make(detail::Channel::Mode mode, double a, double b) const {
        detail::Channel c;
        c.property = accessor_;
        c.mode = mode;
        c.a = a;
        c.b = b;
        return Change<T>{std::move(c)};
    }

    std::shared_ptr<const detail::Accessor> accessor_;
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
    static_assert(sizeof member <= sizeof detail::Accessor::member);
    auto accessor = Property<T>::accessorOf(
        std::move(key), [member](const T& t) { return static_cast<double>(t.*member); }, {});
    accessor->setMember = &detail::writeMember<T, V>;
    std::memcpy(accessor->member, &member, sizeof member);
    return Property<T>(std::move(accessor));
}

}  // namespace platform::tween
