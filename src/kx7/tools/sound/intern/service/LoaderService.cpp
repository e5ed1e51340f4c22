/*
 * Fetches a configuration by URL, parses it and dispatches the result on a signal that must be set
 * beforehand. The work ends in one of two loader callbacks, and both finish by calling onDone if
 * it is set.
 */
#include "kx7/tools/sound/intern/service/LoaderService.hpp"

#include <nlohmann/json.hpp>

#include "kx7/tools/sound/intern/signal/KorvaSignals.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"

namespace kx7::tools::sound::intern::service {

void LoaderService::loadConfigFromUrl(const std::string& url) {
    if (!configLoaded_)
        throw platform::core::IllegalOperationError("configLoaded signal has to be set first");
    request_.url = url;
    request_.maxBody = platform::net::BodyLimit::CONFIGURATION;
    loader_ = std::make_unique<platform::net::UrlLoader>();
    auto finish = [this] {
        if (onDone)
            onDone();
    };
    // This callback uses the service itself, so the service must still exist when the load ends.
    loader_->onComplete = [this, url, finish](const std::string& body) {
        // The signal is taken out before parsing, so another load needs setConfigLoaded() again,
        // even after a bad file.
        auto signal = std::move(configLoaded_);
        configLoaded_.reset();
        // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
        auto parsed = nlohmann::ordered_json::parse(body, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object())
            platform::core::trace("the sound configuration " + url + " is no JSON object: ignored");
        else if (signal)
            signal->dispatch(std::make_shared<const nlohmann::ordered_json>(std::move(parsed)));
        finish();
    };
    loader_->onError = [url, finish](platform::net::LoadFailure, const std::string& text) {
        platform::core::trace("the sound configuration " + url + " could not be loaded: " + text);
        finish();
    };
    loader_->load(request_);
}

}  // namespace kx7::tools::sound::intern::service
