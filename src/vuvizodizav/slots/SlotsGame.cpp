/*
 * Builds, runs and tears down one slot game. create fills the injection context with model,
 * controller and settings; constructor, which needs the stage, waits for the GPU context; setUp
 * then makes the layers, the 3D view, the reels and the win lines and initialises the context.
 * From there a frame callback drives either the UI loop or the bonus loop, and mode_ records
 * which. destroyGame ends the stage part through endUI and then releases the parts in order.
 * Callbacks given to the scheduler hold weak pointers, so they do not keep the game alive.
 */
#include "vuvizodizav/slots/SlotsGame.hpp"

#include <cstdlib>
#include <string_view>

#include <pugixml.hpp>

#include "kx7/A3D/Views/A3D.hpp"
#include "kx7/tools/sound/api/KORVAManager.hpp"
#include "kx7/zorvek/winLines3D/WinLines3D.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Stage.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/runtime/Application.hpp"
#include "platform/scene3d/HoverController.hpp"
#include "platform/scene3d/View3D.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/viewbridge/TouchPicking3D.hpp"
#include "vuvizodizav/constants/GameName.hpp"
#include "vuvizodizav/game/GameController.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/reels/SlotReels.hpp"
#include "vuvizodizav/slots/intern/command/InitA3DCommand.hpp"
#include "vuvizodizav/slots/intern/command/SlotsController.hpp"
#include "vuvizodizav/slots/intern/config/SlotsConfig.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/enum/EnterFrameName.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"
#include "vuvizodizav/slots/intern/service/DeviceService.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/view/LayerRoots.hpp"
#include "vuvizodizav/slots/intern/view/SlotsReelsIOS.hpp"
#include "vuvizodizav/slots/intern/view/UIContainer.hpp"

