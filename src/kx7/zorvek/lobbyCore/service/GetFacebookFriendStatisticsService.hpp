#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/service/LobbyActionService.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "platform/core/NumberFormatter.hpp"

namespace kx7::zorvek::lobbyCore::service {

// Fetches the server's statistics of the player's friends ("GetFacebookFriendsStatistics")
// into the user model, replacing the last list; sends nothing before a login.
class GetFacebookFriendStatisticsService final : public IGetFacebookFriendStatisticsService,
                                                 public LobbyActionService {
  public:
    static constexpr const char* ACTION_TYPE = "GetFacebookFriendsStatistics";

    explicit GetFacebookFriendStatisticsService(platform::inject::Injector& in);
    void initialize() override {}
    void requestUserFriendsStatistics(const std::string& friends = "") override;

  private:
    void handle(const pugi::xml_document& reply) override;
    // Only hasError counts here.
    bool isError(const pugi::xml_document& reply) const override;

    std::shared_ptr<signal::FacebookFriendsStatisticsUpdated> mUpdated;
    platform::core::NumberFormatter mFormat{"de_DE"};
};

}  // namespace kx7::zorvek::lobbyCore::service
