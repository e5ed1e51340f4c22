#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vuvizodizav::utils {

// One value of the asset buffer: nothing, a Boolean, a number, a text, or a shared object of
// any type (loader, texture, XML document, model, bytes, sound, record, ...).
//
// Two values are equal when they hold the same primitive value (integers and reals compare as
// numbers) or the very same object; objects are never compared by content.
class BufferValue {
  public:
    BufferValue() = default;
    BufferValue(bool value) : value_(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) BufferValue(T value)
        : value_(static_cast<std::int64_t>(value)) {}
    BufferValue(double value) : value_(value) {}
    BufferValue(std::string value) : value_(std::move(value)) {}
    BufferValue(std::string_view value) : value_(std::string(value)) {}
    BufferValue(const char* value) : value_(std::string(value)) {}
    template <class T>
    BufferValue(std::shared_ptr<T> object) {
        if (object) {
            const void* address = object.get();
            value_ = Object{std::any(std::move(object)), address};
        }
    }

    bool isNothing() const { return std::holds_alternative<std::monostate>(value_); }
    // False for nothing, false, 0, NaN and the empty text; true otherwise.
    bool truthy() const;

    std::optional<bool> boolean() const;
    std::optional<std::int64_t> integer() const;
    // Integers or reals.
    std::optional<double> number() const;
    std::optional<std::string> text() const;

    // The object when it was stored as std::shared_ptr<T> with this exact T; else null.
    template <class T>
    std::shared_ptr<T> object() const {
        const auto* held = std::get_if<Object>(&value_);
        if (!held)
            return nullptr;
        const auto* typed = std::any_cast<std::shared_ptr<T>>(&held->holder);
        return typed ? *typed : nullptr;
    }
    bool isObject() const { return std::holds_alternative<Object>(value_); }

    bool operator==(const BufferValue& other) const;

  private:
    struct Object {
        std::any holder;
        const void* address;
    };
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Object> value_;
};

}  // namespace vuvizodizav::utils
