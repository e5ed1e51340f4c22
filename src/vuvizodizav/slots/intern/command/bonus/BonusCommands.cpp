/*
 * Takes a bonus from creation through server exchange to its end, and restores one that was open
 * when the game was left. Creation makes and mediates the bonus game, population hands it its
 * layer, textures and sound, and adding puts its view on display; requests and replies then pass
 * through the slots model and the BonusModel. Bonuses played on the reels keep the game visible,
 * while the others hide it and use the bonus layer. Finishing clears the shared bonus state,
 * credits the win and leads on to free spins or to collecting. A bonus that cannot be played is
 * closed with its win credited too.
 */
#include "vuvizodizav/slots/intern/command/bonus/BonusCommands.hpp"

#include <cstdlib>
#include <memory>
#include <string>

#include "kx7/tools/sound/api/IKorvaComponent.hpp"
#include "kx7/tools/sound/api/KORVAManager.hpp"
#include "kx7/zorvek/winLines3D/api/manager/IWinLine3DManager.hpp"
#include "platform/core/Xml.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/inject/MediatorMap.hpp"
#include "platform/inject/View.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/ISlotsGameCore.hpp"
#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"
#include "vuvizodizav/slots/intern/command/ConfigureSounds.hpp"
#include "vuvizodizav/slots/intern/command/SlotsController.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/LayerRoots.hpp"
#include "vuvizodizav/slots/intern/view/UIContainer.hpp"
#include "vuvizodizav/slots/intern/view/bonus/BonusMediator.hpp"
#include "vuvizodizav/utils/Buffer.hpp"
#include "vuvizodizav/utils/BufferKeys.hpp"

namespace vuvizodizav::slots::intern::command::bonus {

namespace {

namespace sig = signal;
using model::bonus::BonusModel;
using model::spin::SpinResponseVO;
using platform::core::Xml;
using slots::bonus::ISlotBonusGame;
using slots::bonus::ISlotBonusGameReels;

// The pause before the next free spin, used both after a finished bonus and after one that could
// not be played.
constexpr double kFreeSpinAfterBonusSeconds = 0.5;

template <class S>
void dispatch(platform::inject::Injector& in) {
    in.getInstance<S>()->dispatch();
}

// Null when no controller is mapped or the mapped one is not a SlotsController, so callers have to
// test the result.
std::shared_ptr<SlotsController> controllerOf(platform::inject::Injector& in) {
    if (!in.satisfies<IController>())
        return nullptr;
    return std::dynamic_pointer_cast<SlotsController>(in.getInstance<IController>());
}

std::shared_ptr<slotreels::api::impl::ReelsManager> reelsOf(platform::inject::Injector& in) {
    return in.getInstance<model::GameStateModel>()->reelManager();
}

// The display object hands out its stage as a raw pointer; shared_from_this turns it into a shared
// owner that joins the existing ownership. The result is null while the context view is not on a
// stage.
std::shared_ptr<platform::display::Stage> nativeStage(platform::inject::Injector& in) {
    auto root = std::dynamic_pointer_cast<platform::display::DisplayObject>(
        in.getInstance<platform::inject::View>());
    platform::display::Stage* stage = root ? root->stage() : nullptr;
    if (!stage)
        return nullptr;
    return std::static_pointer_cast<platform::display::Stage>(stage->shared_from_this());
}

std::shared_ptr<platform::display::Layer> bonusLayer(platform::inject::Injector& in) {
    if (auto core =
            std::dynamic_pointer_cast<ISlotsGameCore>(in.getInstance<platform::inject::View>()))
        return core->display2DBonus();
    return nullptr;
}

std::shared_ptr<platform::display::DisplayObjectContainer> uiContainer(
    platform::inject::Injector& in) {
    if (!in.satisfies<platform::display::Stage>("ui"))
        return nullptr;
    auto ui = in.getInstance<platform::display::Stage>("ui");
    return std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        ui ? ui->getChildByName("uiContainer") : nullptr);
}

// The win is kept as text in the spin response. atof turns "12.5" into 12.5, and text that does
// not start with a number, or is empty, into 0, so a missing win counts as none.
double tWinOf(platform::inject::Injector& in) {
    return std::atof(in.getInstance<SpinResponseVO>()->text(SpinResponseVO::Field::tWin).c_str());
}

// The fallback is static because the function returns a reference, which must outlive the call.
// Without a configuration the reply's subGame is compared with "noFreeSpin".
const std::string& freeSpinSubGame(const model::ISlotsModel& slots) {
    static const std::string kNone = "noFreeSpin";
    const auto& config = slots.gameConfiguration();
    return config ? config->freeSpinSubGame : kNone;
}

// The game's running bonus game; none once its end has dropped it.
std::shared_ptr<ISlotBonusGame> bonusGame(platform::inject::Injector& in) {
    return in.getInstance<BonusModel>()->bonusGame();
}

// The game's own bonus sprite sheet when it loaded one, else none. The loaded bytes stay, so
// that every bonus of the game gets it.
std::shared_ptr<platform::display::TextureAtlas> bonusAtlas(platform::inject::Injector& in) {
    using utils::Buffer;
    using utils::BufferKeys;
    // Image and description are useless without each other, so the sheet is built only when both
    // were loaded and a GPU context is mapped.
    auto bytes =
        Buffer::getObjectByKey(BufferKeys::BINARY_UI_BONUS).object<std::vector<std::uint8_t>>();
    auto xml = Buffer::getObjectByKey(BufferKeys::TEXT_UI_BONUS_XML).text();
    if (!bytes || !xml || !in.satisfies<platform::scene3d::GpuContextProxy>())
        return nullptr;
    // A sheet that cannot be decoded is logged and treated like one that was never loaded. The
    // caller then falls back to the UI atlas and the bonus can still be played.
    try {
        auto& painter = in.getInstance<platform::scene3d::GpuContextProxy>()->painter();
        return platform::display::TextureAtlas::fromXml(
            platform::display::Texture::fromPng(painter, *bytes), *xml);
    } catch (const std::exception& e) {
        in.getInstance<platform::inject::Logger>()->error(
            std::string("the bonus sprite sheet cannot be read: ") + e.what());
        return nullptr;
    }
}

// The model is written only when the value changes, so asking for the state the game is already in
// triggers nothing.
void showGame(platform::inject::Injector& in, bool visible) {
    auto state = in.getInstance<model::GameStateModel>();
    if (state->gameVisible() != visible)
        state->setGameVisible(visible);
}

}  // namespace

