/*
 * Keeps the stored lobby files in step with the server's configuration. The first command compares
 * versions and dispatches a list; the second turns that list into loader paths, puts it into
 * UserModel as the filesToDownload() queue and lets the start go on; the third later works through
 * the queue and writes the files to storage. Versions are kept on two levels: one per file,
 * recorded after each save, and one for the whole list, recorded only after a pass that saved
 * everything. An interrupted or partly failed pass is therefore picked up by a later comparison.
 */
#include "kx7/zorvek/lobbyCore/controller/DownloadCommands.hpp"

#include "kx7/zorvek/lobbyCore/service/FilesConfig.hpp"
#include "kx7/zorvek/lobbyCore/service/ResourceSettings.hpp"
#include "kx7/zorvek/lobbyCore/service/StoragePaths.hpp"
#include "platform/core/Log.hpp"

namespace kx7::zorvek::lobbyCore::controller {

using platform::core::trace;
using service::StoragePaths;

using service::FilesConfig;

namespace {

// The version is part of the test because execute() dereferences it without asking again.
bool isFileEntry(const nlohmann::json& entry) {
    for (const char* key : {"file", "extension", "path"}) {
        const auto it = entry.find(key);
        if (it == entry.end() || !it->is_string()) {
            return false;
        }
    }
    return FilesConfig::version(entry).has_value();
}

}  // namespace

ConfigLoadedFromServiceCommand::ConfigLoadedFromServiceCommand(platform::inject::Injector& in)
    : mConfig(in.getInstance<nlohmann::json>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mSources(in.getInstance<model::GamesSourcesModel>()),
      mLoadFileAssets(in.getInstance<signal::LoadFileAssets>()) {}

void ConfigLoadedFromServiceCommand::execute() {
    const nlohmann::json& config = *mConfig;
    if (!config.is_object()) {
        trace("lobby configuration is not an object");
        return;
    }
    // An error answer ends the chain here, as a non-object does: LoadFileAssets is not dispatched.
    if (config.contains("error")) {
        trace("lobby configuration not loaded: " + config["error"].dump());
        return;
    }
    const std::string version = FilesConfig::version(config).value_or("");
    trace("lobby configuration version " + version);
    FilesList list;
    // An equal list version skips the comparison of single files and leaves the list empty. With
    // no version recorded yet the comparison always runs, and a configuration without a version
    // counts as "".
    if (!mUserModel->filesVersion() || version != *mUserModel->filesVersion()) {
        const auto& stored = mUserModel->files();
        const auto files = config.find("files");
        if (files != config.end() && files->is_array()) {
            for (const nlohmann::json& entry : *files) {
                if (!entry.is_object() || !isFileEntry(entry)) {
                    trace("lobby configuration entry skipped, not a file entry: " + entry.dump());
                    continue;
                }
                const std::string file = FilesConfig::text(entry, "file");
                const std::string extension = FilesConfig::text(entry, "extension");
                const std::string path = FilesConfig::text(entry, "path");
                // The same relative path names the file on the server and in storage.
                if (!StoragePaths::checked(path + file + "." + extension) ||
                    extension.find('/') != std::string::npos) {
                    trace("lobby configuration entry refused, unsafe path: " + entry.dump());
                    continue;
                }
                const std::string entryVersion = *FilesConfig::version(entry);
                // Without a stored record every accepted entry is listed. With {"sprites.png":
                // "3"} stored, an entry for sprites.png at version "3" is skipped and one at "4"
                // is listed. The folder is not part of the key, so file names have to be unique
                // across folders.
                if (stored) {
                    const auto it = stored->find(file + "." + extension);
                    if (it != stored->end() && it->second == entryVersion) {
                        continue;
                    }
                }
                list.push_back(std::make_shared<model::vo::FilesVO>(
                    service::ResourceSettings::rootOrDefault(mSources->rootResourcesUrl()), file,
                    extension, path, entryVersion));
            }
        }
        // endPass() later takes the list version it records from this configuration.
        mUserModel->setConfig(mConfig);
    }
    // Dispatched for an empty list too, since the next command also starts the asset loading.
    mLoadFileAssets->dispatch(list);
}

LoadFilesAssetsCommand::LoadFilesAssetsCommand(platform::inject::Injector& in)
    : mFiles(in.getInstance<FilesList>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mLoader(in.getInstance<service::ILoaderService>()),
      mInitializeGame(in.getInstance<signal::InitializeGame>()) {}

void LoadFilesAssetsCommand::execute() {
    // With nothing to fetch, the loader's path list stays as it is.
    if (!mFiles->empty()) {
        mLoader->resetPathsList();
        for (const auto& file : *mFiles) {
            // The path "lobby/", file "sprites" and extension "png" give "lobby/sprites.png" below
            // the root. Only the dot is added, so the path must end in its own slash.
            mLoader->addExternalPathsToDownload(service::ResourceSettings::join(
                file->url(), file->pathToSave() + file->file() + "." + file->extension()));
        }
    }
    // Set even when empty, which clears a queue left from before, and set ahead of the dispatch,
    // because the steps that follow may read it.
    mUserModel->setFilesToDownload(*mFiles);
    mInitializeGame->dispatch();
}

SaveDownloadedFilesCommand::SaveDownloadedFilesCommand(platform::inject::Injector& in)
    : mContext(in.getInstance<platform::inject::Context>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mDownloader(in.getInstance<service::FileDownloadManager>()),
      mSources(in.getInstance<model::GamesSourcesModel>()),
      mCheckGameAssets(in.getInstance<signal::CheckGameAssets>()) {}

SaveDownloadedFilesCommand::~SaveDownloadedFilesCommand() {
    if (mRetryTimer != 0) {
        platform::core::Timebase::scheduler().cancel(mRetryTimer);
    }
}

void SaveDownloadedFilesCommand::execute() {
    const bool queued = !mUserModel->filesToDownload().empty();
    // Turns "no record yet" into an empty record, even when nothing is queued.
    if (!mUserModel->files()) {
        mUserModel->setFiles({});
    }
    if (!queued) {
        return;
    }
    // The pass outlives execute(), so the context has to hold the command until endPass() or
    // onCheckGameAssets() releases it.
    mContext->detain(shared_from_this());
    mGameConnection =
        mCheckGameAssets->add([this](const std::string& gameId) { onCheckGameAssets(gameId); });
    if (!mDownloader->downloading()) {
        nextFile();
    } else {
        mCompleteConnection = mDownloader->downloadComplete.addOnce([this] { nextFile(); });
    }
}

// Serves both the next file and a retry. With mFailures at 0 a new entry is taken off the queue;
// otherwise mCurrent is requested once more.
void SaveDownloadedFilesCommand::nextFile() {
    mRetryTimer = 0;
    mCompleteConnection.disconnect();
    if (mEnded) {
        return;
    }
    if (mFailures == 0) {
        auto& queue = mUserModel->filesToDownload();
        if (queue.empty()) {
            endPass();
            return;
        }
        mCurrent = queue.front();
        queue.erase(queue.begin());
    }
    // Marks the downloader as busy for others: CheckGameAssetsCommand asks downloading() and waits
    // for downloadComplete.
    mDownloader->setDownloading(true);
    const std::string root = service::ResourceSettings::rootOrDefault(mSources->rootResourcesUrl());
    auto request = std::make_shared<model::vo::DownloadVO>(
        service::ResourceSettings::join(
            root, mCurrent->pathToSave() + mCurrent->file() + "." + mCurrent->extension()),
        mCurrent->pathToSave(), mCurrent->file());
    request->setUpdate(true);
    mSavedConnection = mDownloader->fileSaved.add([this](bool saved) { onFileSaved(saved); });
    mDownloader->loadImage(request);
}

void SaveDownloadedFilesCommand::onFileSaved(bool saved) {
    mSavedConnection.disconnect();
    const std::string key = mCurrent->file() + "." + mCurrent->extension();
    if (!saved) {
        trace("ERROR at download of file: " + key);
        ++mFailures;
        // The first two failures lead to a pause and the third reaches kMaxAttempts. mCurrent
        // stays set during the pause because nextFile() repeats it.
        if (mFailures < kMaxAttempts) {
            // 1 s, then 2 s: a file that is briefly unavailable gets a second chance without
            // hammering the server.
            const std::int64_t pause = kFirstPauseMs << (mFailures - 1);
            // The callback holds the command only weakly, so a waiting retry does not keep it
            // alive and does nothing once it is gone.
            std::weak_ptr<Command> self = weak_from_this();
            mRetryTimer = platform::core::Timebase::scheduler().setTimeout(pause, [self, this] {
                if (self.lock()) {
                    nextFile();
                }
            });
            return;
        }
        trace("giving up on " + key + " until the next start");
        mGaveUpOnSome = true;
        // A count left above 0 would make nextFile() use mCurrent, which is emptied here, instead
        // of the queue.
        mFailures = 0;
        mCurrent.reset();
    } else {
        trace("Successful download of file: " + key);
        // Recorded after each single file, so an interruption later in the pass does not lose what
        // is already saved.
        auto files = mUserModel->files().value_or(std::map<std::string, std::string>());
        files[key] = mCurrent->version();
        mUserModel->setFiles(std::move(files));
        mFailures = 0;
        mCurrent.reset();
    }
    if (mUserModel->filesToDownload().empty()) {
        endPass();
        return;
    }
    nextFile();
}

void SaveDownloadedFilesCommand::endPass() {
    if (mEnded) {
        return;
    }
    // Set before the downloader is freed, so a game choice arriving from within that call finds
    // the pass over and does not end it twice.
    mEnded = true;
    // release() may drop the last other reference while this method and its callers are still
    // running.
    const auto keep = shared_from_this();
    mGameConnection.disconnect();
    if (mGaveUpOnSome) {
        // Not every file is saved: the next start compares again.
        trace("Files downloaded, some left for the next start");
        mDownloader->setDownloading(false);
    } else {
        trace("All files downloaded");
        mDownloader->setDownloading(false);
        // Only a pass without a file given up gets here. Recording the version earlier would make
        // the next start skip the comparison and miss the files left over.
        const std::string version = FilesConfig::version(mUserModel->config()).value_or("");
        mUserModel->setFilesVersion(version);
    }
    mContext->release(this);
}

// Stops the pass in favour of the chosen game. The connections go before setDownloading(false), so
// that this command does not react to the downloader becoming free.
void SaveDownloadedFilesCommand::onCheckGameAssets(const std::string&) {
    if (mEnded) {
        return;
    }
    mEnded = true;
    const auto keep = shared_from_this();
    mGameConnection.disconnect();
    mSavedConnection.disconnect();
    mCompleteConnection.disconnect();
    if (mRetryTimer != 0) {
        platform::core::Timebase::scheduler().cancel(mRetryTimer);
        mRetryTimer = 0;
    }
    // The unfinished file returns to the front of the queue. Its version has not been recorded, so
    // the next start lists it again as well.
    if (mCurrent) {
        auto& queue = mUserModel->filesToDownload();
        queue.insert(queue.begin(), mCurrent);
        mCurrent.reset();
    }
    // Lets a game-asset download that waits for the downloader start now.
    mDownloader->setDownloading(false);
    mContext->release(this);
}

}  // namespace kx7::zorvek::lobbyCore::controller
