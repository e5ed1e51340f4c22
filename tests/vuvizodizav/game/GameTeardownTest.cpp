/*
 * Drives a game root by hand from its setup to its teardown and checks what it announces, what it
 * follows and what it releases. The fixture creates the model, the controller and then the root,
 * and takes the root out of the manager so that a test decides when gameSetupComplete runs. In
 * each test a root goes onto the stage before that call. The teardown test plants a timer, a
 * buffered object, a named map and a listener, drops its own references and then expects
 * destroyGame to clear the static registries and let the model go.
 */
#include "vuvizodizav/game/Game.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/Stage.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/game/GameController.hpp"
#include "vuvizodizav/game/GameModel.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/managers/ElementManager.hpp"
#include "vuvizodizav/managers/GameManager.hpp"
#include "vuvizodizav/managers/ResizeManager.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/ui/Menu.hpp"
#include "vuvizodizav/utils/Buffer.hpp"
#include "vuvizodizav/utils/mapping/MouseMap.hpp"

namespace {

using vuvizodizav::game::Game;
using vuvizodizav::game::events::GameEvent;
using vuvizodizav::managers::GameManager;

class TestModel : public vuvizodizav::game::GameModel, public vuvizodizav::ITest {};

class GameTeardownTest : public ::testing::Test {
  protected:
    void SetUp() override {
        model = vuvizodizav::mvc::Model::create<TestModel>();
        controller = vuvizodizav::mvc::Controller::create<vuvizodizav::game::GameController>();
        root = std::make_shared<Game>(model, controller, "root");
        // The root is driven by hand here: the manager's own start-up would run on the stage.
        EXPECT_EQ(GameManager::managedElement(), root.get());
        GameManager::unmanage(*root);
    }
    void TearDown() override {
        // A test may have destroyed both already through destroyGame, so each instance is looked
        // up before it is used. The controller goes before the model.
        if (vuvizodizav::mvc::Controller::instance())
            vuvizodizav::mvc::Controller::instance()->destroy();
        if (vuvizodizav::mvc::Model::instance())
            vuvizodizav::mvc::Model::instance()->destroy();
        // The buffer is reached statically and belongs to no fixture member, so its entries would
        // otherwise carry over into the next test.
        vuvizodizav::utils::Buffer::empty();
    }

    // Declared first and therefore destroyed last: the clock outlives the stage, model, controller
    // and root that may still have timers on it.
    support::ManualTime time;
    std::shared_ptr<platform::display::Stage> stage =
        std::make_shared<platform::display::Stage>(800, 600);
    std::shared_ptr<TestModel> model;
    std::shared_ptr<vuvizodizav::IController> controller;
    std::shared_ptr<Game> root;
};

TEST_F(GameTeardownTest, SetupCompleteShowsTheRootAndAnnouncesReadyToPlayOnce) {
    int ready = 0;
    auto listening =
        model->addEventListener(GameEvent::READY_TO_PLAY, [&](platform::core::Event&) { ++ready; });
    stage->addChild(root);
    root->gameSetupComplete();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(root->visible());
    EXPECT_TRUE(root->constructed());
    EXPECT_NE(std::dynamic_pointer_cast<vuvizodizav::ui::Menu>(root->menu()), nullptr);
    EXPECT_EQ(root->menu()->parent(), root.get());
    EXPECT_EQ(root->menu()->y(), 500);
    EXPECT_NE(root->cheat(), nullptr);  // stand-alone: always a hook

    // A second setup announcement finds the root no longer listening.
    GameEvent again(GameEvent::GAME_SETUP_COMPLETE);
    // The count staying at 1 shows that the setup does not run again and that READY_TO_PLAY is not
    // repeated.
    model->dispatchEvent(again);
    EXPECT_EQ(ready, 1);

    stage->removeChild(root);
    EXPECT_EQ(root->cheat(), nullptr);  // the hook goes with the interface
}

// A game root that counts the stage's resizes it is told about.
class SizedGame : public Game {
  public:
    using Game::Game;
    int resizes = 0;
    // Replaces the game's own resize handling and does not call it, so the count is the whole
    // effect.
    void handle_resize(platform::core::Event* e) override {
        EXPECT_EQ(e->type(), "resize");
        ++resizes;
    }
};

TEST_F(GameTeardownTest, TheRootFollowsTheStagesResizesWhileOnIt) {
    auto sized = std::make_shared<SizedGame>(model, controller, "sized");
    GameManager::unmanage(*sized);
    stage->addChild(sized);
    sized->gameSetupComplete();

    stage->setStageSize(1024, 768);
    stage->announceSize();
    // A zero-length advance runs whatever is already due without moving the clock, before the
    // count is read.
    time.advance(0);
    EXPECT_EQ(sized->resizes, 2);
    stage->removeChild(sized);
    // A real change of size, made after the root has left, must leave the count where it was.
    stage->setStageSize(800, 600);
    EXPECT_EQ(sized->resizes, 2);
}

TEST_F(GameTeardownTest, DestroyGameLeavesNothingBehind) {
    stage->addChild(root);
    root->gameSetupComplete();

    bool called = false;
    // Due after 1 s, while the test later advances 5 s, so a call that survived the teardown would
    // certainly have fired.
    platform::tween::delayedCall(platform::tween::Delay::seconds(1), [&] { called = true; });
    vuvizodizav::utils::Buffer::addObject("Image_bg", std::make_shared<int>(1));
    auto map = vuvizodizav::utils::mapping::Map::create<vuvizodizav::utils::mapping::MouseMap>(
        "m", model->mappingManager(), nullptr, std::make_shared<platform::gpu::Pixels>(1, 1));
    int heard = 0;
    auto onModel =
        model->addEventListener(GameEvent::READY_TO_PLAY, [&](platform::core::Event&) { ++heard; });
    // A weak pointer can watch the model without keeping it alive. The test's own model,
    // controller and map references must go before destroyGame, or expired() would fail because of
    // the test itself.
    std::weak_ptr<TestModel> weakModel = model;
    model.reset();
    controller.reset();
    map.reset();

    root->destroyGame();
    time.advance(5000);
    EXPECT_FALSE(called);
    EXPECT_EQ(vuvizodizav::mvc::Model::instance(), nullptr);
    EXPECT_EQ(vuvizodizav::mvc::Controller::instance(), nullptr);
    EXPECT_TRUE(vuvizodizav::utils::Buffer::getCollectionByPrefix("").empty());
    EXPECT_EQ(vuvizodizav::utils::mapping::Map::getMapByName("m"), nullptr);
    EXPECT_EQ(vuvizodizav::managers::ResizeManager::size(), 0u);
    EXPECT_FALSE(vuvizodizav::managers::ElementManager::isManaged(root.get()));
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(time.scheduler().nextDeadline(), INT64_MAX) << "a timer of the game is left";
    EXPECT_TRUE(weakModel.expired()) << "something still holds the model";
    // The listener was added after the setup had run, so a count here could come from nothing but
    // the teardown.
    EXPECT_EQ(heard, 0);

    // The next game starts cleanly.
    EXPECT_NO_THROW(vuvizodizav::mvc::Model::create<TestModel>());
}

}  // namespace
