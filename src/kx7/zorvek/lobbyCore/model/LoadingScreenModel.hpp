#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "kx7/zorvek/lobbyCore/signal/GameLaunchSignals.hpp"

namespace platform::inject {
class Injector;
}

namespace kx7::zorvek::lobbyCore::model {

// The tip line of a game's loading screen, in the culture of the application settings.
class LoadingScreenModel {
  public:
    static constexpr int kTipCount = 5;

    explicit LoadingScreenModel(platform::inject::Injector& injector);

    // Shows the next tip; the counter runs 0..4 and starts over, whatever the culture.
    void setNextTip();
    // Shows the line for a resumed unfinished game; the tip counter stays where it is.
    void setBrokenGameTip();

  private:
    void show(const char* text);

    std::shared_ptr<signal::SetLoadingText> mSetLoadingText;
    std::shared_ptr<AppSettingsModel> mAppSettings;
    int mCounter = 0;
    std::shared_ptr<vo::LoadingScreenTextVO> mText;
};

}  // namespace kx7::zorvek::lobbyCore::model
