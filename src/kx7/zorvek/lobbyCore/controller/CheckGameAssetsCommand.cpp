/*
 * Downloads the files listed for one game strictly in sequence, and can clear damaged ones out of
 * storage. execute() checks the game's name and the list, then waits if the shared downloader is
 * busy; after that nextRow() and onFileSaved() alternate, with mIndex as the position in mRows.
 * Every way out goes through answer(), which dispatches the result and ends the command. Both the
 * download and the clean-up build their paths with pathsOf(), so they mean the same stored file.
 */
#include "kx7/zorvek/lobbyCore/controller/CheckGameAssetsCommand.hpp"

#include <algorithm>
#include <filesystem>
#include <span>

#include "kx7/zorvek/lobbyCore/service/ResourceSettings.hpp"
#include "kx7/zorvek/lobbyCore/service/StoragePaths.hpp"
#include "platform/core/Log.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/runtime/AppFiles.hpp"

namespace kx7::zorvek::lobbyCore::controller {

namespace {

void trace(const std::string& text) {
    platform::core::trace("CheckGameAssetsCommand: " + text);
}

// A missing key and a value that is not a string both give an empty text, so a malformed row does
// not throw here; callers recognise it by its empty file name.
std::string textOf(const nlohmann::json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A row's folder (its placeholder filled), file name and storage path below the storage folder.
struct RowPaths {
    std::string folder;
    std::string file;
    std::string relative;
};

// With appPath "games/{gameName}/", file "reels", ext ".png" and the name "fruits", relative
// becomes "games/fruits/reels.png". No separator is added, so appPath must bring its last slash
// and ext its dot. Only the first placeholder is replaced.
RowPaths pathsOf(const nlohmann::json& row, const std::string& gameName) {
    RowPaths out;
    out.folder = row.is_object() ? textOf(row, "appPath") : std::string();
    out.file = row.is_object() ? textOf(row, "file") : std::string();
    const std::string ext = row.is_object() ? textOf(row, "ext") : std::string();
    if (const auto at = out.folder.find("{gameName}"); at != std::string::npos) {
        out.folder.replace(at, std::string_view("{gameName}").size(), gameName);
    }
    out.relative = out.folder + out.file + ext;
    return out;
}

// The name has to stay a single path part: "a/b" is refused even where checked() would accept it
// as a path.
bool usableName(const std::optional<std::string>& name) {
    // The name comes from the server's game list and becomes part of a storage path.
    return name && !name->empty() && service::StoragePaths::checked(*name) &&
           name->find('/') == std::string::npos;
}

}  // namespace

int CheckGameAssetsCommand::removeBrokenSheets(const model::GamesSourcesModel& sources,
                                               const std::string& gameId) {
    const auto name = sources.getGameNameById(gameId);
    const nlohmann::json rows = sources.pathBinaryArray();
    if (!usableName(name) || !rows.is_array()) {
        return 0;
    }
    int removed = 0;
    for (const auto& row : rows) {
        const RowPaths paths = pathsOf(row, *name);
        const auto relative = service::StoragePaths::checked(paths.relative);
        // An unusable row is only skipped here, whereas nextRow() fails the whole check on one.
        if (paths.file.empty() || !relative) {
            continue;
        }
        const auto read = platform::runtime::AppFiles::readStorage(*relative);
        // A sheet that cannot be read, for instance because it was never stored, is neither
        // removed nor counted.
        if (!read) {
            continue;
        }
        const std::span<const std::uint8_t> bytes(
            reinterpret_cast<const std::uint8_t*>(read.data.data()), read.data.size());
        if (platform::gpu::isWholePng(bytes)) {
            continue;
        }
        const auto absolute = platform::runtime::AppFiles::resolveStorage(*relative);
        // With an error code remove() does not throw; it returns false on failure or when the file
        // is already gone, so the count covers real removals only.
        std::error_code ec;
        if (absolute && std::filesystem::remove(*absolute, ec)) {
            trace("removed the broken sheet " + *relative);
            ++removed;
        }
    }
    return removed;
}

CheckGameAssetsCommand::CheckGameAssetsCommand(platform::inject::Injector& in)
    : mContext(in.getInstance<platform::inject::Context>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mSources(in.getInstance<model::GamesSourcesModel>()),
      mDownloader(in.getInstance<service::FileDownloadManager>()),
      mProgress(in.getInstance<signal::UpdateDownloadProgressSignal>()),
      mChecked(in.getInstance<signal::OnGameAssetsChecked>()),
      mGameId(*in.getInstance<std::string>()) {}

// The timer's callback refers to this object, so a pending one is cancelled with it.
CheckGameAssetsCommand::~CheckGameAssetsCommand() {
    if (mDelay != 0) {
        platform::core::Timebase::scheduler().cancel(mDelay);
    }
}

void CheckGameAssetsCommand::execute() {
    const auto name = mSources->getGameNameById(mGameId);
    mRows = mSources->pathBinaryArray();
    if (!usableName(name)) {
        trace("no usable name for game " + mGameId);
        answer(true);
        return;
    }
    if (!mRows.is_array() || mRows.empty()) {
        trace("no files listed for game " + mGameId);
        answer(true);
        return;
    }
    mGameName = *name;
    // The downloads finish after execute() has returned. Without this hold the command could be
    // destroyed in between, and its scoped connections with it.
    mContext->detain(shared_from_this());
    if (mDownloader->downloading()) {
        // The lobby's background update gives way on the same signal, then reports.
        mComplete = mDownloader->downloadComplete.addOnce([this] { start(); });
        return;
    }
    start();
}

void CheckGameAssetsCommand::start() {
    mComplete.disconnect();
    mIndex = 0;
    nextRow();
}

// Needs mIndex below mRows.size(): execute() turns away an empty list, and onFileSaved() tests the
// next index before it calls.
void CheckGameAssetsCommand::nextRow() {
    const nlohmann::json& row = mRows[mIndex];
    const auto [folder, file, relative] = pathsOf(row, mGameName);
    if (file.empty() || !service::StoragePaths::checked(relative)) {
        trace("refused row " + std::to_string(mIndex) + ": " + relative);
        answer(true);
        return;
    }
    const std::string root = service::ResourceSettings::rootOrDefault(mSources->rootResourcesUrl());
    auto request = std::make_shared<model::vo::DownloadVO>(
        service::ResourceSettings::join(root, relative), folder, file);
    const auto update = row.find("update");
    request->setUpdate(update != row.end() && update->is_boolean() && update->get<bool>());
    // Each file counts for an equal part of the bar. With 4 rows, mIndex 2 and a fraction of 0.5,
    // share is 0.25, done is 0.5 and 0.625 is reported. The outer min keeps rounding from passing
    // 1.0.
    const double share = 1.0 / double(mRows.size());
    const double done = share * double(mIndex);
    // Both connections are made before loadImage(), so an answer that comes during that call is
    // not missed.
    mSaved = mDownloader->fileSaved.add([this](bool saved) { onFileSaved(saved); });
    mUpdate = mDownloader->onDownloadUpdate.add([this, share, done](double fraction) {
        mProgress->dispatch(std::min(1.0, done + std::clamp(fraction, 0.0, 1.0) * share));
    });
    mDownloader->loadImage(request);
}

void CheckGameAssetsCommand::onFileSaved(bool saved) {
    // The connections belong to one file. The update handler carries that file's done value and
    // must not report for the next one.
    mSaved.disconnect();
    mUpdate.disconnect();
    if (!saved) {
        trace("file " + std::to_string(mIndex + 1) + " of game " + mGameId + " failed");
        answer(true);
        return;
    }
    if (++mIndex < mRows.size()) {
        nextRow();
        return;
    }
    if (mUserModel->isAssetDownloaded(mGameId)) {
        // Marked already: no store write on the way to the game.
        answer(false);
        return;
    }
    // Recorded before the delay, so the mark stays even if the command is destroyed while it
    // waits.
    mUserModel->addDownloadedAsset(mGameId);
    std::weak_ptr<Command> self = weak_from_this();
    mDelay = platform::core::Timebase::scheduler().setTimeout(kFirstDownloadDelayMs, [self, this] {
        if (self.lock()) {
            // The timer has fired, so the destructor has nothing left to cancel.
            mDelay = 0;
            answer(false);
        }
    });
}

void CheckGameAssetsCommand::answer(bool failed) {
    if (mAnswered) {
        return;
    }
    mAnswered = true;
    // end() gives up the context's hold, which may be the last one; this reference keeps the
    // object alive until answer() returns. Unlike shared_from_this(), lock() yields null instead
    // of throwing when no shared pointer owns the command.
    const auto keep = weak_from_this().lock();
    mChecked->dispatch(std::make_shared<signal::vo::GameAssetsCheckedVO>(mGameId, failed));
    end();
}

void CheckGameAssetsCommand::end() {
    mSaved.disconnect();
    mUpdate.disconnect();
    mComplete.disconnect();
    // Also reached from the early answers in execute(), before detain(), so release() must accept
    // a command it does not hold.
    mContext->release(this);
}

}  // namespace kx7::zorvek::lobbyCore::controller
