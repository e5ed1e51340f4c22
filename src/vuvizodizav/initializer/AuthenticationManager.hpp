#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/initializer/IDisposable.hpp"
#include "vuvizodizav/initializer/LocalFileRead.hpp"

namespace vuvizodizav::initializer {

// Reads the user name and password of a game that has to log in by itself from a credentials
// file of the application folder. Dispatches CREDIENTALS_READY (events::AuthenticationEvent)
// with the name and the password's digest, or INITIALIZER_ERROR with what went wrong.
class AuthenticationManager : public platform::core::EventDispatcher, public IDisposable {
  public:
    static constexpr const char* DEFAULT_FILE = "credientals.xml";

    explicit AuthenticationManager(std::string fileName = DEFAULT_FILE);

    // A second call while a read is under way does nothing.
    void loadCredentials();
    void dispose() override;

    const std::string& fileName() const { return fileName_; }
    const std::string& username() const { return username_; }
    const std::string& password() const { return password_; }
    bool reading() const { return read_ != nullptr; }

  private:
    void handleRead(const platform::runtime::FileRead& result);
    void fail(const std::string& text);

    std::string fileName_;
    std::string username_;
    std::string password_;
    std::unique_ptr<LocalFileRead> read_;
};

}  // namespace vuvizodizav::initializer
