#include "kx7/zorvek/lobbyCore/controller/CheckGameAssetsCommand.hpp"

#include <algorithm>

#include "kx7/zorvek/lobbyCore/service/ResourceSettings.hpp"
#include "kx7/zorvek/lobbyCore/service/StoragePaths.hpp"
#include "platform/core/Log.hpp"

namespace kx7::zorvek::lobbyCore::controller {

namespace {

void trace(const std::string& text) {
    platform::core::trace("CheckGameAssetsCommand: " + text);
}

std::string textOf(const nlohmann::json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

CheckGameAssetsCommand::CheckGameAssetsCommand(platform::inject::Injector& in)
    : mContext(in.getInstance<platform::inject::Context>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mSources(in.getInstance<model::GamesSourcesModel>()),
      mDownloader(in.getInstance<service::FileDownloadManager>()),
      mProgress(in.getInstance<signal::UpdateDownloadProgressSignal>()),
      mChecked(in.getInstance<signal::OnGameAssetsChecked>()),
      mGameId(*in.getInstance<std::string>()) {}

CheckGameAssetsCommand::~CheckGameAssetsCommand() {
    if (mDelay != 0) {
        platform::core::Timebase::scheduler().cancel(mDelay);
    }
}

void CheckGameAssetsCommand::execute() {
    const auto name = mSources->getGameNameById(mGameId);
    mRows = mSources->pathBinaryArray();
    // The name comes from the server's game list and becomes part of a storage path.
    if (!name || name->empty() || !service::StoragePaths::checked(*name) ||
        name->find('/') != std::string::npos) {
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

void CheckGameAssetsCommand::nextRow() {
    const nlohmann::json& row = mRows[mIndex];
    std::string folder = row.is_object() ? textOf(row, "appPath") : std::string();
    const std::string file = row.is_object() ? textOf(row, "file") : std::string();
    const std::string ext = row.is_object() ? textOf(row, "ext") : std::string();
    if (const auto at = folder.find("{gameName}"); at != std::string::npos) {
        folder.replace(at, std::string_view("{gameName}").size(), mGameName);
    }
    const std::string relative = folder + file + ext;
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
    const double share = 1.0 / double(mRows.size());
    const double done = share * double(mIndex);
    mSaved = mDownloader->fileSaved.add([this](bool saved) { onFileSaved(saved); });
    mUpdate = mDownloader->onDownloadUpdate.add([this, share, done](double fraction) {
        mProgress->dispatch(std::min(1.0, done + std::clamp(fraction, 0.0, 1.0) * share));
    });
    mDownloader->loadImage(request);
}

void CheckGameAssetsCommand::onFileSaved(bool saved) {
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
    mUserModel->addDownloadedAsset(mGameId);
    std::weak_ptr<Command> self = weak_from_this();
    mDelay = platform::core::Timebase::scheduler().setTimeout(kFirstDownloadDelayMs, [self, this] {
        if (self.lock()) {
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
    const auto keep = weak_from_this().lock();
    mChecked->dispatch(std::make_shared<signal::vo::GameAssetsCheckedVO>(mGameId, failed));
    end();
}

void CheckGameAssetsCommand::end() {
    mSaved.disconnect();
    mUpdate.disconnect();
    mComplete.disconnect();
    mContext->release(this);
}

}  // namespace kx7::zorvek::lobbyCore::controller