// Takes the place of BonusFinishedCommand when no bonus game can run. The bonus state, the record
// and the pending request are cleared first, so the steps that follow no longer see an open bonus.
// Then the game is shown, the win set, and play continues.
void endUnplayableBonus(platform::inject::Injector& in, const char* why) {
    in.getInstance<platform::inject::Logger>()->error(std::string("the bonus cannot be played (") +
                                                      why + "): its award ends with its win paid");
    auto model = in.getInstance<BonusModel>();
    model->setBonusActive(false);
    model->setIsReadyToAdd(false);
    model->setGameCalledForBonus(false);
    model->destroyBonusGame();
    auto slots = in.getInstance<model::ISlotsModel>();
    slots->setBonus(nullptr);
    slots->setBonusGameRequestXML(pugi::xml_node());
    showGame(in, true);
    in.getInstance<model::credits::CreditModel>()->setWonCredits(tWinOf(in));
    // The way on is chosen from the free spin record and its active flag, whereas
    // BonusFinishedCommand compares the reply's subGame. A running series needs its next spin
    // scheduled here, or it would stand still; outside a series the win is ready to collect.
    if (slots->freeSpin() && slots->freeSpinActive()) {
        dispatch<sig::freeSpin::ReadyToContinueFreeSpins>(in);
        in.getInstance<model::freeSpin::FreeSpinAutoPlayModel>()->delayRequestFreeSpin(
            kFreeSpinAfterBonusSeconds);
    } else {
        dispatch<sig::credits::ReadyToCollect>(in);
    }
}

namespace {

// A bonus with a sound manager of its own plays under the game's: its context joins the game's,
// its manager is named "bonus" and added under the game's manager, and gets the clips the
// configuration lists for the component "bonus".
void joinSoundTree(platform::inject::Injector& in, kx7::tools::sound::api::IKorvaComponent& bonus) {
    // The bonus joins the game's context before its sound manager is asked for. A bonus without a
    // manager of its own stays joined to the context, but no clips are activated for it.
    auto context = in.getInstance<platform::inject::Context>();
    bonus.addParentContext(context);
    auto manager = bonus.getSoundManager(context);
    if (!manager)
        return;
    manager->setKorvaName("bonus");
    if (in.satisfies<kx7::tools::sound::api::KORVAManager>())
        in.getInstance<kx7::tools::sound::api::KORVAManager>()->addChild(manager);
    if (auto config = in.getInstance<model::ISlotsModel>()->gameConfig())
        command::activateSounds(*manager, "bonus", config->document_element());
}

}  // namespace

