/*
 * Defines exceptions that can be caught by their own type, as Error or as std::runtime_error. The
 * derived types add no data: they inherit the base constructors and override name(), which tells
 * them apart through a reference to Error. Catch by reference, since a copy into an Error loses
 * the derived type and its name() returns "Error".
 */
#pragma once

#include <stdexcept>
#include <string>

namespace platform::core {

// Base of the runtime's error types: a message, a numeric id (0 unless given) and a class name.
class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& message, int errorID = 0)
        : std::runtime_error(message), errorID_(errorID) {}

    // Returns a copy, so the text may outlive the exception, unlike the pointer from what().
    std::string message() const { return what(); }
    int errorID() const { return errorID_; }
    virtual std::string name() const { return "Error"; }

  private:
    int errorID_;
};

class ArgumentError : public Error {
  public:
    using Error::Error;
    std::string name() const override { return "ArgumentError"; }
};

class IllegalOperationError : public Error {
  public:
    using Error::Error;
    std::string name() const override { return "IllegalOperationError"; }
};

class RangeError : public Error {
  public:
    using Error::Error;
    std::string name() const override { return "RangeError"; }
};

class TypeError : public Error {
  public:
    using Error::Error;
    std::string name() const override { return "TypeError"; }
};

class IOError : public Error {
  public:
    using Error::Error;
    std::string name() const override { return "IOError"; }
};

class SecurityError : public Error {
  public:
    using Error::Error;
    std::string name() const override { return "SecurityError"; }
};

}  // namespace platform::core
