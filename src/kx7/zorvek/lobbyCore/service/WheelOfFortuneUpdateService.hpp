#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/service/LobbyActionService.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"

namespace kx7::zorvek::lobbyCore::service {

// Keeps a wheel spin's win on the server ("WheelOfFortune"); an accepted win raises
// WheelOfFortuneCreditsUpdated, whose command brings the new balance.
class WheelOfFortuneUpdateService final : public IWheelOfFortuneUpdateService,
                                          public LobbyActionService {
  public:
    static constexpr const char* ACTION_TYPE = "WheelOfFortune";

    explicit WheelOfFortuneUpdateService(platform::inject::Injector& in);
    void initialize() override {}
    // A win that is not a finite number of 0 or more is refused here and never sent.
    void saveWheelOfFortuneWin(double amountWon) override;

  private:
    void handle(const pugi::xml_document& reply) override;

    std::shared_ptr<signal::WheelOfFortuneCreditsUpdated> mCreditsUpdated;
};

}  // namespace kx7::zorvek::lobbyCore::service