namespace vuvizodizav::slots {

namespace model = intern::model;
namespace sig = intern::signal;
using platform::core::Timebase;
using platform::display::Layer;
using platform::display::Stage;
using platform::inject::Injector;
using Frame = intern::model::enums::EnterFrameName;

namespace {

// The first element of that name anywhere in the document.
pugi::xml_node firstNamed(const pugi::xml_document& doc, std::string_view name) {
    // When nothing matches, the result is an empty node whose attributes read as empty text, so
    // callers need no test of their own.
    return doc.find_node([name](pugi::xml_node n) { return std::string_view(n.name()) == name; });
}

// Searches below the given node, not the node itself. An empty node gives an empty one again,
// which lets lookups be nested.
pugi::xml_node firstNamed(pugi::xml_node under, std::string_view name) {
    return under.find_node([name](pugi::xml_node n) { return std::string_view(n.name()) == name; });
}

// A missing attribute reads as "" and so becomes 0, which readCamera takes as unset for the far
// distance and the field of view.
double number(pugi::xml_node node, const char* attribute) {
    return std::atof(node.attribute(attribute).value());
}

}  // namespace

// Makes the game and everything it needs before it has a stage. The injector is filled step by
// step, because later steps ask it for what earlier ones mapped.
std::shared_ptr<SlotsGame> SlotsGame::create(
    std::shared_ptr<platform::scene3d::GpuContextProxy> gpu, std::string gameId,
    std::shared_ptr<platform::display::DisplayObject> creditMenuView,
    std::optional<std::string> suffix, std::string uToken,
    std::shared_ptr<SlotsGameSettingsVO> settings,
    std::shared_ptr<platform::inject::Context> lobbyContext) {
    // Without the lobby's context the game draws on one of its own, made once it is on a stage.
    std::shared_ptr<platform::gpu::GpuContext> own;
    if (!gpu) {
        own = std::make_shared<platform::gpu::GpuContext>();
        gpu = std::make_shared<platform::scene3d::GpuContextProxy>(own);
    }
    if (gameId.empty())
        gameId = "44";
    auto context = platform::inject::Context::create();
    if (lobbyContext)
        lobbyContext->addChild(context);
    Injector& in = context->injector();
    // Mapped before the model is made, since the model is handed this signal at once.
    in.mapSingleton<sig::GsidUpdated>();

    auto slotsModel = mvc::Model::create<model::SlotsModelIOS>();
    slotsModel->setGsidUpdated(in.getInstance<sig::GsidUpdated>());
    slotsModel->setUToken(uToken);
    // One model object is mapped under both interfaces and its own class, so a request by any of
    // the three gives the same state.
    in.mapValue<model::ISlotsModel>(slotsModel);
    in.mapValue<model::ISlotsModelIOS>(slotsModel);
    in.mapValue(slotsModel);
    in.mapValue(std::make_shared<model::ScreenModel>());

    // Read before the suffix is chosen below, which falls back on the device's own.
    const intern::service::DeviceService device;
    slotsModel->setDeviceInfo(device.deviceInfo());

    // The context holds the controller through its mappings, so the controller gets the context
    // weakly; two strong pointers would keep both alive.
    auto slotsController = mvc::Controller::create<intern::command::SlotsController>(
        std::weak_ptr<platform::inject::Context>(context));
    std::shared_ptr<IController> controller = slotsController;
    in.mapValue(controller);
    in.mapValue(slotsController);

    in.mapSingleton<sig::menu::GameSettingsUpdated>();
    in.mapSingleton<model::GameSettingsModel>();
    auto settingsModel = in.getInstance<model::GameSettingsModel>();
    // Without settings the models keep the values they start with.
    if (settings) {
        settingsModel->setFollowMe(settings->followMe());
        settingsModel->setGestures(settings->gestures());
        settingsModel->setSoundFx(settings->soundFX());
        settingsModel->setBgMusic(settings->backgroundMusic());
    }
    settingsModel->setGameId(gameId);
    if (settings) {
        // A bet that was not given counts as 0.
        settingsModel->setPlayerBet(settings->playerBet().value_or(0));
        settingsModel->setPlayerLine(settings->playerLine());
        slotsModel->setMaxBet(double(settings->maxBet()));
    }
    slotsModel->setGameInstanceID(gameId);
    // A given suffix wins even when it is empty; the device's is used just when none was passed.
    slotsModel->setSufix(suffix.value_or(slotsModel->deviceInfo().suffix));
    // An unknown id gives no name. The game is still built, with an empty name, so that the caller
    // has an object on which the failure can be seen.
    const std::optional<std::string> name = constants::GameName::getGameById(gameId);
    slotsModel->setGameName(name.value_or(""));

    auto game = std::make_shared<SlotsGame>(Key{}, slotsModel, controller, name.value_or(""));
    game->gpu_ = std::move(gpu);
    // Set just when the context was made above; constructor tells by it whether the back buffer is
    // the game's to configure.
    game->ownContext_ = std::move(own);
    game->creditMenuView_ = std::move(creditMenuView);
    game->context_ = context;
    game->model_ = slotsModel;
    game->settingsModel_ = settingsModel;
    // The context was made before its view: the root is its view from here on.
    in.mapValue<platform::inject::View>(game);
    in.mapValue(game);
    // The lobby need not map an application, hence the test. The pointer is plain and does not own
    // it; endUI clears it.
    if (lobbyContext && lobbyContext->injector().satisfies<platform::runtime::Application>())
        game->application_ =
            lobbyContext->injector().getInstance<platform::runtime::Application>().get();
    if (!name) {
        // Nothing would know what to load: the lobby hears of a failed start on its next turn.
        std::weak_ptr<SlotsGame> weak = game;
        // The timeout runs after create has returned, so the caller can listen to gameDestroyed
        // first. The game may have been destroyed by then, hence the second test.
        Timebase::scheduler().setTimeout(0, [weak] {
            if (auto g = weak.lock(); g && !g->destroyed_)
                g->failStart("no game has the id " + g->model_->gameInstanceID());
        });
    }
    return game;
}

SlotsGame::SlotsGame(Key, std::shared_ptr<model::SlotsModelIOS> model,
                     std::shared_ptr<IController> controller, std::string name)
    : Game(model, std::move(controller), name) {
    setName(name);
}

// Cuts the frame callbacks in case the game is dropped without destroyGame; disconnecting them
// again does no harm to the teardown.
SlotsGame::~SlotsGame() {
    removeUIFrame();
    removeBonusFrame();
}

const platform::inject::View* SlotsGame::parentView() const {
    return platform::viewbridge::nearestView(*this);
}

// Uses the ordinary teardown, so context_, model_ and the layers are null once it returns; a
// caller must leave its own work right after.
void SlotsGame::failStart(const std::string& why) {
    platform::core::trace("slot game does not start: " + why);
    destroyGame();
}

// Must run when the game is on a stage and held by a shared pointer, since it reads the stage's
// size and calls shared_from_this.
void SlotsGame::constructor() {
    Game::constructor();
    model_->setStage(stage());
    std::weak_ptr<SlotsGame> weak =
        std::static_pointer_cast<SlotsGame>(platform::display::DisplayObject::shared_from_this());
    // Nothing is rebuilt on a new context; only the notice is kept.
    recreated_ = gpu_->addEventListener(
        platform::scene3d::GpuContextProxy::CONTEXT_RECREATED,
        [](platform::core::Event&) { platform::core::trace("recreate"); }, 0, weak);
    context_->injector().mapValue(gpu_);
    // Registered before the back buffer is configured below, so that the creation of the context
    // cannot be missed.
    gpu_->whenCreated([weak] {
        if (auto self = weak.lock(); self && !self->destroyed_)
            self->setUp();
    });
    // A context that came from the caller is left as it is; one made in create gets the size of
    // the stage, which is known from here on.
    if (ownContext_ && !ownContext_->isCreated()) {
        try {
            ownContext_->configureBackBuffer(int(stage()->stageWidth()),
                                             int(stage()->stageHeight()));
        } catch (const platform::gpu::GpuContextError& e) {
            // Reported on the next turn, as any failed start, not from inside this step.
            const std::string why = std::string("no GPU context of its own: ") + e.what();
            Timebase::scheduler().setTimeout(0, [weak, why] {
                if (auto self = weak.lock(); self && !self->destroyed_)
                    self->failStart(why);
            });
        }
    }
}

// The stage gets the design size while the viewport is that of the GPU proxy, so both design sizes
// must be settled before the first layer is made.
std::shared_ptr<Layer> SlotsGame::makeLayer(Layer::RootFactory root) {
    auto layer = std::make_shared<Layer>(gpu_->painter(), gpu_->viewport(), std::move(root));
    layer->stage().setStageSize(float(designWidth_), float(designHeight_));
    return layer;
}

// Runs once the GPU context exists. The order matters: sizes, layers, view, frame loops, camera,
// reels and win lines, then the mappings, and the context's initialisation last, because its
// configuration relies on them.
void SlotsGame::setUp() {
    Injector& in = context_->injector();
    auto config = model_->gameConfig();
    if (config) {
        pugi::xml_node game = firstNamed(*config, "game");
        // A missing or unreadable attribute gives 0 and is dealt with by the check below.
        designWidth_ = std::atoi(game.attribute("originalWidth").value());
        designHeight_ = std::atoi(game.attribute("originalHeight").value());
    }
    // If either size is missing both are replaced: 1024 by 0 becomes the context's width and
    // height, not a mixture of the two sources.
    if (designWidth_ <= 0 || designHeight_ <= 0) {
        designWidth_ = gpu_->width();
        designHeight_ = gpu_->height();
    }

    background_ = makeLayer([] { return std::make_shared<intern::view::SlotsGameBackground>(); });
    bonus_ = makeLayer([] { return std::make_shared<intern::view::BonusContainer>(); });
    ui_ = makeLayer([] { return std::make_shared<intern::view::SlotsUI>(); });
    // Every layer has its root from the start; only the UI layer runs.
    for (auto* layer : {&background_, &bonus_}) {
        (*layer)->start();
        (*layer)->stop();
    }
    ui_->start();
    ui_->makeCurrent();
    std::weak_ptr<SlotsGame> weak =
        std::static_pointer_cast<SlotsGame>(platform::display::DisplayObject::shared_from_this());
    // Without an application there is nothing to pause or resume the game by.
    if (application_) {
        activateId_ = application_->onActivate.add([weak] {
            if (auto self = weak.lock())
                self->activate();
        });
        deactivateId_ = application_->onDeactivate.add([weak] {
            if (auto self = weak.lock())
                self->deactivate();
        });
    }

    view3D_ = std::make_shared<platform::scene3d::View3D>(gpu_);
    // The loops are made before the reels and win lines exist. That works because their drawing
    // step looks the members up when a frame is drawn, and the first frame callback is added after
    // the context is initialised.
    makeFrameLoops();
    // The reels stand reel 0 first at the largest x, as a left-handed engine shows them.
    view3D_->setMirrorX(true);
    picking3D_ = std::make_unique<platform::viewbridge::TouchPicking3D>(*ui_, view3D_);
    // Creates cameraController_, so it must come before the line that sets its steps.
    readCamera();
    cameraController_->setSteps(6);

    reels_ = std::make_shared<intern::view::SlotsReelsIOS>(gpu_, view3D_);
    addChild(reels_);
    in.mapValue<reels::ISlotReels>(reels_);
    in.mapValue<intern::view::ISlotReelsIOS>(reels_);
    winLines_ = std::make_shared<kx7::zorvek::winLines3D::WinLines3D>(gpu_, view3D_);
    addChild(winLines_);
    in.mapValue(winLines_);

    {
        // The command takes the view and the camera controller from a scope of its own; the game's
        // injector gets them after it has run.
        auto scope = in.createChild();
        scope->mapValue(view3D_);
        scope->mapValue(cameraController_);
        platform::inject::construct<intern::command::InitA3DCommand>(*scope)->execute();
    }
    in.mapValue(cameraController_);
    in.mapValue(view3D_);
    if (auto camera = in.getInstance<kx7::A3D::Views::A3D>()) {
        cameraMoves_ = camera->cameraMovementState().add([weak](auto state) {
            // The start of a movement sends false and its end sends true.
            auto self = weak.lock();
            // The camera reports each start and end of a movement, so they pair up.
            if (self && state)
                self->idleable_.dispatch(!state->active);
        });
    }

    // The layers' stages and the 3D scene are where the context's mediators look for views.
    const std::pair<const char*, const std::shared_ptr<Layer>*> layers[] = {
        {"background", &background_}, {"bonus", &bonus_}, {"ui", &ui_}};
    // All three layers have the same type, as have their stages, so the name tells the mappings
    // apart.
    for (const auto& [name, layer] : layers) {
        in.mapValue(*layer, name);
        in.mapValue((*layer)->stagePtr(), name);
        roots_.addLayer((*layer)->stage());
    }
    roots_.addScene(view3D_->scene());
    roots_.connect(context_);
    context_->configure<intern::config::SlotsConfig>();
    // Added before initialize, which would otherwise finish without the game hearing of it.
    context_->afterInitializing([weak] {
        if (auto self = weak.lock())
            self->onContextInitialized();
    });
    try {
        context_->initialize();
    } catch (const std::exception& e) {
        failStart(std::string("the configuration cannot be read: ") + e.what());
        // failStart has already reset the layers and the context, so nothing below may run.
        return;
    }
    // destroyed_ is tested first because ui_ is null in a destroyed game.
    if (!destroyed_ && ui_->root())
        onUIRootCreated();
}

// Chooses the lens and makes the camera controller from the view3d settings. Without a
// configuration the values stay 0, and a perspective lens with the fallback values is used.
void SlotsGame::readCamera() {
    bool orthographic = false;
    float far = 0, fieldOfView = 0, projectionHeight = 0, perspectiveDistance = 0,
          orthoDistance = 0;
    if (auto config = model_->gameConfig()) {
        pugi::xml_node view = firstNamed(*config, "view3d");
        pugi::xml_node perspective =
            firstNamed(firstNamed(view, "perspectiveLens"), "propertiesPerspective");
        pugi::xml_node ortho =
            firstNamed(firstNamed(view, "orthographicLens"), "propertiesOrthographic");
        // The text must be exactly "true"; anything else, a missing attribute included, selects
        // the perspective lens.
        orthographic = std::string_view(ortho.attribute("active").value()) == "true";
        if (orthographic) {
            far = float(number(ortho, "far"));
            projectionHeight = float(number(ortho, "projectionHeight"));
            orthoDistance = float(number(ortho, "distance"));
        } else {
            far = float(number(perspective, "far"));
            fieldOfView = float(number(perspective, "fieldOfView"));
            perspectiveDistance = float(number(perspective, "distance"));
        }
    }
    auto& camera = view3D_->camera();
    if (orthographic) {
        // A far distance of 1 or less counts as unset: 0 becomes 3000, while 5000 is kept.
        camera.setLens(std::make_shared<platform::scene3d::OrthographicLens>(
            projectionHeight, 1.f, far > 1 ? far : 3000.f));
        cameraController_ = std::make_shared<platform::scene3d::HoverController>(
            view3D_->cameraPtr(), glm::vec3(0), 0.f, 0.f, orthoDistance);
    } else {
        // A field of view of 0 or less becomes 60, and the far distance follows the same rule as
        // above.
        camera.setLens(std::make_shared<platform::scene3d::PerspectiveLens>(
            fieldOfView > 0 ? fieldOfView : 60.f, 1.f, far > 1 ? far : 3000.f));
        cameraController_ = std::make_shared<platform::scene3d::HoverController>(
            view3D_->cameraPtr(), glm::vec3(0), 0.f, 0.f, perspectiveDistance);
    }
}

void SlotsGame::onContextInitialized() {
    // A volume set before the context was ready was just stored; it is applied here, when the
    // sound manager can be fetched. Later ones are applied by setInitialVolume itself.
    if (initialVolume_) {
        platform::core::trace("initial volume " + std::to_string(*initialVolume_));
        context_->injector().getInstance<kx7::tools::sound::api::KORVAManager>()->adjustVolume(
            {*initialVolume_});
    }
    // Before the readers run, so that a bonus resumed by them can switch the loop.
    addUIFrame();
}

void SlotsGame::onUIRootCreated() {
    error_ = false;
    // The fonts of the lobby's asset store: every XML that names a texture too.
    auto& in = context_->injector();
    // A lobby without an asset store costs the game these fonts, not the credit view.
    if (!in.satisfies<platform::display::AssetManager>()) {
        handOverCreditStore();
        return;
    }
    auto store = in.getInstance<platform::display::AssetManager>();
    for (const std::string& name : store->getXmlNames()) {
        auto texture = store->getTexture(name);
        auto xml = store->getXml(name);
        // A font needs both halves; a name with XML but no texture, or the reverse, is skipped.
        if (!texture || !xml)
            continue;
        // A font that cannot be read is traced and left out, and the loop goes on with the next
        // name.
        try {
            platform::display::Fonts::registerBitmapFont(texture, *xml, name);
        } catch (const std::exception& e) {
            platform::core::trace("font " + name + " is not registered: " + e.what());
        }
    }
    handOverCreditStore();
}

// Finds the UI container by name on the UI stage and does nothing if it is not there. The design
// size is passed on even when there is no credit view.
void SlotsGame::handOverCreditStore() {
    auto container = std::dynamic_pointer_cast<intern::view::UIContainer>(
        ui_->stage().getChildByName("uiContainer"));
    if (!container)
        return;
    container->setContextView(designWidth_, designHeight_);
    if (creditMenuView_)
        container->setCreditsContainer(creditMenuView_);
}

// Can be called repeatedly: an existing connection is kept, so setup, activation and a mode change
// cannot make the UI draw twice in a frame.
void SlotsGame::addUIFrame() {
    if (uiFrame_.connected())
        return;
    std::weak_ptr<SlotsGame> weak =
        std::static_pointer_cast<SlotsGame>(platform::display::DisplayObject::shared_from_this());
    uiFrame_ = Timebase::scheduler().addFrameCallback([weak] {
        if (auto self = weak.lock())
            self->uiFrame();
    });
}

void SlotsGame::removeUIFrame() {
    uiFrame_.disconnect();
}

// Separate from the UI connection; the mode changes remove one before they add the other, so the
// two loops do not draw over each other.
void SlotsGame::addBonusFrame() {
    if (bonusFrame_.connected())
        return;
    std::weak_ptr<SlotsGame> weak =
        std::static_pointer_cast<SlotsGame>(platform::display::DisplayObject::shared_from_this());
    bonusFrame_ = Timebase::scheduler().addFrameCallback([weak] {
        if (auto self = weak.lock())
            self->bonusFrame();
    });
}

void SlotsGame::removeBonusFrame() {
    bonusFrame_.disconnect();
}

void SlotsGame::makeFrameLoops() {
    // The proxy outlives the game's loops (the game owns both and drops the loops first).
    platform::scene3d::GpuContextProxy* gpu = gpu_.get();
    // Made anew for each loop, so both clear, present and ask for redraws on the same context. The
    // context can be null, which the third function checks.
    const auto output = [gpu] {
        return platform::display::FrameLoop::Output{
            [gpu](const std::optional<platform::gpu::Rect>&) { gpu->clear(); },
            [gpu] { gpu->present(); },
            [gpu] { return gpu->context() && gpu->context()->frameRequested(); },
            {},
        };
    };
    // The reels' view draws the win lines too; it lies between the background and the UI.
    uiLoop_ = std::make_unique<platform::display::FrameLoop>(output());
    // The order of adding is the order of drawing: background, reels and win lines, UI, bonus on
    // top. drawUI repeats it by hand, so a change belongs in both.
    uiLoop_->add(*background_);
    platform::scene3d::View3D* view = view3D_.get();
    uiLoop_->addDrawing([view] { return view->needsRedraw(); },
                        [this] {
                            reels_->render();
                            winLines_->render();
                        });
    uiLoop_->add(*ui_);
    uiLoop_->add(*bonus_);
    bonusLoop_ = std::make_unique<platform::display::FrameLoop>(output());
    // Nothing but the bonus layer is in this loop, so the layers beneath are not drawn while it
    // runs.
    bonusLoop_->add(*bonus_);
}

// Draws all parts whether or not they changed, unlike the UI loop, and leaves presenting to the
// caller, who may want to read the buffer first.
void SlotsGame::drawUI() {
    gpu_->clear();
    background_->nextFrame();
    reels_->render();
    winLines_->render();
    ui_->nextFrame();
    bonus_->nextFrame();
}

platform::gpu::Pixels SlotsGame::screenShot() {
    // There are no layers before setUp or after the teardown, and the picture is then empty.
    if (!ui_)
        return {};
    drawUI();
    platform::gpu::Pixels out;
    // Read before present, after which the content of a back buffer can no longer be relied on.
    if (const auto& context = gpu_->context())
        out = context->readBackBuffer();
    gpu_->present();
    return out;
}

void SlotsGame::uiFrame() {
    // A frame that changes nothing on the layers or in the 3D view draws nothing.
    uiLoop_->frame();
    if (introPlayed_)
        return;
    // Set before the dispatch, so that this part runs once even if a listener brings about another
    // frame.
    introPlayed_ = true;
    loadFinished.dispatch();
    std::weak_ptr<Injector> in = context_->sharedInjector();
    // The sound needs just the injector, so it holds that weakly and not the game.
    introCall_ = platform::tween::delayedCall(platform::tween::Delay::seconds(0.5), [in] {
        if (auto i = in.lock())
            i->getInstance<sig::sounds::IntroSound>()->dispatch();
    });
    std::weak_ptr<SlotsGame> weak =
        std::static_pointer_cast<SlotsGame>(platform::display::DisplayObject::shared_from_this());
    // The first drawn frame comes first, and half a second later the game is announced as started.
    // A destroyed game has no context_ any more, hence the test.
    startedCall_ = platform::tween::delayedCall(platform::tween::Delay::seconds(0.5), [weak] {
        auto self = weak.lock();
        if (!self || self->destroyed_)
            return;
        auto& injector = self->context_->injector();
        // Kept so that gameStarted() can hand it out later; until here it is null.
        self->gameStarted_ = injector.getInstance<sig::GameStarted>();
        self->gameStarted_->dispatch();
        self->context_->logger().debug("ReadyToPlay dispatched");
    });
}

void SlotsGame::bonusFrame() {
    bonusLoop_->frame();
}

// Hands the frame callback and the current stage from the UI to the bonus; a call while the bonus
// already runs changes nothing.
void SlotsGame::startBonusEnterFrame() {
    if (mode_ == Frame::BONUS)
        return;
    removeUIFrame();
    bonus_->start();
    bonus_->makeCurrent();
    ui_->stop();
    // The loop skips frames in which nothing changed, so the first one after the switch is asked
    // for explicitly.
    bonusLoop_->requestFrame();
    addBonusFrame();
    mode_ = Frame::BONUS;
}

// The reverse of startBonusEnterFrame; it also brings the UI back after stopUIEnterFrame, since
// STOPPED is not UI.
void SlotsGame::startUIEnterFrame() {
    if (mode_ == Frame::UI)
        return;
    removeBonusFrame();
    bonus_->stop();
    ui_->start();
    ui_->makeCurrent();
    uiLoop_->requestFrame();
    addUIFrame();
    mode_ = Frame::UI;
}

void SlotsGame::stopUIEnterFrame() {
    removeUIFrame();
    if (ui_)
        ui_->stop();
    // With this mode activate does nothing, so the UI stays off until startUIEnterFrame is called.
    mode_ = Frame::STOPPED;
}

// mode_ stays UI, by which activate knows that there is something to resume. In the other modes
// nothing is paused here.
void SlotsGame::deactivate() {
    if (mode_ != Frame::UI)
        return;
    removeUIFrame();
    ui_->stop();
}

void SlotsGame::activate() {
    // Only the current mode runs again: a full-screen bonus keeps the UI loop and its input off.
    if (mode_ != Frame::UI || !ui_)
        return;
    // Asks for one full draw, since nothing may have changed while the game was inactive.
    uiLoop_->requestFrame();
    addUIFrame();
    ui_->start();
}

// The first value counts: after 0.3 a later 0.8 is ignored. Before the context is initialised it
// is stored, and onContextInitialized applies it.
void SlotsGame::setInitialVolume(const VolumeSetting& volume) {
    if (initialVolume_)
        return;
    initialVolume_ = volume.volume;
    if (context_ && context_->initialized())
        context_->injector().getInstance<kx7::tools::sound::api::KORVAManager>()->adjustVolume(
            {volume.volume});
}

void SlotsGame::update(platform::core::Event& event) {
    // Kept from the base class; this game announces its start through GameStarted, half a second
    // after its first frame.
    if (event.type() == game::events::GameEvent::READY_TO_PLAY)
        return;
    Game::update(event);
}

void SlotsGame::endUI() {
    // Both the teardown and the stage exit ask for it.
    if (uiEnded_)
        return;
    uiEnded_ = true;
    Game::endUI();
    // Callbacks and listeners are cut before anything they draw or read is released.
    removeUIFrame();
    removeBonusFrame();
    activateId_.disconnect();
    deactivateId_.disconnect();
    application_ = nullptr;
    cameraMoves_.disconnect();
    recreated_.disconnect();
    // The cleared buffer is shown by the present at the end, which takes the last picture of the
    // game off the screen.
    if (gpu_->isCreated())
        gpu_->clear();
    if (!context_ || !context_->injector().hasMapping<model::SlotsUITextureAtlas>())
        return;
    context_->injector().getInstance<model::SlotsUITextureAtlas>()->dispose();
    // The lobby keeps its credit store view.
    if (ui_)
        if (auto container = std::dynamic_pointer_cast<intern::view::UIContainer>(
                ui_->stage().getChildByName("uiContainer")))
            container->removeCreditsContainer();
    // The credit view had to be taken out before this, because the stages are emptied here.
    for (auto* layer : {&background_, &ui_, &bonus_}) {
        // A game that ended before setUp has no layers.
        if (!*layer)
            continue;
        (*layer)->stop();
        (*layer)->stage().removeChildren(0, -1, true);
    }
    if (view3D_)
        view3D_->dispose();
    gpu_->present();
}

void SlotsGame::destroyGame() {
    if (destroyed_)
        return;
    // Set before any other step, so that a repeated call returns and delayed callbacks that test
    // it do nothing.
    destroyed_ = true;
    // endUI still needs the context, the layers and the view, so it comes before they are reset
    // below.
    if (stage())
        endUI();
    if (context_ && context_->injector().hasMapping<model::ideable::IdleableModel>())
        context_->injector().getInstance<model::ideable::IdleableModel>()->destroy();
    // The delayed sound and start would otherwise still be pending after the game has ended.
    if (introCall_)
        introCall_->kill();
    if (startedCall_)
        startedCall_->kill();
    GameElement::destroyGame();
    // Sent while context_ and model_ still exist, so listeners can read them; they are gone after
    // the lines below.
    gameDestroyed.dispatch();
    if (context_)
        context_->destroy();
    // The lobby keeps the ended game to read its error and settings, nothing more.
    context_.reset();
    model_.reset();
    // It was built on a reference to the UI layer, so it goes before ui_ does.
    picking3D_.reset();
    reels_.reset();
    if (winLines_)
        winLines_->destroy();
    winLines_.reset();
    // The loops hold the layers and the view by plain pointers.
    uiLoop_.reset();
    bonusLoop_.reset();
    background_.reset();
    bonus_.reset();
    ui_.reset();
    view3D_.reset();
    cameraController_.reset();
    creditMenuView_.reset();
}

}  // namespace vuvizodizav::slots
