#pragma once

#include <memory>
#include <vector>

#include "kx7/wheelOfFortune/Signal/WheelSignals.hpp"
#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "platform/tween/Tween.hpp"

namespace kx7::wheelOfFortune::Command {

// Deals the player's level multipliers to the three coins and tells them 2 s later.
class MultiplierBonusGameCommand : public zorvek::lobbyCore::command::LobbyCommand {
  public:
    static constexpr double kDealDelay = 2;

    explicit MultiplierBonusGameCommand(platform::inject::Injector& in);
    // The deal of a list: entry i = the nearest integer to r x (remaining - 1), halves up,
    // moves to the end of the result, r from random in [0, 1).
    static std::vector<int> deal(std::vector<int> list, const std::function<double()>& random);

  protected:
    void run() override;

  private:
    std::shared_ptr<zorvek::lobbyCore::model::FreeCreditsModel> mFreeCredits;
    std::shared_ptr<zorvek::lobbyCore::model::UserModel> mUser;
    std::shared_ptr<Signal::UpdateMultiplierSignal> mUpdate;
};

}  // namespace kx7::wheelOfFortune::Command
