/*
 * Declares commands that share one shape: the constructor pulls the payload and the targets out of
 * the injector, and execute() applies the one to the other. Numbers and flags are copied at
 * construction, while records and models are held by shared pointer and stay alive as long as the
 * command does. The types behind those pointers are only declared ahead here, so code that uses
 * their members must include their own headers.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}
namespace kx7::tools::sound::api {
class KORVAManager;
}
namespace vuvizodizav::vo {
class NewLevelVO;
class PromoCodeNotificationVO;
}  // namespace vuvizodizav::vo
namespace vuvizodizav::slots::intern::signal::menu {
class PlayerLevelVO;
}
namespace vuvizodizav::slots::intern::signal {
class UpdateProgressBarQuillo;
}
namespace vuvizodizav::slots::intern::model {
class ISlotsModelIOS;
class GameSettingsModel;
namespace credits {
class CreditModel;
}
namespace vo {
class GameSettingsVO;
}
}  // namespace vuvizodizav::slots::intern::model

// Commands of the game's context that copy the lobby's news into the game.
namespace vuvizodizav::slots::intern::command {

// Writes the bet limit to the slot model only when it differs from the one stored there.
class HandleMaxBetOfPlayingGameUpdatedCommand : public platform::inject::Command {
  public:
    explicit HandleMaxBetOfPlayingGameUpdatedCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    // Copied at construction, so mapping another double later does not reach this command.
    double maxBet_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
};

// Routes a level to the game level or the player level by the record's type.
class LevelUpdatedCommand : public platform::inject::Command {
  public:
    explicit LevelUpdatedCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    // May be null; execute() then leaves both levels as they are.
    std::shared_ptr<signal::menu::PlayerLevelVO> level_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
};

class NewLeveNofiticationReadyCommand : public platform::inject::Command {
  public:
    explicit NewLeveNofiticationReadyCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<vuvizodizav::vo::NewLevelVO> level_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
};

class NewPromoCodeReadyCommand : public platform::inject::Command {
  public:
    explicit NewPromoCodeReadyCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<vuvizodizav::vo::PromoCodeNotificationVO> promo_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
};

// Hands the mapped integer to the slot model as the new level's credits.
class UpdateCreditMeterQuilloIosCommand : public platform::inject::Command {
  public:
    explicit UpdateCreditMeterQuilloIosCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::int32_t credits_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
};

// Counts a paid spin's bet into the game's running total once its reply is in, then reports the
// total to the lobby's level progress.
class UpdateProgressBarCommand : public platform::inject::Command {
  public:
    explicit UpdateProgressBarCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    // Whether the spin carries a bet to count. The report is sent for both values.
    bool withBet_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<signal::UpdateProgressBarQuillo> report_;
};

// Applies the music switch twice over, to the settings model and to the sound manager's volume, so
// that the two agree.
class UpdateSettingsInsideGameCommand : public platform::inject::Command {
  public:
    explicit UpdateSettingsInsideGameCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    // May be null; settings and volume then stay unchanged.
    std::shared_ptr<model::vo::GameSettingsVO> settings_;
    std::shared_ptr<model::GameSettingsModel> model_;
    std::shared_ptr<kx7::tools::sound::api::KORVAManager> sound_;
};

}  // namespace vuvizodizav::slots::intern::command
