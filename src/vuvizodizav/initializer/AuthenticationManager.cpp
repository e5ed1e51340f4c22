/*
 * Turns a credentials file into a name and a password digest, announced by event. loadCredentials
 * starts the read, handleRead receives its result, and the outcome leaves as one event: ready or
 * error. Listeners should be attached before loading starts.
 */
#include "vuvizodizav/initializer/AuthenticationManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/errors/InitializerError.hpp"
#include "vuvizodizav/events/AuthenticationEvent.hpp"
#include "vuvizodizav/events/InitializerErrorEvent.hpp"
#include "vuvizodizav/utils/Encrypt/PasswordDigest.hpp"

namespace vuvizodizav::initializer {

using events::AuthenticationEvent;
using events::InitializerErrorEvent;
using platform::core::Xml;

AuthenticationManager::AuthenticationManager(std::string fileName)
    : fileName_(std::move(fileName)) {}

void AuthenticationManager::loadCredentials() {
    if (read_)
        return;
    try {
        // If this construction throws, read_ stays null, so a later call can try again.
        read_ = std::make_unique<LocalFileRead>(
            fileName_, [this](const platform::runtime::FileRead& r) { handleRead(r); });
    } catch (const std::exception& e) {
        platform::core::trace(std::string("[AuthenticationManager] :: ") + e.what());
        throw errors::InitializerError(errors::InitializerError::E_FAILED_LOADING_CREDENTIALS);
    }
}

void AuthenticationManager::handleRead(const platform::runtime::FileRead& result) {
    // Forget the read before anyone hears of it: a listener may dispose this manager.
    auto done = std::move(read_);
    if (!result) {
        fail(result.error);
        return;
    }
    // The three failures stay apart in the message: a failed read above, then malformed XML, then
    // a missing element.
    auto parsed = Xml::parse(result.data);
    pugi::xml_node entry =
        parsed ? Xml::firstElement(*parsed.document, "credientals") : pugi::xml_node();
    if (!entry) {
        fail(parsed ? "credentials file " + fileName_ + " has no credientals element"
                    : "credentials file " + fileName_ + " is not well-formed XML: " + parsed.error);
        return;
    }
    username_ = entry.attribute("username").value();
    // The plain password is not stored; password() returns this digest. Missing attributes read as
    // empty strings and are not treated as an error here.
    password_ = utils::Encrypt::passwordDigest(entry.attribute("password").value());
    AuthenticationEvent ready(AuthenticationEvent::CREDIENTALS_READY, {username_, password_});
    dispatchEvent(ready);
}

void AuthenticationManager::fail(const std::string& text) {
    platform::core::trace("[AuthenticationManager] :: " + text);
    InitializerErrorEvent error(InitializerErrorEvent::INITIALIZER_ERROR, text, true);
    dispatchEvent(error);
}

// Dropping the read also makes reading() false, and disposing twice does no harm.
void AuthenticationManager::dispose() {
    read_.reset();
}

}  // namespace vuvizodizav::initializer
