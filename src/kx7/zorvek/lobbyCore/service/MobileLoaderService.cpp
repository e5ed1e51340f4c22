/*
 * Queues lobby files from disk and network into the shared asset store and loads them in passes
 * until nothing is left to retry. loadAssets fills the queue and startPass runs it; onError puts
 * failed files back, and onProgress starts another pass if it finds any at the end, or else
 * announces completion. A file that runs out of retries resets the whole load. The mPass token
 * ties callbacks to their load, so those of an abandoned one cannot change the new state.
 * Promotion pictures use a separate store with their own flags and no retries.
 */
#include "kx7/zorvek/lobbyCore/service/MobileLoaderService.hpp"

#include <algorithm>
#include <filesystem>

#include "kx7/zorvek/lobbyCore/service/FilesConfig.hpp"
#include "kx7/zorvek/lobbyCore/service/HttpFetcher.hpp"
#include "kx7/zorvek/lobbyCore/service/StoragePaths.hpp"
#include "platform/core/Log.hpp"
#include "platform/gpu/Painter.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/runtime/AppFiles.hpp"

namespace kx7::zorvek::lobbyCore::service {

namespace fs = std::filesystem;
using platform::core::trace;
using platform::display::AssetManager;
using platform::runtime::AppFiles;

namespace {

// A file name from the server as one path segment: everything but the unreserved characters is
// percent-encoded, "/" included, so a name cannot leave the promotions folder or add a query.
std::string pathSegment(const std::string& name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    // The unsigned type keeps both hex digits in the range 0 to 15 for bytes above 0x7F. A space
    // (0x20) becomes %20 and a slash (0x2F) becomes %2F.
    for (const unsigned char c : name) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

bool isAddress(const std::string& location) {
    return location.starts_with("http://") || location.starts_with("https://");
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

struct BaseAndExtension {
    std::string base;
    std::string extension;
};

BaseAndExtension split(const std::string& location) {
    const std::string segment = StoragePaths::lastSegment(location);
    // The last dot separates the two: "Main.Menu.PNG" gives the base "Main.Menu" and the extension
    // "png". The base keeps its case, so matching by base is case-sensitive.
    const std::size_t dot = segment.rfind('.');
    if (dot == std::string::npos) {
        return {segment, {}};
    }
    return {segment.substr(0, dot), lower(segment.substr(dot + 1))};
}

}  // namespace

MobileLoaderService::MobileLoaderService(platform::inject::Injector& in)
    : mStore(in.getInstance<AssetManager>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mProgressSignal(in.getInstance<signal::DownloadingAssetsProgressSignal>()),
      mStatusSignal(in.getInstance<signal::DownloadingAssetsStatus>()),
      mAssetsLoaded(in.getInstance<signal::AssetsLoaded>()),
      mAssetsLoadedFromNetwork(in.getInstance<signal::AssetsLoadedFromNetwork>()) {
    // The painter is optional; without one the lobby load still works, but
    // loadCreditsAssetsFromNetwork gives up.
    if (in.satisfies<platform::gpu::Painter>()) {
        mPainter = in.getInstance<platform::gpu::Painter>();
    }
    mStore->setUrlFetcher(httpFetcher());
}

void MobileLoaderService::addExternalPathsToDownload(const std::string& url) {
    mNetworkAddresses.push_back(url);
}

void MobileLoaderService::resetPathsList() {
    mNetworkAddresses.clear();
}

void MobileLoaderService::loadAssets() {
    // After a completed load further calls do nothing until resetMobileLoaderService clears the
    // flag.
    if (mLobbyAssetsLoaded) {
        return;
    }
    mLobbyLoadFailed = false;
    mPromotionLoadFailed = false;
    mStore->setKeepFontXml(true);
    mStore->setKeepAtlasXml(true);

    // The store keeps the last file of a name: the shipped copies go first, so that a
    // downloaded or stored copy replaces them.
    const fs::path app = AppFiles::applicationFolder();
    queueLocation((app / kBinaryFolder).string());
    queueLocation((app / kTextFolder).string());
    queueLocation((app / kSoundFolder).string());
    const fs::path storage = AppFiles::storageFolder();
    // With network addresses, stored files are picked one by one against the configuration;
    // without them, the storage folders are taken whole.
    if (!mNetworkAddresses.empty()) {
        for (const std::string& address : mNetworkAddresses) {
            queueLocation(address);
        }
        const auto& stored = mUserModel->files();
        const auto files = mUserModel->config().find("files");
        if (stored && files != mUserModel->config().end() && files->is_array()) {
            for (const nlohmann::json& entry : *files) {
                if (!entry.is_object()) {
                    continue;
                }
                const std::string file = FilesConfig::text(entry, "file");
                const std::string extension = FilesConfig::text(entry, "extension");
                const auto it = stored->find(file + "." + extension);
                // A stored copy counts only if its recorded version equals the configured one.
                // Otherwise it is left out, and it cannot replace the shipped or downloaded copy
                // queued before it.
                if (it == stored->end() || it->second != FilesConfig::version(entry)) {
                    continue;
                }
                // The path is put together from configuration text, so it must pass the check
                // before it is joined to the storage folder. A refused entry is skipped and the
                // rest still load.
                const auto rel = StoragePaths::checked(FilesConfig::text(entry, "path") + file +
                                                       "." + extension);
                if (!rel) {
                    trace("stored file refused, unsafe path: " + entry.dump());
                    continue;
                }
                queueLocation((storage / *rel).string());
            }
        }
    } else {
        queueLocation((storage / kBinaryFolder).string());
        queueLocation((storage / kTextFolder).string());
        queueLocation((storage / kPromotionsFolder).string());
    }
    startPass();
}

void MobileLoaderService::queueLocation(const std::string& location) {
    if (isAddress(location)) {
        queueOne(location);
        return;
    }
    std::error_code ec;
    const fs::path path(location);
    // The error_code overloads return false instead of throwing, so an unreadable path ends up in
    // the trace below. A missing folder does not fail the load.
    if (fs::is_directory(path, ec)) {
        queueFolder(location);
    } else if (fs::is_regular_file(path, ec)) {
        queueOne(location);
    } else {
        trace("File or directory not found: '" + location + "'");
    }
}

void MobileLoaderService::queueFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<fs::path> items;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        items.push_back(it->path());
    }
    // Directory iteration has no defined order. Sorting makes the queue order repeatable, and with
    // it the choice of which file of a given name the store keeps.
    std::sort(items.begin(), items.end());
    for (const fs::path& item : items) {
        if (item.filename().string().starts_with(".")) {
            continue;
        }
        if (fs::is_directory(item, ec)) {
            queueFolder(item.string());
        } else if (fs::is_regular_file(item, ec)) {
            queueOne(item.string());
        }
    }
}

void MobileLoaderService::queueOne(const std::string& location) {
    mStore->enqueue(location);
    // Each location has one entry, which keeps its original place; queuing it again gives it a
    // full set of retries.
    const auto known = std::find_if(mErrorCounts.begin(), mErrorCounts.end(),
                                    [&](const auto& entry) { return entry.first == location; });
    if (known == mErrorCounts.end()) {
        mErrorCounts.emplace_back(location, 0);
    } else {
        known->second = 0;
    }
}

void MobileLoaderService::startPass() {
    // Only one load runs at a time. The pending flag is picked up by onProgress when the abandoned
    // load reports its end.
    if (mStore->isLoading()) {
        // An abandoned load is still winding down; this pass starts when it ends.
        mPassPending = true;
        return;
    }
    mPassPending = false;
    mProgressCounter = 0;
    // The callbacks carry this watch and test it when they run, not now, so a reset made in the
    // middle of the pass marks all its later callbacks as stale.
    const auto pass = mPass.watch();
    mStore->loadQueue(
        platform::core::weakCall(weak_from_this(),
                                 [pass](MobileLoaderService& self, double ratio) {
                                     self.onProgress(pass.alive(), ratio);
                                 }),
        platform::core::weakCall(weak_from_this(),
                                 [pass](MobileLoaderService& self, const std::string& location,
                                        const std::string& message) {
                                     trace("lobby asset failed: " + location + ": " + message);
                                     self.onError(pass.alive(), location);
                                 }));
}

void MobileLoaderService::onProgress(bool current, double ratio) {
    if (!current) {
        // The final report of an abandoned load is used only as the cue to start the pass that was
        // waiting for it.
        if (ratio >= 1 && mPassPending) {
            startPass();
        }
        return;
    }
    // The fraction is dropped, so 0.251 and 0.259 both give 25 and the signal goes out once. The
    // counter starts each pass at 0, so 0 itself is not dispatched.
    const auto percent = std::int32_t(ratio * 100);
    if (percent != mProgressCounter) {
        mProgressCounter = percent;
        mProgressSignal->dispatch(percent);
    }
    // The flag is tested after the dispatch above, since a listener that resets the load there
    // must not be followed by a completion report.
    if (ratio < 1 || mLobbyLoadFailed) {
        return;
    }
    // Files put back by onError during this pass are still queued, so the load is not finished.
    // Clearing the list lets each atlas table be queued once more in the next pass.
    if (mStore->numQueuedAssets() > 0) {
        mXmlsQueuedAgain.clear();
        mStatusSignal->dispatch("errorDownloadingAssetsRetry");
        startPass();
        return;
    }
    trace("Loading app assets completed!");
    // Set before the dispatch, so a listener that calls loadAssets again returns at once.
    mLobbyAssetsLoaded = true;
    mAssetsLoaded->dispatch();
}

void MobileLoaderService::onError(bool current, const std::string& location) {
    if (!current) {
        return;
    }
    const auto known = std::find_if(mErrorCounts.begin(), mErrorCounts.end(),
                                    [&](const auto& entry) { return entry.first == location; });
    // The count goes 1, 2, 3 on the first three failures, each earning another try; the fourth
    // failure finds 3 and ends the load. A location that was never counted ends it at once.
    if (known != mErrorCounts.end() && known->second < kMaxRetries) {
        ++known->second;
        const BaseAndExtension name = split(location);
        if (name.extension != "xml") {
            mStore->enqueue(location);
            // A picture and the XML of the same base name are loaded again together, so the table
            // is present in the pass that brings the picture.
            requeueXml(name.base);
        } else if (std::find(mXmlsQueuedAgain.begin(), mXmlsQueuedAgain.end(), name.base) ==
                   mXmlsQueuedAgain.end()) {
            mStore->enqueue(location);
            mXmlsQueuedAgain.push_back(name.base);
        }
        return;
    }
    if (!mLobbyLoadFailed) {
        // The reset comes before the status signal, so a listener that answers by calling
        // loadAssets starts from cleared state and its new queue is not purged.
        resetMobileLoaderService();
        mStatusSignal->dispatch("errorDownloadingAssets");
    }
}

void MobileLoaderService::requeueXml(const std::string& baseName) {
    if (std::find(mXmlsQueuedAgain.begin(), mXmlsQueuedAgain.end(), baseName) !=
        mXmlsQueuedAgain.end()) {
        return;
    }
    // The atlas table of exactly this picture, not of one whose name merely contains it; of
    // several copies, the one queued last, which is the one the store keeps.
    for (auto it = mErrorCounts.rbegin(); it != mErrorCounts.rend(); ++it) {
        const BaseAndExtension name = split(it->first);
        if (name.base == baseName && name.extension == "xml") {
            // This does not touch the XML's own error count, which rises only when the XML itself
            // fails. If no XML matches, the picture is simply retried alone.
            mStore->enqueue(it->first);
            mXmlsQueuedAgain.push_back(baseName);
            return;
        }
    }
}

void MobileLoaderService::resetMobileLoaderService() {
    // Renewed first, so that callbacks from here on already count as stale. The network addresses
    // are kept for the next loadAssets; resetPathsList is what clears them.
    mPass.renew();
    mErrorCounts.clear();
    mXmlsQueuedAgain.clear();
    mStore->purgeQueue();
    mPassPending = false;
    mLobbyAssetsLoaded = false;
    // Stays set until the next loadAssets that really starts a load.
    mLobbyLoadFailed = true;
    trace("RESETTING...");
}

void MobileLoaderService::loadCreditsAssetsFromNetwork(
    const std::shared_ptr<vo::NetworkInformationVO>& info, const std::string& screenSize) {
    if (mPromotionsLoaded || !info) {
        return;
    }
    if (!mNetworkStore) {
        if (!mPainter) {
            trace("no painter for the promotion pictures");
            return;
        }
        mNetworkStore = std::make_shared<AssetManager>(*mPainter);
        mNetworkStore->setUrlFetcher(httpFetcher());
    }
    // A call made while pictures are still loading is dropped, along with its screenSize; it is
    // not queued for later.
    if (mNetworkStore->isLoading()) {
        return;
    }
    const auto& items = info->objectsToDowloand();
    // The announced number is clamped to what is really there: 5 announced with 3 items gives 3,
    // and -1 gives 0.
    const std::size_t count = std::min<std::size_t>(std::max(info->numObjects(), 0), items.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Named by the file as the server gave it, whatever its encoded form.
        mNetworkStore->enqueueWithName(info->URL() + pathSegment(items[i]->file()) + ".png",
                                       items[i]->file());
    }
    // The service owns this store, so a strong pointer in the callbacks could keep both alive for
    // as long as the store holds them.
    std::weak_ptr<MobileLoaderService> weak = weak_from_this();
    mNetworkStore->loadQueue(
        [weak, screenSize](double ratio) {
            auto self = weak.lock();
            // One failed picture marks the whole set as failed, so the final ratio then announces
            // nothing.
            if (!self || ratio < 1 || self->mPromotionLoadFailed) {
                return;
            }
            self->mPromotionsLoaded = true;
            self->mAssetsLoadedFromNetwork->dispatch(screenSize);
        },
        [weak](const std::string& location, const std::string&) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            trace("promotion picture failed: " + location);
            self->mPromotionsLoaded = false;
            self->mPromotionLoadFailed = true;
            self->mStatusSignal->dispatch("errorDownloadingCreditsAssets");
        });
}

}  // namespace kx7::zorvek::lobbyCore::service
