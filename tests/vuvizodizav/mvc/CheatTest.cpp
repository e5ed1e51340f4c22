/*
 * Drives a key-triggered cheat hook with made-up keyboard events and checks when its key listeners
 * exist and when a key down reaches the handler. The fixture shares its keyboard with the hooks
 * and then creates a model and a controller, because a sent cheat goes out through the controller
 * and shows in the model as the game action. Each hook is tied to a root sprite, which the tests
 * put on the stage before or after creating the hook.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Keyboard.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/game/GameController.hpp"
#include "vuvizodizav/game/GameModel.hpp"
#include "vuvizodizav/mvc/Cheat.hpp"
#include "vuvizodizav/mvc/FrameworkFixture.hpp"

namespace framework_test {
namespace {

using platform::runtime::KeyEvent;
using platform::runtime::KeyPhase;
using vuvizodizav::mvc::Cheat;

// A game's hook: every key down sends.
class SendingCheat : public Cheat {
  public:
    using Cheat::Cheat;
    int downs = 0;

  protected:
    void handle_KeyboardEvent_Down(KeyEvent&) override {
        ++downs;
        setIsCheating(true);
        sendCheat();
    }
};

class CheatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Cheat::setKeyboard(&keyboard);
        model = vuvizodizav::mvc::Model::create<vuvizodizav::game::GameModel>();
        model->setServiceURL("http://127.0.0.1:9");
        controller = vuvizodizav::mvc::Controller::create<vuvizodizav::game::GameController>();
    }
    void TearDown() override {
        // The hooks were given the address of a fixture member, so the pointer is dropped here,
        // before that member is destroyed with the fixture.
        Cheat::setKeyboard(nullptr);
        clearFramework();
    }
    void key(KeyPhase phase) {
        KeyEvent event;
        event.phase = phase;
        event.keyCode = 49;
        event.shift = true;
        keyboard.dispatch(event);
    }

    support::ManualTime time{1'000};
    platform::runtime::Keyboard keyboard;
    std::shared_ptr<vuvizodizav::game::GameModel> model;
    std::shared_ptr<vuvizodizav::mvc::Controller> controller;
    std::shared_ptr<platform::display::Stage> stage =
        std::make_shared<platform::display::Stage>(800, 600);
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();
};

TEST_F(CheatTest, InstallsWhenTheRootJoinsTheStage) {
    auto cheat = Cheat::create<SendingCheat>(root);
    key(KeyPhase::Down);
    EXPECT_EQ(cheat->downs, 0) << "not on a stage yet";
    stage->addChild(root);
    key(KeyPhase::Down);
    EXPECT_EQ(cheat->downs, 1);
}

TEST_F(CheatTest, SendingStopsKeyDownsUntilTheNextKeyUp) {
    stage->addChild(root);
    auto cheat = Cheat::create<SendingCheat>(root);
    key(KeyPhase::Down);
    EXPECT_EQ(model->gameAction(), "DEMO") << "the controller's cheat request went out";
    EXPECT_TRUE(cheat->isCheating());
    // No key up has come since the send, so the handler is not reached and the count stays at 1.
    key(KeyPhase::Down);
    EXPECT_EQ(cheat->downs, 1);
    key(KeyPhase::Up);
    EXPECT_FALSE(cheat->isCheating());
    key(KeyPhase::Down);
    EXPECT_EQ(cheat->downs, 2);

    // If the hook still listened, the key up below would lift the block and the key down would
    // raise the count to 3.
    cheat->removeListeners();
    key(KeyPhase::Up);
    key(KeyPhase::Down);
    EXPECT_EQ(cheat->downs, 2);
    EXPECT_TRUE(keyboard.onKeyDown.empty());
    EXPECT_TRUE(keyboard.onKeyUp.empty());
}

TEST_F(CheatTest, ADestroyedHookLeavesNoKeyListener) {
    stage->addChild(root);
    Cheat::setMode("12");
    {
        auto cheat = Cheat::create<SendingCheat>(root);
        EXPECT_FALSE(keyboard.onKeyDown.empty());
    }
    EXPECT_TRUE(keyboard.onKeyDown.empty());
    EXPECT_TRUE(keyboard.onKeyUp.empty());
    EXPECT_EQ(Cheat::mode(), "12");
    // The mode is static and outlives the hook, as the check above shows, so it is set again here
    // instead of being left for later tests.
    Cheat::setMode("");
}

}  // namespace
}  // namespace framework_test
