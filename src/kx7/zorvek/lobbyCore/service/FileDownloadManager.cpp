#include "kx7/zorvek/lobbyCore/service/FileDownloadManager.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#include "kx7/zorvek/lobbyCore/service/StoragePaths.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/runtime/AppFiles.hpp"

namespace kx7::zorvek::lobbyCore::service {

using platform::runtime::AppFiles;

namespace {

// Names whose transfer runs, shared by every downloader of the process.
std::map<std::string, bool>& loadingTable() {
    static std::map<std::string, bool> table;
    return table;
}

void trace(const std::string& text) {
    platform::core::trace("FileDownloadManager: " + text);
}

}  // namespace

FileDownloadManager::FileDownloadManager() = default;

FileDownloadManager::~FileDownloadManager() {
    abortTransfer();
}

bool FileDownloadManager::isTransferRunning(const std::string& name) {
    const auto it = loadingTable().find(name);
    return it != loadingTable().end() && it->second;
}

bool FileDownloadManager::savesExtension(const std::string& extension) {
    // The shipped formats, and the ones this build uses in their place: PNG for the GPU
    // texture format, WAV for the compressed sounds.
    static const std::array<const char*, 6> kSaved = {"mp3", "txt", "atf", "xml", "png", "wav"};
    for (const char* saved : kSaved) {
        if (extension == saved) {
            return true;
        }
    }
    return false;
}

void FileDownloadManager::loadImage(const std::shared_ptr<model::vo::DownloadVO>& request) {
    mPercent = 0;
    mStorePath = request->savePath();
    mExtension = StoragePaths::extensionOf(request->url());
    const auto target =
        StoragePaths::checked(request->savePath() + request->fileName() + "." + mExtension);
    if (!target) {
        trace("refused storage path for " + request->url());
        fileSaved.dispatch(false);
        return;
    }
    const auto absolute = AppFiles::resolveStorage(*target);
    std::error_code ec;
    if (!request->update() && absolute && std::filesystem::is_regular_file(*absolute, ec)) {
        mPercent = 1;
        onDownloadUpdate.dispatch(1.0);
        fileSaved.dispatch(true);
        return;
    }
    if (isTransferRunning(request->fileName())) {
        // The transfer already running answers its own caller.
        return;
    }
    // Under its own name: the aborted name must not stay marked running.
    abortTransfer();
    mName = request->fileName();
    mFileName = mName + "." + mExtension;
    if (!savesExtension(mExtension)) {
        // Answered at once, so a save pass goes on with the files queued behind this one.
        trace("no saving of ." + mExtension + " files: " + request->url());
        fileSaved.dispatch(false);
        return;
    }
    startTransfer(request->url(), *target);
}

void FileDownloadManager::startTransfer(const std::string& url, std::string target) {
    mTarget = std::move(target);
    mStatus = 0;
    mAnnounced = -1;
    auto loader = std::make_shared<platform::net::UrlLoader>();
    loader->onProgress = [this](std::int64_t loaded, std::int64_t total) {
        if (total > 0) {
            mAnnounced = total;
        }
        mPercent = progressOf(loaded, total);
        onDownloadUpdate.dispatch(mPercent);
    };
    loader->onStatus = [this](int status) { mStatus = status; };
    loader->onComplete = [this](const std::string& body) {
        // Kept alive past this callback: a listener of fileSaved may start the next transfer.
        const auto keep = mLoader;
        if (mStatus < 200 || mStatus > 299) {
            trace("HTTP status " + std::to_string(mStatus) + " for " + mFileName);
            finishTransfer(false);
            return;
        }
        if (mAnnounced > 0 && std::int64_t(body.size()) != mAnnounced) {
            // A cut connection must not leave half a file that counts as stored.
            trace("short body for " + mFileName + ": " + std::to_string(body.size()) + " of " +
                  std::to_string(mAnnounced) + " bytes");
            finishTransfer(false);
            return;
        }
        if (const std::string fault = faultOf(mExtension, body); !fault.empty()) {
            // Without an announced length a cut transfer looks complete: it must read whole.
            trace(mFileName + " is not whole: " + fault);
            finishTransfer(false);
            return;
        }
        mPercent = 1;
        onDownloadUpdate.dispatch(1.0);
        const auto written = AppFiles::writeStorage(mTarget, body);
        if (!written) {
            trace("could not write " + mTarget + ": " + written.error);
        }
        finishTransfer(bool(written));
    };
    loader->onError = [this](platform::net::LoadFailure, const std::string& text) {
        const auto keep = mLoader;
        trace("transfer of " + mFileName + " failed: " + text);
        finishTransfer(false);
    };
    mLoader = loader;
    loadingTable()[mName] = true;
    try {
        // A trickle would hold the player behind the download notice for as long as it lasts.
        loader->load({.url = url,
                      .maxBody = platform::net::BodyLimit::LISTED_FILE,
                      .stallLimit = std::chrono::seconds(kSlowWindowSeconds),
                      .minBytesPerSecond = kMinBytesPerSecond});
    } catch (const std::exception& e) {
        trace(std::string("transfer not started: ") + e.what());
        mLoader.reset();
        loadingTable()[mName] = false;
        fileSaved.dispatch(false);
    }
}

std::string FileDownloadManager::faultOf(const std::string& extension, std::string_view body) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(body.data()),
                                              body.size());
    if (body.empty()) {
        return "no bytes";
    }
    if (platform::gpu::startsAsPng(bytes)) {
        return platform::gpu::isWholePng(bytes) ? "" : "the image is cut short";
    }
    if (extension == "xml") {
        pugi::xml_document document;
        const auto parsed = platform::core::Xml::parseInto(document, body);
        return parsed ? "" : std::string("no XML: ") + parsed.description();
    }
    return {};
}

double FileDownloadManager::progressOf(std::int64_t loaded, std::int64_t total) {
    const double size = total > 0 ? double(total) : kNominalSize;
    return std::clamp(double(loaded) / size, 0.0, 1.0);
}

void FileDownloadManager::finishTransfer(bool saved) {
    if (mLoader) {
        mLoader->close();
        mLoader.reset();
    }
    loadingTable()[mName] = false;
    fileSaved.dispatch(saved);
}

void FileDownloadManager::abortTransfer() {
    if (mLoader) {
        mLoader->close();
        mLoader.reset();
        loadingTable()[mName] = false;
    }
}

void FileDownloadManager::setDownloading(bool value) {
    mDownloading = value;
    if (!value) {
        abortTransfer();
        downloadComplete.dispatch();
    }
}

}  // namespace kx7::zorvek::lobbyCore::service
