#include "kx7/zorvek/lobbyCore/service/WheelOfFortuneUpdateService.hpp"

#include <cmath>

#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"

namespace kx7::zorvek::lobbyCore::service {

WheelOfFortuneUpdateService::WheelOfFortuneUpdateService(platform::inject::Injector& in)
    : LobbyActionService(in, ACTION_TYPE,
                         model::enum_::ServiceSourceName::SSN_WheelOfFortuneUpdateService),
      mCreditsUpdated(in.getInstance<signal::WheelOfFortuneCreditsUpdated>()) {}

void WheelOfFortuneUpdateService::saveWheelOfFortuneWin(double amountWon) {
    if (!model::validCredits(amountWon)) {
        logger().warn("WheelOfFortuneUpdateService: a win of {0} is not sent",
                      {std::to_string(amountWon)});
        return;
    }
    LobbyRequest r = request();
    r.main.append_child("wheelOfFortune").append_attribute("amountWon") =
        model::wholeText(amountWon).c_str();
    send(r);
}

void WheelOfFortuneUpdateService::handle(const pugi::xml_document& reply) {
    mCreditsUpdated->dispatch();
    processEvent(reply);
}

}  // namespace kx7::zorvek::lobbyCore::service
