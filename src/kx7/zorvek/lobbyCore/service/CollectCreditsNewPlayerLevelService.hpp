#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "kx7/zorvek/lobbyCore/service/LobbyActionService.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"

namespace kx7::zorvek::lobbyCore::service {

// Collects the credits of a new player level ("NewPlayerLevelCreditsCollect"); as for a game
// level, a level's credits are handed on once only.
class CollectCreditsNewPlayerLevelService final : public ICollectCreditsNewPlayerLevelService,
                                                  public LobbyActionService {
  public:
    static constexpr const char* ACTION_TYPE = "NewPlayerLevelCreditsCollect";

    explicit CollectCreditsNewPlayerLevelService(platform::inject::Injector& in);
    void initialize() override {}
    void collectCreditsNewLevel(int playerLevel) override;

  private:
    void handle(const pugi::xml_document& reply) override;

    std::shared_ptr<signal::NewPlayerLevelCreditsCollected> mCollected;
    std::set<std::int32_t> mPaid;
};

}  // namespace kx7::zorvek::lobbyCore::service
