#include "vuvizodizav/mvc/Model.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/NumberText.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/events/LoginEvent.hpp"
#include "vuvizodizav/events/PlayerInfoEvent.hpp"
#include "vuvizodizav/events/ServerEvent.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/mvc/Collaborators.hpp"
#include "vuvizodizav/net/BasicMessage.hpp"
#include "vuvizodizav/net/MessageBody.hpp"
#include "vuvizodizav/net/MessageHeader.hpp"
#include "vuvizodizav/vo/CurrencyVO.hpp"

namespace vuvizodizav::mvc {

using events::LoginEvent;
using events::PlayerInfoEvent;
using events::ServerEvent;
using game::events::GameEvent;
using platform::core::Xml;

namespace {

CurrentInstance<Model>& slot() {
    static CurrentInstance<Model> current(Model::SINGLETON_ERROR);
    return current;
}

}  // namespace

double Model::readNumber(const std::string& text) {
    return platform::core::numberOrNaN(text);
}

Model::Model() {
    slot().requireVacant();
    requestMessage_ = net::BasicMessage::instance();
    requestMessageBody_ = std::make_shared<net::MessageBody>();
    requestMessageHeader_ = std::make_shared<net::MessageHeader>();
    currency_ = std::make_shared<vo::CurrencyVO>();
    // The model is its own dispatcher, so this listener cannot outlive it.
    denominationListener_ = addEventListener(
        GameEvent::DENOMINATION_CHANGE, [this](platform::core::Event&) { onDenominationChange(); });
}

Model::~Model() = default;

std::shared_ptr<IVuvizoDizav> Model::instance() {
    return slot().get();
}

void Model::becomeCurrent() {
    slot().set(shared_from_this());
}

void Model::clearCurrent() {
    slot().clear();
}

void Model::destroy() {
    serverResponse_.reset();
    requestMessage_.reset();
    requestMessageBody_.reset();
    requestMessageHeader_.reset();
    neededParams_.clear();
    client_.reset();
    clientKind_.clear();
    gameSoundTransform_.reset();
    currency_.reset();
    animations_.clear();
    slot().clearIf(this);
}

void Model::gameResumed() {
    announce<GameEvent>(GameEvent::RESUME_GAME);
}

std::shared_ptr<platform::display::DisplayObjectContainer> Model::client() const {
    return client_.lock();
}

void Model::setClient(std::shared_ptr<platform::display::DisplayObjectContainer> client,
                      std::string kind) {
    client_ = client;
    clientKind_ = std::move(kind);
}

bool Model::sameContent(const pugi::xml_document* a, const pugi::xml_document* b) {
    if (!a || !b)
        return a == b;
    return Xml::serialize(*a) == Xml::serialize(*b);
}

void Model::setServerResponse(std::shared_ptr<const pugi::xml_document> reply) {
    if (sameContent(serverResponse_.get(), reply.get()))
        return;
    serverResponse_ = std::move(reply);
    announce<ServerEvent>(ServerEvent::UPDATE);
}

void Model::setUToken(const std::string& value) {
    if (value == uToken_)
        return;
    uToken_ = value;
    announce<LoginEvent>(LoginEvent::IN);
}

void Model::setUgiToken(const std::string& value) {
    if (value == ugiToken_)
        return;
    ugiToken_ = value;
    announce<GameEvent>(GameEvent::USER_GAME_INSTANCE_TOKEN_LOADED);
}

void Model::setGsid(const std::string& value) {
    if (value == gsid_)
        return;
    gsid_ = value;
    announce<GameEvent>(GameEvent::GSID_UPDATED);
}

void Model::setSsid(const std::string& value) {
    if (value == ssid_)
        return;
    ssid_ = value;
    announce<GameEvent>(GameEvent::SSID_UPDATED);
}

std::string Model::selectedDenomination() const {
    if (!selectedDenomination_ || selectedDenomination_->empty())
        return "0.01";
    return *selectedDenomination_;
}

void Model::setSelectedDenomination(const std::string& value) {
    if (selectedDenomination_ == value)
        return;
    selectedDenomination_ = value;
    announce<GameEvent>(GameEvent::DENOMINATION_CHANGE);
}

void Model::setBrokenGame(bool value) {
    if (value == brokenGame_)
        return;
    brokenGame_ = value;
    PlayerInfoEvent event(PlayerInfoEvent::BROKEN_GAME_UPDATE, false, false, value);
    dispatchEvent(event);
}

std::int32_t Model::toCredits(double raw, double denomination) {
    double quotient = (raw * 0.01) / denomination;
    if (!std::isfinite(quotient))
        return 0;
    double rounded = std::round(quotient);
    if (rounded >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (rounded <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

void Model::setBalance(const std::string& raw) {
    double amount = readNumber(raw);
    if (std::isnan(amount))
        throw platform::core::ArgumentError(BALANCE_ERROR);
    lastRawBalance_ = raw;
    std::string credits = std::to_string(toCredits(amount, readNumber(selectedDenomination())));
    if (credits == balance_)
        return;
    balance_ = credits;
    announce<PlayerInfoEvent>(PlayerInfoEvent::BALANCE_UPDATE);
}

void Model::onDenominationChange() {
    if (lastRawBalance_) {
        setBalance(*lastRawBalance_);
        return;
    }
    // No balance yet: nothing to keep as the raw amount, and the credits are 0.
    std::string credits = "0";
    if (credits == balance_)
        return;
    balance_ = credits;
    announce<PlayerInfoEvent>(PlayerInfoEvent::BALANCE_UPDATE);
}

void Model::addAnimation(std::shared_ptr<utils::Animation> animation) {
    if (animation)
        animations_.push_back(std::move(animation));
}

std::shared_ptr<utils::Animation> Model::getAnimationByName(const std::string& name) const {
    for (const auto& animation : animations_) {
        if (collaborators::animationName(*animation) == name)
            return animation;
    }
    return nullptr;
}

std::string Model::pendingAction() const {
    if (!serverResponse_)
        return "";
    pugi::xml_node response = Xml::firstElement(*serverResponse_, "response");
    return response.attribute("pendingAct").value();
}

}  // namespace vuvizodizav::mvc
