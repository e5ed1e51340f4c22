/*
 * Gives the asset store a function that starts one loader per call and reports either the body's
 * bytes or a failure text through the done callback. Each fetch waits in a map shared by the
 * function's copies, keyed by its own pointer, until take removes it. The loader callbacks hold
 * that map only weakly, so a callback that comes after the fetcher is gone finds nothing and
 * reports nothing.
 */
#include "kx7/zorvek/lobbyCore/service/HttpFetcher.hpp"

#include <map>
#include <stdexcept>

#include "platform/core/Scheduler.hpp"
#include "platform/net/UrlLoader.hpp"

namespace kx7::zorvek::lobbyCore::service {

using platform::display::AssetManager;

namespace {

struct Fetch {
    platform::net::UrlLoader loader;
    int status = 0;
    AssetManager::FetchDone done;
};
// The fetches in flight belong to the fetcher, so they end with the asset store that owns it.
using InFlight = std::map<const Fetch*, std::shared_ptr<Fetch>>;

// Takes a fetch out of the set; a loader may not be destroyed inside its own callback, so the
// caller keeps it until the next turn.
std::shared_ptr<Fetch> take(const std::weak_ptr<InFlight>& set, const Fetch* key) {
    const auto fetches = set.lock();
    // Null means the fetcher is gone or this fetch was already taken, so a second callback for the
    // same fetch cannot call done twice.
    if (!fetches) {
        return nullptr;
    }
    const auto it = fetches->find(key);
    if (it == fetches->end()) {
        return nullptr;
    }
    auto fetch = std::move(it->second);
    fetches->erase(it);
    return fetch;
}

void dropLater(std::shared_ptr<Fetch> fetch) {
    platform::core::Timebase::scheduler().releaseLater(std::move(fetch));
}

}  // namespace

platform::display::AssetManager::UrlFetcher httpFetcher(std::size_t maxBody) {
    auto inFlight = std::make_shared<InFlight>();
    return [inFlight, maxBody](const std::string& url, AssetManager::FetchDone done) {
        auto fetch = std::make_shared<Fetch>();
        fetch->done = std::move(done);
        const Fetch* key = fetch.get();
        std::weak_ptr<InFlight> set = inFlight;
        Fetch* raw = fetch.get();
        // A raw pointer is enough because the loader, and this callback with it, lives inside the
        // Fetch; a shared pointer here would make the Fetch own itself and never be freed.
        fetch->loader.onStatus = [raw](int status) { raw->status = status; };
        fetch->loader.onComplete = [set, key, url](const std::string& body) {
            auto f = take(set, key);
            if (!f) {
                return;
            }
            // The status starts at 0, so a completion that came without any status fails as well.
            if (f->status < 200 || f->status > 299) {
                f->done(std::nullopt, "HTTP status " + std::to_string(f->status) + " for " + url);
            } else {
                f->done(AssetManager::Bytes(body.begin(), body.end()), {});
            }
            dropLater(std::move(f));
        };
        fetch->loader.onError = [set, key](platform::net::LoadFailure, const std::string& text) {
            if (auto f = take(set, key)) {
                f->done(std::nullopt, text);
                dropLater(std::move(f));
            }
        };
        (*inFlight)[key] = fetch;
        try {
            fetch->loader.load({.url = url, .maxBody = maxBody});
        } catch (const std::exception& e) {
            // The local pointer still holds the Fetch after the erase, so done can be called.
            inFlight->erase(key);
            fetch->done(std::nullopt, e.what());
        }
    };
}

}  // namespace kx7::zorvek::lobbyCore::service
