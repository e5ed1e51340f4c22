#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/service/LobbyActionService.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"

namespace kx7::zorvek::lobbyCore::service {

// Collects the bonus for the player's social-network friends ("FacebookFriendsBonus"). A
// successful reply keeps its credits in the user model; every good reply has the balance
// brought up to date, and the won counter shows a successful bonus.
class FacebookFriendsBonusUpdateService final : public IFacebookFriendsBonusUpdateService,
                                                public LobbyActionService {
  public:
    static constexpr const char* ACTION_TYPE = "FacebookFriendsBonus";

    explicit FacebookFriendsBonusUpdateService(platform::inject::Injector& in);
    void initialize() override {}
    void collectFacebookFriendsBonus(int friends) override;

  private:
    void handle(const pugi::xml_document& reply) override;

    std::shared_ptr<signal::UpdateCreditsFromFacebookFriends> mFromFriends;
    std::shared_ptr<signal::WheelOfFortuneCreditsUpdated> mCreditsUpdated;
};

}  // namespace kx7::zorvek::lobbyCore::service
