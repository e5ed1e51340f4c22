/*
 * Fetches the bytes of one address through a UrlLoader and passes its events on to the public
 * callbacks. The UrlLoader's events arrive in lambdas that first check a lifetime token and then
 * call the report functions, which record the state before they notify. The HTTP status is
 * remembered when it arrives, because only at completion does it decide between success and
 * failure. After unload the tokens no longer hold, so late events go nowhere.
 */
#include "vuvizodizav/mvc/AssetLoader.hpp"

#include <exception>

#include "platform/core/Scheduler.hpp"
#include "platform/net/UrlLoader.hpp"

namespace vuvizodizav::mvc {

AssetLoader::AssetLoader() = default;

AssetLoader::~AssetLoader() = default;

void AssetLoader::load(const std::string& address) {
    address_ = address;
    bytesLoaded_ = bytesTotal_ = 0;
    // A load that never reports a status keeps 0, which the completion check below treats as
    // success.
    status_ = 0;
    loader_ = std::make_unique<platform::net::UrlLoader>();
    // Each callback holds this token, since it captures a raw this that may be gone or have moved
    // on when the callback runs.
    const auto alive = life_.watch();
    loader_->onProgress = [this, alive](std::int64_t loaded, std::int64_t total) {
        if (alive)
            reportProgress(loaded, total);
    };
    loader_->onStatus = [this, alive](int status) {
        if (alive)
            reportStatus(status);
    };
    loader_->onComplete = [this, alive](const std::string& body) {
        if (!alive)
            return;
        // An error page has a body too and would otherwise pass as the asset: a 404 ends in
        // onError, a 200 or 304 in onComplete.
        if (status_ >= 400) {
            reportError("HTTP status " + std::to_string(status_) + " for " + address_);
            return;
        }
        reportComplete(Bytes(body.begin(), body.end()));
    };
    loader_->onError = [this, alive](platform::net::LoadFailure, const std::string& text) {
        if (alive)
            reportError(text + " (" + address_ + ")");
    };
    try {
        loader_->load({.url = address, .maxBody = platform::net::BodyLimit::PICTURE});
    } catch (const std::exception& error) {
        // Failures always arrive from the loop, as they would for a load that started.
        std::string text = std::string("cannot load ") + address + ": " + error.what();
        // The text is built beforehand and captured by value, as the exception no longer exists
        // when the timer fires.
        platform::core::Timebase::scheduler().setTimeout(0, [this, alive, text] {
            if (alive)
                reportError(text);
        });
    }
}

void AssetLoader::unload() {
    if (loader_)
        loader_->close();
    loader_.reset();
    // Cuts off a failure that is still scheduled.
    life_.renew();
}

void AssetLoader::reportProgress(std::int64_t loaded, std::int64_t total) {
    bytesLoaded_ = loaded;
    bytesTotal_ = total;
    if (onProgress)
        onProgress(loaded, total);
}

void AssetLoader::reportStatus(int status) {
    status_ = status;
    if (onStatus)
        onStatus(status);
}

// Raises the total to the size received when it was unknown or too small: 500 bytes with a total
// of 0 give 500 of 500. A larger total stays as it was.
void AssetLoader::reportComplete(Bytes bytes) {
    bytesLoaded_ = static_cast<std::int64_t>(bytes.size());
    if (bytesTotal_ < bytesLoaded_)
        bytesTotal_ = bytesLoaded_;
    if (onComplete)
        onComplete(std::move(bytes));
}

void AssetLoader::reportError(const std::string& text) {
    if (onError)
        onError(text);
}

}  // namespace vuvizodizav::mvc
