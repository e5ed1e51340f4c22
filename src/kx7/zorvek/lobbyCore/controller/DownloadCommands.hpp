#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/FileDownloadManager.hpp"
#include "kx7/zorvek/lobbyCore/service/ILoaderService.hpp"
#include "kx7/zorvek/lobbyCore/signal/GameLaunchSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/inject/Command.hpp"
#include "platform/inject/Context.hpp"

namespace kx7::zorvek::lobbyCore::controller {

using FilesList = std::vector<std::shared_ptr<model::vo::FilesVO>>;

// Compares the server's versioned file list with what earlier runs saved and lists the files
// this run must load from the network.
class ConfigLoadedFromServiceCommand : public platform::inject::Command {
  public:
    explicit ConfigLoadedFromServiceCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<nlohmann::json> mConfig;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<model::GamesSourcesModel> mSources;
    std::shared_ptr<signal::LoadFileAssets> mLoadFileAssets;
};

// Hands the listed files to the loader as network addresses, then starts the asset loading.
class LoadFilesAssetsCommand : public platform::inject::Command {
  public:
    explicit LoadFilesAssetsCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<FilesList> mFiles;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<service::ILoaderService> mLoader;
    std::shared_ptr<signal::InitializeGame> mInitializeGame;
};

// Saves the files loaded from the network into storage, one at a time, and records their
// versions. A failed file is tried again a few times with a growing pause, then left for the
// next start; a game choice interrupts the pass.
class SaveDownloadedFilesCommand : public platform::inject::Command {
  public:
    static constexpr int kMaxAttempts = 3;
    static constexpr std::int64_t kFirstPauseMs = 1000;

    explicit SaveDownloadedFilesCommand(platform::inject::Injector& in);
    ~SaveDownloadedFilesCommand() override;
    void execute() override;

  private:
    void nextFile();
    void onFileSaved(bool saved);
    void onCheckGameAssets(const std::string& gameId);
    void endPass();

    std::shared_ptr<platform::inject::Context> mContext;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<service::FileDownloadManager> mDownloader;
    std::shared_ptr<model::GamesSourcesModel> mSources;
    std::shared_ptr<signal::CheckGameAssets> mCheckGameAssets;

    std::shared_ptr<model::vo::FilesVO> mCurrent;
    int mFailures = 0;
    bool mGaveUpOnSome = false;
    bool mEnded = false;
    platform::core::TimerId mRetryTimer = 0;
    platform::signals::ScopedConnection mSavedConnection;
    platform::signals::ScopedConnection mCompleteConnection;
    platform::signals::ScopedConnection mGameConnection;
};

}  // namespace kx7::zorvek::lobbyCore::controller
