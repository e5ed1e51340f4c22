/*
 * Carries the configuration document and the start reply into the state the game runs on. One pass
 * of execute() reads the document into a single shared GameConfiguration, fills bonus, sounds,
 * credits, reels, win lines, paytable and messages from it or from the document itself, and
 * dispatches GameConfigured at the end. Later steps lean on earlier ones, so their order matters.
 * Nothing is caught here: a throw at any step leaves the later ones undone and GameConfigured
 * undispatched.
 */
#include "vuvizodizav/slots/intern/command/ConfigureVOCommand.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/winLines3D/WinLines3D.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "platform/display/Stage.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/scene3d/Material.hpp"
#include "vuvizodizav/slots/SlotsMessageBody.hpp"
#include "vuvizodizav/slots/bonus/BonusRegistry.hpp"
#include "vuvizodizav/slots/intern/command/ConfigureReels.hpp"
#include "vuvizodizav/slots/intern/command/ConfigureSounds.hpp"
#include "vuvizodizav/slots/intern/config/BonusConfiguration.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/info/InfoUIContainer.hpp"
#include "vuvizodizav/vo/CurrencyVO.hpp"

namespace vuvizodizav::slots::intern::command {

using config::GameConfigReader;

namespace {

namespace wl = kx7::zorvek::winLines3D;

// The reels engine's gap between reels: the whole part, and -1 for none, 0 or not a number.
double reelsGap(double spacing) {
    // Truncation goes toward zero: 2.7 gives 2, -3.5 gives -3, and 0.6 gives 0 and therefore -1.
    // An infinite spacing also ends as -1.
    const double whole = std::trunc(spacing);
    return std::isfinite(whole) && whole != 0 ? whole : -1;
}

// Stream formatting keeps six significant digits and no trailing zeros: 12.5 becomes "12.5", where
// std::to_string would give "12.500000".
std::string text(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Builds the 3D win lines over the reels from the configuration and the game's win-line assets;
// hands their manager to the game's injector and to the idle throttle.
void setUpWinLines3D(platform::inject::Injector& in, const config::GameConfiguration& c,
                     model::ISlotsModelIOS& model) {
    // All three assets and the WinLines3D mapping are needed together. When one is absent no
    // manager is mapped and the start goes on without it.
    if (!model.winLineSpriteSheetByteArray() || !model.winLineSpriteSheetJSON() ||
        !model.winLine3DSymbolGeometry() || !in.satisfies<wl::WinLines3D>()) {
        platform::core::trace("the game has no 3D win-line assets: won lines are not drawn");
        return;
    }
    auto texture = std::make_shared<platform::scene3d::TextureImage>();
    texture->name = "winLine";
    texture->mimeType = "image/png";
    texture->bytes = *model.winLineSpriteSheetByteArray();
    // The configured lines by id, 1 to their count; an id without a line stays empty, which the
    // win lines refuse.
    std::vector<std::string> lines(c.lines.size());
    // atoi gives 0 for text that is not a number, so the range check drops such ids along with
    // those above the count. With three lines of ids 1, 2 and 5, slots 0 and 1 are filled and slot
    // 2 stays empty. Of two lines with the same id the later one wins.
    for (const auto& line : c.lines) {
        const int id = std::atoi(line.l.c_str());
        if (id >= 1 && id <= int(lines.size()))
            lines[std::size_t(id - 1)] = line.p;
    }
    const auto& r = c.reels;
    // The texture and the line list are moved in, so neither may be used after this call.
    auto config = std::make_shared<wl::api::vo::WinLine3DConfigVO>(
        std::to_string(r.rows), std::to_string(r.numReels), text(r.reelsXPosition),
        text(r.reelsYPosition), r.scaleX, r.scaleY, 0, std::to_string(r.numItemsOnReel), c.showIDs,
        c.showLines, std::move(texture), *model.winLineSpriteSheetJSON(), std::move(lines), "",
        reelsGap(r.reelSpacing));
    auto geometry =
        std::make_shared<wl::api::vo::WinLine3DGeometryVO>(model.winLine3DSymbolGeometry());
    const auto& cam = c.camera;
    auto camera = std::make_shared<wl::api::vo::WinLinesCameraVO>(
        cam.perspectiveActive ? "true" : "false", cam.perspectiveFar, cam.fieldOfView,
        cam.perspectiveDistance, cam.orthographicActive ? "true" : "false", cam.orthographicFar,
        cam.projectionHeight, cam.orthographicDistance);
    auto manager = in.getInstance<wl::WinLines3D>()->setupWinLines(config, geometry, camera);
    // Into the game's own injector, not this command's run.
    in.getInstance<platform::inject::Injector>()->mapValue(manager);
    if (in.satisfies<model::ideable::IdleableModel>())
        in.getInstance<model::ideable::IdleableModel>()->addWinLinesManager(manager);
}

}  // namespace

// Only a reference to the injector is kept, so the injector must outlive the command.
ConfigureVOCommand::ConfigureVOCommand(platform::inject::Injector& in) : in_(in) {}

void ConfigureVOCommand::execute() {
    auto model = in_.getInstance<model::ISlotsModelIOS>();
    auto document = model->gameConfig();
    // Thrown before any model is changed.
    if (!document)
        throw config::GameConfigurationError("the game has no configuration");
    // Held by a shared pointer because the model is given the same object further down.
    auto configuration = std::make_shared<config::GameConfiguration>(
        GameConfigReader::read(document->document_element()));
    model->setRequestMessageBody(in_.getInstance<SlotsMessageBody>());

    config::populateBonusModel(configuration->bonus, model->gameInstanceID(),
                               slots::bonus::BonusRegistry::builtIn(),
                               *in_.getInstance<model::bonus::BonusModel>());
    setUpGameSounds(in_, document->document_element());

    // What the start brings besides the configuration. The player's bet and line are filled only
    // when a settings model is mapped, and the currency only when the model has one; otherwise
    // those fields keep their defaults.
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
    // Without a server response this stays an empty node. Asking an empty pugixml node for a child
    // gives another empty node, so reply.child("response") below still works.
    pugi::xml_node reply;
    if (auto response = model->serverResponse())
        reply = platform::core::Xml::firstElement(*response, "slotGame");
    auto credits = in_.getInstance<model::credits::CreditModel>();
    // Runs once the inputs are complete and before the model receives the configuration; the line
    // preference it returns goes straight to the model.
    model->setLinePreference(
        GameConfigReader::populateCredits(*configuration, reply, inputs, *credits));
    model->setGameConfiguration(configuration);
    setUpReels(in_, *configuration, *model, reply.child("response"));
    setUpWinLines3D(in_, *configuration, *model);

    // The sub-games and the selectable flag are set before PopulateWinLines is dispatched, so
    // whatever answers that signal finds them in place.
    auto winLines = in_.getInstance<model::winLine::WinLinesModel>();
    winLines->setSubGames(configuration->freeSpinSubGame, configuration->bonusSubGame);
    winLines->setWinLinesSelectable(configuration->winLinesSelectable);
    in_.getInstance<signal::winLine::PopulateWinLines>()->dispatch(
        platform::core::Xml::firstElement(document->document_element(), "winLines"));
    config::InfoConfigReader::populateInfo(configuration->paytable,
                                           *in_.getInstance<model::info::InfoModel>());
    // Comes after populateInfo, so the InfoModel is already filled when the screen is built.
    buildPaytableOnce();
    auto messages = in_.getInstance<model::message::MessagesModel>();
    for (const auto& [id, text] : configuration->messages)
        messages->addMessages({id, text});
    // The welcome text is looked up by id, so this has to follow the loop that adds the configured
    // messages.
    messages->setGameStateMessage(
        messages->getMessageByID(model::message::MessagesModel::WELCOME_MESSAGE_ID));

    if (in_.satisfies<model::ideable::IdleableModel>())
        in_.getInstance<model::ideable::IdleableModel>()->setFps(configuration->fps);
    // The level is requested before the game is announced. GameConfigured goes last because its
    // listeners may read any of the models filled above.
    platform::core::trace("request level for progress bar");
    in_.getInstance<signal::RequestPlayerLevel>()->dispatch(false);
    in_.getInstance<signal::config::GameConfigured>()->dispatch();
}

// One screen runs a whole opening and leaves at once while the game sets up, so that a
// description the screen cannot build stops the start, not the player's first opening.
void ConfigureVOCommand::buildPaytableOnce() {
    // Without a UI stage there is nothing to open the screen on, and the trial opening is skipped.
    if (!in_.satisfies<platform::display::Stage>("ui"))
        return;
    // Null when the stage has no child of that name or the child is not a Sprite; the trial is
    // then skipped too.
    auto root = std::dynamic_pointer_cast<platform::display::Sprite>(
        in_.getInstance<platform::display::Stage>("ui")->getChildByName("uiContainer"));
    if (!root)
        return;
    auto screen = in_.getInstance<view::info::InfoUIContainer>();
    // An exception from building the screen passes through execute(), so GameConfigured is never
    // dispatched for such a game.
    root->addChild(screen);
    root->removeChild(screen);
}

}  // namespace vuvizodizav::slots::intern::command
