#include "vuvizodizav/initializer/MoneyInitializer.hpp"

#include "platform/core/NumberText.hpp"
#include "vuvizodizav/errors/InitializerError.hpp"
#include "vuvizodizav/initializer/constants/ActionType.hpp"

namespace vuvizodizav::initializer {

using errors::InitializerError;

MoneyInitializer::MoneyInitializer(std::shared_ptr<IInitializationManager> queue,
                                   std::string gameMode, std::string envelopeRoot)
    : GameInitializer(std::move(queue), std::move(gameMode), std::move(envelopeRoot)) {}

bool MoneyInitializer::handleResponseAction(const std::string& actionType, pugi::xml_node action) {
    if (actionType != constants::GameActionType::RESUME_GAME)
        return GameInitializer::handleResponseAction(actionType, action);
    pugi::xml_node game = gameElementOf(action);
    if (!game) {
        reportError(InitializerError::E_CANNOT_PARSE_RESPONSE);
        return true;
    }
    if (!game.attribute("gsid"))
        reportError(InitializerError::E_CANNOT_PARSE_RESPONSE);
    if (!disposed() && !game.attribute("credits"))
        reportError(InitializerError::E_CANNOT_PARSE_RESPONSE);
    std::string own = action.attribute("gsid").value();
    gsid_ = own.empty() ? std::string(game.attribute("gsid").value()) : own;
    credits_ = platform::core::leadingInteger(game.attribute("credits").value()).value_or(0);
    return true;
}

}  // namespace vuvizodizav::initializer
