/*
 * Reads and compares a variant that holds one of several kinds of value. The accessors return
 * nothing on a kind mismatch, and the only conversion is from integer to real in number(), on
 * which equality also relies.
 */
#include "vuvizodizav/utils/BufferValue.hpp"

#include <cmath>

namespace vuvizodizav::utils {

bool BufferValue::truthy() const {
    struct Visitor {
        bool operator()(std::monostate) const { return false; }
        bool operator()(bool v) const { return v; }
        bool operator()(std::int64_t v) const { return v != 0; }
        // NaN differs from 0, so it needs its own test to count as false.
        bool operator()(double v) const { return v != 0 && !std::isnan(v); }
        bool operator()(const std::string& v) const { return !v.empty(); }
        // A null pointer is stored as nothing, so an Object here is non-null.
        bool operator()(const Object&) const { return true; }
    };
    return std::visit(Visitor{}, value_);
}

std::optional<bool> BufferValue::boolean() const {
    if (const auto* v = std::get_if<bool>(&value_))
        return *v;
    return std::nullopt;
}

std::optional<std::int64_t> BufferValue::integer() const {
    if (const auto* v = std::get_if<std::int64_t>(&value_))
        return *v;
    return std::nullopt;
}

std::optional<double> BufferValue::number() const {
    if (const auto* v = std::get_if<std::int64_t>(&value_))
        return static_cast<double>(*v);
    if (const auto* v = std::get_if<double>(&value_))
        return *v;
    return std::nullopt;
}

std::optional<std::string> BufferValue::text() const {
    if (const auto* v = std::get_if<std::string>(&value_))
        return *v;
    return std::nullopt;
}

bool BufferValue::operator==(const BufferValue& other) const {
    // Comes before the kind check, which would call integer 3 and real 3.0 different. NaN equals
    // nothing, itself included.
    if (auto a = number(), b = other.number(); a && b)
        return *a == *b;
    if (value_.index() != other.value_.index())
        return false;
    if (const auto* a = std::get_if<Object>(&value_)) {
        // The address was taken when the object was stored.
        return a->address == std::get<Object>(other.value_).address;
    }
    if (const auto* a = std::get_if<std::string>(&value_)) {
        return *a == std::get<std::string>(other.value_);
    }
    if (const auto* a = std::get_if<bool>(&value_))
        return *a == std::get<bool>(other.value_);
    return true;  // both nothing
}

}  // namespace vuvizodizav::utils
