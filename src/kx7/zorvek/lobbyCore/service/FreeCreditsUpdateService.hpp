#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/service/LobbyActionService.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"

namespace kx7::zorvek::lobbyCore::service {

// Collects the free credits ("FreeCreditsCollect"); a good reply tells the credits and the
// seconds until the next ones on FreeCreditsCollected.
class FreeCreditsUpdateService final : public IFreeCreditsUpdateService, public LobbyActionService {
  public:
    static constexpr const char* ACTION_TYPE = "FreeCreditsCollect";

    explicit FreeCreditsUpdateService(platform::inject::Injector& in);
    void initialize() override {}
    void requestFreeCredits() override;

  private:
    void handle(const pugi::xml_document& reply) override;

    std::shared_ptr<signal::FreeCreditsCollected> mCollected;
};

}  // namespace kx7::zorvek::lobbyCore::service
