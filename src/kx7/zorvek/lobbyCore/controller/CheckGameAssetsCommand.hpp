#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/FileDownloadManager.hpp"
#include "kx7/zorvek/lobbyCore/signal/GameLaunchSignals.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/inject/Command.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::lobbyCore::controller {

// Puts a game's sprite sheets into storage, one file after another, reports the overall
// fraction and answers once: with success after the last file, or with the first failure.
class CheckGameAssetsCommand : public platform::inject::Command {
  public:
    // A first download answers this much later, so its finished bar is seen.
    static constexpr std::int64_t kFirstDownloadDelayMs = 600;

    // A game that failed to start may have met a stored sheet cut short or corrupt: each of
    // its stored sheets that is not a whole picture is removed, so that the next check fetches
    // it again. Returns how many went.
    static int removeBrokenSheets(const model::GamesSourcesModel& sources,
                                  const std::string& gameId);

    explicit CheckGameAssetsCommand(platform::inject::Injector& in);
    ~CheckGameAssetsCommand() override;
    void execute() override;

  private:
    void start();
    void nextRow();
    void onFileSaved(bool saved);
    void answer(bool failed);
    void end();

    std::shared_ptr<platform::inject::Context> mContext;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<model::GamesSourcesModel> mSources;
    std::shared_ptr<service::FileDownloadManager> mDownloader;
    std::shared_ptr<signal::UpdateDownloadProgressSignal> mProgress;
    std::shared_ptr<signal::OnGameAssetsChecked> mChecked;
    std::string mGameId;
    std::string mGameName;
    nlohmann::json mRows;
    std::size_t mIndex = 0;
    bool mAnswered = false;
    platform::core::TimerId mDelay = 0;
    platform::signals::ScopedConnection mSaved;
    platform::signals::ScopedConnection mUpdate;
    platform::signals::ScopedConnection mComplete;
};

}  // namespace kx7::zorvek::lobbyCore::controller
