#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "kx7/zorvek/lobbyCore/service/LobbyActionService.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"

namespace kx7::zorvek::lobbyCore::service {

// Collects the credits of a new game level ("NewLevelCreditsCollect"). Every spin past the
// level's bound asks again until the server's levels arrive, so a level's credits are handed on
// once only, whatever the server answers to the later requests.
class NewLevelCreditsCollectService final : public ICollectCreditsNewLevelService,
                                            public LobbyActionService {
  public:
    static constexpr const char* ACTION_TYPE = "NewLevelCreditsCollect";

    explicit NewLevelCreditsCollectService(platform::inject::Injector& in);
    void initialize() override {}
    void collectCreditsNewLevel(const model::vo::CurrentGameLevelVO& level) override;

  private:
    void handle(const pugi::xml_document& reply) override;

    std::shared_ptr<signal::NewLevelCreditsCollected> mCollected;
    // (game id, level) of the credits handed on.
    std::set<std::pair<std::string, std::int32_t>> mPaid;
};

}  // namespace kx7::zorvek::lobbyCore::service
