#include "vuvizodizav/net/MessageBody.hpp"

#include <algorithm>

#include "platform/core/Xml.hpp"
#include "vuvizodizav/IVuvizoDizav.hpp"
#include "vuvizodizav/net/GetConfigParams.hpp"
#include "vuvizodizav/net/TransportSettings.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"
#include "vuvizodizav/net/constants/ActionType.hpp"
#include "vuvizodizav/net/constants/GetPlayerInfoParams.hpp"
#include "vuvizodizav/utils/Buffer.hpp"
#include "vuvizodizav/utils/BufferKeys.hpp"

namespace vuvizodizav::net {

using constants::ActionType;
using platform::core::Xml;
using utils::Buffer;
using utils::BufferKeys;

MessageBody::MessageBody() : document_(std::make_shared<pugi::xml_document>()) {}

pugi::xml_node MessageBody::message() {
    if (auto model = WebServiceWrapper::instance()->model())
        handle_ActionType(WebServiceWrapper::actionType(), *model);
    return last_;
}

pugi::xml_node MessageBody::newElement(const char* name) {
    // A fresh document per body, so that the envelope copies only this element.
    document_ = std::make_shared<pugi::xml_document>();
    last_ = document_->append_child(name);
    return last_;
}

void MessageBody::handle_ActionType(int actionType, IVuvizoDizav& model) {
    switch (actionType) {
        case ActionType::Login:
            handle_Login(model);
            break;
        case ActionType::GetPlayerInfo:
            handle_GetPlayerInfo(model);
            break;
        case ActionType::GetConfig:
            handle_GetConfig(model);
            break;
        case ActionType::PreviewGame:
            handle_PreviewGame(model);
            break;
        default:
            break;  // the last element goes again
    }
}

void MessageBody::handle_Login(IVuvizoDizav& model) {
    auto body = newElement("userLogin");
    Xml::setAttribute(body, "uid", model.userName());
    Xml::setAttribute(body, "pwd", model.password());
    Xml::setAttribute(body, "ip", TransportSettings::loginIp());
}

void MessageBody::handle_GetPlayerInfo(IVuvizoDizav& model) {
    auto body = newElement("playerInfo");
    auto broken = body.append_child("brokenGame");
    Xml::setAttribute(broken, "load", "true");
    Xml::setAttribute(broken, "hasBrokenGame", "false");
    Xml::setAttribute(body.append_child("mainAccount"), "load", "true");

    const auto needed = model.getPlayerInfo_NeededParams();
    for (const auto& param : constants::GetPlayerInfoParams::allParams()) {
        auto times = needed.empty() ? 1 : std::count(needed.begin(), needed.end(), param.name);
        for (decltype(times) i = 0; i < times; ++i) {
            Xml::setAttribute(body.append_child(param.name.c_str()), "load",
                              param.load ? "true" : "false");
        }
    }
}

void MessageBody::handle_GetConfig(IVuvizoDizav&) {
    auto body = newElement("config");
    auto params = Buffer::getObjectByKey(BufferKeys::PARAMS_GET_CONFIG).object<GetConfigParams>();
    Xml::setAttribute(body, "id", params ? params->id : std::string());
    Xml::setAttribute(body, "culture", params ? params->culture : std::string());
    Buffer::deleteObject(BufferKeys::PARAMS_GET_CONFIG);
}

void MessageBody::handle_PreviewGame(IVuvizoDizav& model) {
    auto body = newElement("previewGame");
    // Nothing stores a preview log id; without one the attribute is empty.
    Xml::setAttribute(body, "gameLogId",
                      Buffer::getObjectByKey(BufferKeys::GAME_PREVIEW_LOG_ID).text().value_or(""));
    Xml::setAttribute(body, "gsid", model.gsid());
}

}  // namespace vuvizodizav::net
