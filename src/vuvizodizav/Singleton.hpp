#pragma once

#include <memory>
#include <utility>

#include "platform/core/Errors.hpp"
#include "vuvizodizav/ITest.hpp"

namespace vuvizodizav {

// The rule of every framework singleton's class-wide destroy: only an ITest source may clear
// the instance; any other throws "Illegal call from " + its text form + " to delete instance".
template <class Source>
void requireTestSource(const Source& source) {
    if (!isTest(source))
        throw platform::core::Error("Illegal call from " + sourceText(source) +
                                    " to delete instance");
}

// The one current instance of a framework singleton that is made current explicitly; while one
// is current, no other may be made or made current.
template <class T>
class CurrentInstance {
  public:
    explicit CurrentInstance(const char* singletonError) : error_(singletonError) {}

    const std::shared_ptr<T>& get() const { return current_; }
    // Throws IllegalOperationError with the singleton error while another than self is current.
    void requireVacant(const T* self = nullptr) const {
        if (current_ && current_.get() != self)
            throw platform::core::IllegalOperationError(error_);
    }
    void set(std::shared_ptr<T> instance) {
        requireVacant(instance.get());
        current_ = std::move(instance);
    }
    void clear() { current_.reset(); }
    void clearIf(const T* self) {
        if (current_.get() == self)
            current_.reset();
    }

  private:
    const char* error_;
    std::shared_ptr<T> current_;
};

}  // namespace vuvizodizav
