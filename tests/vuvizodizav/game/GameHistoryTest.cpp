// The preview root: a game root of its own kind that shows itself once set up and keeps the
// legend its configuration lists.
#include <gtest/gtest.h>

#include <memory>

#include "vuvizodizav/game/GameController.hpp"
#include "vuvizodizav/game/GameHistory.hpp"
#include "vuvizodizav/game/GameModel.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/managers/GameManager.hpp"
#include "vuvizodizav/mvc/FrameworkFixture.hpp"

namespace {

using vuvizodizav::game::GameController;
using vuvizodizav::game::GameHistory;
using vuvizodizav::game::GameModel;
using vuvizodizav::mvc::Controller;
using vuvizodizav::mvc::Model;

// Follows the root through its two stages: creation ties it to the model and the manager, and
// construction reads the legend, but showing waits for the setup event. The two listed items come
// out in their configured order, so index 1 is V with seven.
TEST(GameHistory, APreviewRootShowsOnceSetUpAndKeepsItsLegend) {
    framework_test::clearFramework();
    auto model = Model::create<GameModel>();
    auto controller = Controller::create<GameController>();
    model->setGameConfig(framework_test::xml(
        "<gameConfig><config type=\"GameHistory\"><legend>"
        "<item symbol=\"A\" label=\"cherry\"/><item symbol=\"V\" label=\"seven\"/>"
        "</legend></config></gameConfig>"));
    // Creation alone is enough to set the play mode to Preview, to become the model's client and
    // to become the managed element. None of that makes it visible.
    auto history = GameHistory::create();
    EXPECT_EQ("Preview", model->playMode());
    EXPECT_EQ(history, model->client());
    EXPECT_EQ(history.get(), vuvizodizav::managers::GameManager::managedElement());
    EXPECT_FALSE(history->visible());

    history->constructor();
    ASSERT_EQ(2u, history->legend().size());
    EXPECT_EQ("V", history->legend()[1]->symbol_txt()->text());
    EXPECT_EQ("seven", history->legend()[1]->label_txt()->text());
    EXPECT_FALSE(history->legend()[0]->parent()) << "the legend is kept, not shown";
    EXPECT_FALSE(history->visible());
    // The event goes out through the model, so this also proves that the root listens there;
    // nothing calls the root directly.
    vuvizodizav::game::events::GameEvent done(
        vuvizodizav::game::events::GameEvent::GAME_SETUP_COMPLETE);
    model->dispatchEvent(done);
    EXPECT_TRUE(history->visible());

    // The root goes first, then the controller, then the model, the reverse of their creation, and
    // the framework is cleared last so the next test can create its own.
    history.reset();
    controller.reset();
    model.reset();
    framework_test::clearFramework();
}

TEST(GameHistory, WithoutALegendTheListIsEmpty) {
    framework_test::clearFramework();
    auto model = Model::create<GameModel>();
    auto controller = Controller::create<GameController>();
    // This configuration has no entry for the history at all, and construction must still succeed
    // and leave an empty list.
    model->setGameConfig(framework_test::xml("<gameConfig/>"));
    auto history = GameHistory::create();
    history->constructor();
    EXPECT_TRUE(history->legend().empty());
    history.reset();
    controller.reset();
    model.reset();
    framework_test::clearFramework();
}

}  // namespace