void CreateBonusCommand::execute() {
    // A missing class and a failed creation both end the bonus at once, before anything is mapped
    // or put on display, so there is nothing more to undo on these two exits.
    auto model = in_.getInstance<BonusModel>();
    if (!model->bonusClass()) {
        endUnplayableBonus(in_, "the game has no bonus game");
        return;
    }
    model->createBonusGame();
    auto game = model->bonusGame();
    if (!game) {
        endUnplayableBonus(in_, "the bonus game could not be made");
        return;
    }
    auto& mediators = *in_.getInstance<platform::inject::MediatorMap>();
    // The mapping has to be in place before mediate is called below, since the mediator map looks
    // up there which mediator the bonus game gets. BonusFinishedCommand removes it again.
    mediators.map<ISlotBonusGame>().toMediator<view::bonus::BonusMediator>();
    // A bonus game that is itself a display object goes under the context view before it is
    // mediated, so its mediator starts with the game already in the display tree.
    if (auto asObject = std::dynamic_pointer_cast<platform::display::DisplayObject>(game))
        if (auto root = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                in_.getInstance<platform::inject::View>()))
            root->addChild(asObject);
    mediators.mediate(std::static_pointer_cast<platform::inject::View>(game));
    if (auto component = std::dynamic_pointer_cast<kx7::tools::sound::api::IKorvaComponent>(game))
        joinSoundTree(in_, *component);
    // A bonus on the reels works with the game's own reel manager, and symbol tips stay off while
    // it runs. BonusFinishedCommand switches them on again for this kind of bonus.
    if (auto onReels = std::dynamic_pointer_cast<ISlotBonusGameReels>(game)) {
        onReels->setReelManager(reelsOf(in_));
        in_.getInstance<model::info::InfoModel>()->setTipEnabled(false);
    }
    if (auto configured = std::dynamic_pointer_cast<slots::bonus::ISlotBonusGameXML>(game)) {
        // Only a game that implements ISlotBonusGameXML needs a bonusConfig element; for other
        // games its absence goes unnoticed.
        auto config = in_.getInstance<model::ISlotsModel>()->gameConfig();
        pugi::xml_node bonusConfig =
            config ? Xml::firstElement(*config, "bonusConfig") : pugi::xml_node();
        if (!bonusConfig) {
            // A configuration fault must not leave the player inside a bonus nobody plays.
            endUnplayableBonus(in_,
                               "Bonus is implementing ISlotBonusGameXML but you are "
                               "missing that in game config");
            // The mediator was mapped above, so this exit has to take the mapping back itself;
            // endUnplayableBonus does not touch it.
            mediators.unmap<ISlotBonusGame>();
            return;
        }
        configured->setBonusXML(bonusConfig);
    }
}

void PopulateBonusSettersCommand::execute() {
    auto game = bonusGame(in_);
    if (!game)
        return;
    auto model = in_.getInstance<BonusModel>();
    // The hold spans all the setters below and is released at the end. A return added between the
    // two calls would leave it in place, which is why the missing game is handled before it.
    model->holdAdd(true);
    game->setDisplayFramework(bonusLayer(in_));
    auto atlas = bonusAtlas(in_);
    // The game's own sheet comes first, then the UI atlas shared with the rest of the game.
    game->setTextureAtlas(atlas ? atlas : in_.getInstance<model::SlotsUITextureAtlas>()->atlas());
    if (auto sounding =
            std::dynamic_pointer_cast<slots::bonus::ISlotBonusGameSoundTransform>(game)) {
        // The signal is handed over before it is dispatched, so a bonus that subscribes in the
        // setter also receives the current sound transform instead of waiting for the next change.
        auto signal = in_.getInstance<sig::SoundTransformSignal>();
        sounding->setSoundTransformSignal(signal);
        signal->dispatch(in_.getInstance<kx7::tools::sound::api::KORVAManager>()->soundTransform());
    }
    // The model is told only when a reel bonus asks for the delay. AddBonusCommand asks the same
    // question and removes the 3D win line at once when the answer is no.
    if (auto onReels = std::dynamic_pointer_cast<ISlotBonusGameReels>(game);
        onReels && onReels->delayLastWinline())
        in_.getInstance<model::winLine::WinLinesModel>()->setDelayLastWinLine(true);
    model->holdAdd(false);
}

// The kind of bonus decides where its view goes: into the UI container over the visible reels, or
// into a container of its own on the bonus layer with the game hidden. Without a bonus game the
// command does nothing.
void AddBonusCommand::execute() {
    auto game = bonusGame(in_);
    if (!game)
        return;
    auto view = game->game();
    if (auto onReels = std::dynamic_pointer_cast<ISlotBonusGameReels>(game)) {
        if (auto container = uiContainer(in_); container && view)
            container->addChild(view);
        if (!onReels->delayLastWinline() &&
            in_.satisfies<kx7::zorvek::winLines3D::api::manager::IWinLine3DManager>())
            if (auto lines =
                    in_.getInstance<kx7::zorvek::winLines3D::api::manager::IWinLine3DManager>())
                lines->removeWinLine3d();
    } else {
        showGame(in_, false);
        if (auto layer = bonusLayer(in_)) {
            // What an earlier bonus left on the layer is cleared first, so that the new container
            // is the only one there. BonusFinishedCommand later looks it up by the name
            // "bonusContainer".
            layer->stage().removeChildren(0, -1, true);
            auto container = std::make_shared<view::BonusContainer>();
            layer->stage().addChild(container);
            if (view)
                container->addBonusGame(view);
        }
    }
    // The resize is sent after the view has been added, so that handlers laying out the stage
    // already find it there. The stage passed along is null while the context view is not on one.
    in_.getInstance<sig::Resize>()->dispatch(nativeStage(in_));
}

void BonusServerRequestCommand::execute() {
    auto vo = in_.getInstance<sig::bonus::BonusRequestVO>();
    if (!vo || !vo->request())
        return;
    // The request has to be in the model before send_PlayGame, which takes no arguments and so
    // cannot carry it. While the bonus record exists and the test mode is not armed, the play is
    // labelled BONUS.
    in_.getInstance<model::ISlotsModel>()->setBonusGameRequestXML(vo->request());
    if (auto controller = controllerOf(in_))
        controller->send_PlayGame();
}

void BonusServerUpdateCommand::execute() {
    auto vo = in_.getInstance<sig::bonus::BonusServerUpdateResponseVO>();
    auto game = bonusGame(in_);
    if (!vo || !game)
        return;
    in_.getInstance<platform::inject::Logger>()->debug("bonus reply: " +
                                                       Xml::serialize(vo->action()));
    // The reply is stored before the game sees it, because the game may end inside serverUpdate
    // and BonusFinishedCommand then reads lastReply. Stored afterwards, it would leave that
    // command with the reply before this one.
    in_.getInstance<BonusModel>()->setLastReply(vo->action());
    game->serverUpdate(vo->action());
}

void UpdateCreditsAfterBonusCommand::execute() {
    in_.getInstance<model::credits::CreditModel>()->setWonCredits(tWinOf(in_));
}

