#include "vuvizodizav/slots/intern/command/ConfigureVOCommand.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/config/UIConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/vo/CurrencyVO.hpp"

namespace vuvizodizav::slots::intern::command {

using config::GameConfigReader;

ConfigureVOCommand::ConfigureVOCommand(platform::inject::Injector& in) : in_(in) {}

void ConfigureVOCommand::execute() {
    auto model = in_.getInstance<model::ISlotsModelIOS>();
    auto document = model->gameConfig();
    if (!document)
        throw config::GameConfigurationError("the game has no configuration");
    auto configuration = std::make_shared<config::GameConfiguration>(
        GameConfigReader::read(document->document_element()));

    if (configuration->bonus == config::BonusKind::Swf)
        platform::core::trace(
            "the bonus game is a downloaded module, which is not run: the game plays without it");
    else if (configuration->bonus == config::BonusKind::None)
        platform::core::trace("NO BONUS GAME --- NO BONUS GAME --- NO BONUS GAME");

    config::StartInputs inputs;
    inputs.lobbyMaxBet = model->maxBet();
    if (in_.satisfies<model::GameSettingsModel>()) {
        auto settings = in_.getInstance<model::GameSettingsModel>();
        inputs.playerBet = settings->playerBet();
        inputs.playerLine = settings->playerLine();
    }
    if (auto currency = model->currency())
        inputs.currency.emplace(currency->sign(), currency->code(), currency->string(),
                                currency->currXcred(), currency->culture());
    pugi::xml_node reply;
    if (auto response = model->serverResponse())
        reply = platform::core::Xml::firstElement(*response, "slotGame");
    auto credits = in_.getInstance<model::credits::CreditModel>();
    model->setLinePreference(
        GameConfigReader::populateCredits(*configuration, reply, inputs, *credits));
    model->setGameConfiguration(configuration);

    auto winLines = in_.getInstance<model::winLine::WinLinesModel>();
    winLines->setSubGames(configuration->freeSpinSubGame, configuration->bonusSubGame);
    winLines->setWinLinesSelectable(configuration->winLinesSelectable);
    in_.getInstance<signal::winLine::PopulateWinLines>()->dispatch(
        platform::core::Xml::firstElement(document->document_element(), "winLines"));
    auto messages = in_.getInstance<model::message::MessagesModel>();
    for (const auto& [id, text] : configuration->messages)
        messages->addMessages({id, text});
    messages->setGameStateMessage(
        messages->getMessageByID(model::message::MessagesModel::WELCOME_MESSAGE_ID));

    if (in_.satisfies<model::ideable::IdleableModel>())
        in_.getInstance<model::ideable::IdleableModel>()->setFps(configuration->fps);
    in_.getInstance<signal::config::GameConfigured>()->dispatch();
}

ConfigureUICommand::ConfigureUICommand(platform::inject::Injector& in) : in_(in) {}

void ConfigureUICommand::execute() {
    auto model = in_.getInstance<model::ISlotsModelIOS>();
    auto document = model->gameConfig();
    if (!document)
        throw config::GameConfigurationError("the game has no configuration");
    auto populated = in_.getInstance<signal::config::HideableMenuPopulated>();
    auto ui = config::UIConfigReader::read(
        document->document_element(), [&](const config::UIConfiguration& sofar) {
            model->setUIConfiguration(std::make_shared<config::UIConfiguration>(sofar));
            populated->dispatch();
        });
    model->setUIConfiguration(std::make_shared<config::UIConfiguration>(std::move(ui)));
}

}  // namespace vuvizodizav::slots::intern::command
