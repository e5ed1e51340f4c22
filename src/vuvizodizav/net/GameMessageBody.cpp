#include "vuvizodizav/net/GameMessageBody.hpp"

#include "platform/core/Xml.hpp"
#include "vuvizodizav/IGame.hpp"
#include "vuvizodizav/net/constants/ActionType.hpp"

namespace vuvizodizav::net {

using constants::ActionType;
using platform::core::Xml;

void GameMessageBody::handle_ActionType(int actionType, IVuvizoDizav& model) {
    // The game's actions need a game model; with any other model they fall to the base.
    if (auto* game = dynamic_cast<IGame*>(&model)) {
        switch (actionType) {
            case ActionType::StartGame:
                return handle_StartGame(*game);
            case ActionType::StartPlayGame:
                return handle_StartPlayGame(*game);
            case ActionType::PlayGame:
                return handle_PlayGame(*game);
            case ActionType::ExitGame:
                return handle_ExitGame(*game);
            default:
                break;
        }
    }
    MessageBody::handle_ActionType(actionType, model);
}

void GameMessageBody::handle_StartGame(IGame& model) {
    Xml::setAttribute(newElement("startGame"), "GameInstanceId", model.gameInstanceID());
}

void GameMessageBody::handle_StartPlayGame(IGame& model) {
    auto body = newElement("cardGame");
    Xml::setAttribute(body, "mode", model.playMode());
    Xml::setAttribute(body, "gsid", model.gsid());
    auto request = body.append_child("request");
    Xml::setAttribute(request, "action", "START");
    Xml::setAttribute(request, "chips", "0");
    Xml::setAttribute(request, "bet", "0");
    Xml::setAttribute(request, "handID", "0");
    Xml::setAttribute(request, "denom", model.selectedDenomination());
}

void GameMessageBody::handle_PlayGame(IGame& model) {
    auto body = newElement("game");
    Xml::setAttribute(body, "gsid", model.gsid());
    Xml::setAttribute(body, "mode", model.playMode());
    Xml::setAttribute(body, "gi", model.gameInstanceID());
    if (auto bonus = model.bonusGameRequestXML())
        body.append_copy(bonus);
}

void GameMessageBody::handle_ExitGame(IGame& model) {
    Xml::setAttribute(newElement("endGame"), "UserGameInstanceToken", model.ugiToken());
}

}  // namespace vuvizodizav::net