// The order matters here: the open bonus is cleared from the models, its view is detached, and
// only then is the bonus game dropped. Credits and the signals that continue play come last, so
// their handlers meet a game that is no longer in a bonus.
void BonusFinishedCommand::execute() {
    auto model = in_.getInstance<BonusModel>();
    auto game = model->bonusGame();
    model->setBonusActive(false);
    // The kind is noted now because it is needed again after the model has dropped the game. The
    // local pointer keeps the object alive until this command returns. With no game at all the
    // cast gives false and the bonus layer is cleaned.
    const bool onReels = bool(std::dynamic_pointer_cast<ISlotBonusGameReels>(game));
    in_.getInstance<platform::inject::MediatorMap>()->unmap<ISlotBonusGame>();
    auto slots = in_.getInstance<model::ISlotsModel>();
    slots->setBonusGameRequestXML(pugi::xml_node());
    showGame(in_, true);
    slots->setBonus(nullptr);
    // What the UI lent the bonus's view is not discarded with it.
    if (auto root = std::dynamic_pointer_cast<view::UIContainer>(uiContainer(in_)))
        root->returnDialog();
    if (onReels) {
        in_.getInstance<model::winLine::WinLinesModel>()->setDelayLastWinLine(true);
        // A reel bonus's view sits in the shared UI container, so only that view is taken out. A
        // bonus on its own layer has its whole container emptied instead.
        if (game)
            if (auto view = game->game())
                view->removeFromParent();
        in_.getInstance<model::info::InfoModel>()->setTipEnabled(true);
    } else if (auto layer = bonusLayer(in_)) {
        if (auto container = std::dynamic_pointer_cast<view::BonusContainer>(
                layer->stage().getChildByName("bonusContainer")))
            container->removeChildren(0, -1, true);
        in_.getInstance<platform::inject::Logger>()->debug("BonusFinished");
    }
    model->destroyBonusGame();
    auto credits = in_.getInstance<model::credits::CreditModel>();
    const double tWin = tWinOf(in_);
    credits->setWonCredits(tWin);
    // The last reply names the sub-game that follows. If it matches the configured free spin name,
    // the series continues after 0.5 s on the free spin background; any other value makes the win
    // ready to collect.
    const auto& subGame = in_.getInstance<SpinResponseVO>()->text(SpinResponseVO::Field::subGame);
    if (subGame == freeSpinSubGame(*slots)) {
        dispatch<sig::freeSpin::ReadyToContinueFreeSpins>(in_);
        in_.getInstance<model::freeSpin::FreeSpinAutoPlayModel>()->delayRequestFreeSpin(
            kFreeSpinAfterBonusSeconds);
        if (auto reels = reelsOf(in_))
            reels->setFreeSpinBackground();
    } else {
        dispatch<sig::credits::ReadyToCollect>(in_);
    }
    if (onReels) {
        // The series goes on from the reply that ended the bonus.
        pugi::xml_node last = model->lastReply();
        pugi::xml_node response = Xml::firstElement(last, "response");
        // The multiplier and the remaining spins come from the reply's response element:
        // bonMult="3" and fsRemaining="7" give a resumed series at 3 with 7 to go. A missing
        // attribute reads as 0.
        in_.getInstance<sig::spin::freeSpin::FreeSpinResumed>()->dispatch(
            std::make_shared<sig::spin::freeSpin::FreeSpinResumedVO>(
                model::credits::CreditModel::toInt32(response.attribute("bonMult").as_double()),
                last,
                model::credits::CreditModel::toInt32(
                    response.attribute("fsRemaining").as_double())));
    }
    // Sent at the very end, when the credits are set and the bonus is gone, with the same win that
    // was credited above.
    in_.getInstance<sig::winLine::TestWinTypeForAnimationAfterBonusSignal>()->dispatch(tWin);
}

// Rebuilds a bonus left open by running the signals of a new one and then feeding it the stored
// server response. Without a bonus class it returns before a record is set, so the game is not
// marked as being in a bonus.
void BonusGameResumedCommand::execute() {
    auto model = in_.getInstance<BonusModel>();
    auto logger = in_.getInstance<platform::inject::Logger>();
    if (!model->bonusClass()) {
        // Nothing can play the bonus left open: the game starts as a normal game.
        logger->error("the game was left inside a bonus it cannot play; it starts without it");
        return;
    }
    auto slots = in_.getInstance<model::ISlotsModel>();
    auto record = std::make_shared<model::bonus::BonusVO>();
    if (!slots->bonus()) {
        // Record and active flag are set before CreateBonus is dispatched, so that if creation
        // fails, endUnplayableBonus clears them again instead of having them set after it.
        record->isFirst = true;
        slots->setBonus(record);
        model->setBonusActive(true);
        if (!model->bonusGame()) {
            dispatch<sig::bonus::CreateBonus>(in_);
            dispatch<sig::bonus::PopulateBonusSetters>(in_);
            // The stored response is delivered like a live reply, and only after creation and
            // population: BonusServerUpdateCommand drops a reply when there is no bonus game. It
            // also becomes lastReply, so the bonus can finish without another reply.
            if (auto reply = slots->serverResponse()) {
                pugi::xml_node whole = reply->document_element();
                in_.getInstance<sig::bonus::BonusServerUpdate>()->dispatch(
                    std::make_shared<sig::bonus::BonusServerUpdateResponseVO>(whole));
            }
            model->gameReadyToAddBonus(0);
        } else {
            logger->error(
                "onGameResume bonusVO.isFirst = true and bonusModel.bonusGame already exists");
        }
    } else {
        logger->error("Game is resumed but slotsModel.bonus property exists");
        slots->setBonus(record);
    }
    // The bonus game is asked for again because creation may have failed and dropped it. Then the
    // game stays visible, as it does for a bonus played on the reels.
    if (model->bonusGame() && !std::dynamic_pointer_cast<ISlotBonusGameReels>(model->bonusGame()))
        showGame(in_, false);
}

}  // namespace vuvizodizav::slots::intern::command::bonus
