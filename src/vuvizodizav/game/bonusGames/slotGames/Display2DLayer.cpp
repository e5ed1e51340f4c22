/*
 * Runs the root view of a pick game from its arrival on the stage to its removal. Being added to
 * the stage triggers init, which connects the stage's touch and resize events, starts the game
 * through the controller and then asks for the first step where one is due. Message events from
 * the model go to the message window, and other events go to the base view. In standalone play a
 * resize scales the game to the window's height and centres it.
 */
#include "vuvizodizav/game/bonusGames/slotGames/Display2DLayer.hpp"

#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Stage.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/MessageWindow.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Model.hpp"

namespace vuvizodizav::game::bonusGames::slotGames {

using platform::display::DisplayEvents;
using platform::display::Stage;

StageResizeEvent::StageResizeEvent(float width, float height)
    : platform::core::Event(Stage::RESIZE), width(width), height(height) {}

Display2DLayer::Display2DLayer(std::shared_ptr<Model> model, std::shared_ptr<Controller> controller)
    : View(std::move(model), std::move(controller)) {}

Display2DLayer::~Display2DLayer() = default;

void Display2DLayer::construct() {
    View::construct();
    createObjects();
    listenTo(GameEvent::SHOW_OUTCOME_COMPLETE);
    listenTo(GameEvent::SHOW_OUTCOME_START);
    addEventListeners();
    added_ = addEventListener(DisplayEvents::ADDED_TO_STAGE, [this](platform::core::Event&) {
        // Put on the stage once: the set-up does not run again.
        added_.disconnect();
        init();
    });
    removed_ = addEventListener(DisplayEvents::REMOVED_FROM_STAGE,
                                [this](platform::core::Event&) { removedFromStage(); });
}

void Display2DLayer::addEventListeners() {
    listenTo(GameEvent::SHOW_MESSAGE);
    listenTo(GameEvent::HIDE_MESSAGE);
}

// Ends the stage connections and the two message events; the outcome events from construct are not
// in this list.
void Display2DLayer::removeEventListeners(const std::string&) {
    added_.disconnect();
    removed_.disconnect();
    stageTouch_.disconnect();
    stageResize_.disconnect();
    stopListening({GameEvent::SHOW_MESSAGE, GameEvent::HIDE_MESSAGE});
}

void Display2DLayer::dispose() {
    removeEventListeners();
    View::dispose();
}

// Needs a stage: without one nothing is connected and the game does not start.
void Display2DLayer::init() {
    Stage* s = stage();
    if (!s)
        return;
    stageTouch_ =
        s->addEventListener(DisplayEvents::TOUCH, [this](platform::core::Event& e) { onTouch(e); });
    // Connected before the start, so that the resize sent further down already reaches onResize.
    stageResize_ =
        s->addEventListener(Stage::RESIZE, [this](platform::core::Event& e) { onResize(e); });
    // Held: the game may end inside its start.
    auto game = controller;
    auto state = model;
    startGame();
    game->display2DReady();
    // The stage is asked for again because the start may have taken this view off it.
    if (Stage* now = stage()) {
        StageResizeEvent resize(now->stageWidth(), now->stageHeight());
        now->dispatchEvent(resize);
    }
    // Read after the start, so a reply stored during it decides which branch applies.
    const std::string type = state->actionType();
    if (!state->isStandalone && type != "GameResumed")
        game->bonusGameAdvancePending();
    // A resumed bonus still at level 0 has no step behind it and asks like a fresh one; at level
    // 2, say, it sends nothing here.
    if (type == "GameResumed" && state->bonusLevel() == 0)
        game->bonusGameAdvancePending();
}

void Display2DLayer::removedFromStage() {
    stageTouch_.disconnect();
    stageResize_.disconnect();
    removed_.disconnect();
}

void Display2DLayer::update(GameEvent& event) {
    if (event.type() == GameEvent::SHOW_MESSAGE) {
        if (_messageWindow)
            _messageWindow->show(event.text);
    } else if (event.type() == GameEvent::HIDE_MESSAGE) {
        if (_messageWindow)
            _messageWindow->hide();
    } else {
        View::update(event);
    }
}

void Display2DLayer::onResize(platform::core::Event& event) {
    // The zero check guards the divisions by gameHeight below.
    if (!model || !model->isStandalone || resizing_ || model->gameHeight == 0)
        return;
    Stage* s = stage();
    if (!s)
        return;
    float width = s->stageWidth(), height = s->stageHeight();
    if (auto* sized = dynamic_cast<StageResizeEvent*>(&event)) {
        width = sized->width;
        height = sized->height;
    }
    // Its own size changes announce themselves again; those are not new sizes of the window.
    resizing_ = true;
    s->setStageSize(width, height);
    const float scale = height / float(model->gameHeight);
    setScaleX(scale);
    setScaleY(scale);
    // A game of 800 by 600 in a window of 1200 by 450 gets scale 0.75 and a shown width of 600, so
    // its viewport starts at x = 300.
    const float shown = height * float(model->gameWidth) / float(model->gameHeight);
    s->setStageSize(shown, height);
    if (auto layer = Main::displayFrameworkLayer())
        layer->setViewport({(width - shown) / 2, 0, shown, height});
    resizing_ = false;
}

void Display2DLayer::startGame() {
    if (auto game = controller)
        game->startGame();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames
