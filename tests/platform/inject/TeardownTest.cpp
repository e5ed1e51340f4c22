// Tearing a context down while what it started is pending: nothing of it may run afterwards.
#include <gtest/gtest.h>

#include "platform/core/Scheduler.hpp"
#include "platform/inject/Context.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "support/ManualTime.hpp"

namespace {

using platform::inject::Command;
using platform::inject::Context;
using platform::inject::Injector;
using platform::inject::Mediator;
using platform::signals::Signal;
namespace tw = platform::tween;

// Raised by every callback in this file, so a single number tells whether anything ran. The test
// resets it between its phases.
int fired = 0;

struct StartGame : Signal<> {};
struct LobbyTick : Signal<> {};

// Owns its timer, so the timer ends with the model.
struct GameModel : std::enable_shared_from_this<GameModel> {
    double credits = 0;
    void bump() { ++fired; }
    platform::core::Timer timer{platform::core::Timebase::scheduler(), 500, 1};
};

struct StartGameCommand : Command {
    explicit StartGameCommand(Injector& in) : model(in.getInstance<GameModel>()) {}
    // Leaves five kinds of work pending at once: a tween, a delay in seconds, a delay in frames, a
    // running timer and a plain scheduler timeout. Destroying the context has to silence them all.
    void execute() override {
        static const auto credits = tw::field("credits", &GameModel::credits);
        // The frame delay and the timeout capture only this weak pointer. A strong one would keep
        // the model alive and defeat the expiry check in the test.
        std::weak_ptr<GameModel> weak = model;
        tw::to(model, 2.0, {credits.to(100)})->onUpdate([] { ++fired; });
        tw::delayedCall(tw::Delay::seconds(1), model, &GameModel::bump);
        tw::delayedCall(tw::Delay::frames(5), [weak] {
            if (auto m = weak.lock()) {
                m->bump();
            }
        });
        model->timer.onTick = [] { ++fired; };
        model->timer.start();
        platform::core::Timebase::scheduler().setTimeout(700, [weak] {
            if (auto m = weak.lock()) {
                m->bump();
            }
        });
    }
    std::shared_ptr<GameModel> model;
};

struct LobbyTickCommand : Command {
    void execute() override { ++fired; }
};

struct View : platform::inject::View {};
struct GameView : View {
    // Lets the game's context find the lobby's context as its parent. The pointer does not own the
    // view, so the test has to keep lobbyView alive.
    const platform::inject::View* parentView() const override { return parent; }
    const platform::inject::View* parent = nullptr;
};
struct GameViewMediator : Mediator {
    explicit GameViewMediator(Injector& in) : tick(in.getInstance<LobbyTick>()) {}
    void initialize() override {
        addListener(*tick, [] { ++fired; });
    }
    std::shared_ptr<LobbyTick> tick;
};

TEST(ContextTeardown, NothingItStartedRunsAfterItIsDestroyed) {
    support::ManualTime time;
    fired = 0;
    auto lobbyView = std::make_shared<View>();
    auto lobby = Context::create(lobbyView);
    // Mapped in the lobby before the game maps a command to LobbyTick, so that both contexts share
    // one signal.
    lobby->injector().mapSingleton<LobbyTick>();
    lobby->initialize();

    auto gameView = std::make_shared<GameView>();
    gameView->parent = lobbyView.get();
    auto game = Context::create(gameView);
    game->initialize();
    game->injector().mapSingleton<GameModel>();
    game->commandMap().map<StartGame>().toCommand<StartGameCommand>();
    game->commandMap().map<LobbyTick>().toCommand<LobbyTickCommand>();
    game->mediatorMap().map<GameView>().toMediator<GameViewMediator>();
    game->mediatorMap().mediate(gameView);

    // Held weakly, so the test itself does not keep the model alive past destroy().
    std::weak_ptr<GameModel> model = game->injector().getInstance<GameModel>();
    auto start = game->injector().getInstance<StartGame>();
    start->dispatch();
    auto tick = lobby->injector().getInstance<LobbyTick>();
    tick->dispatch();
    // Time has not moved yet, so none of the work StartGameCommand scheduled contributes to this
    // count.
    EXPECT_EQ(fired, 2);  // the game's command and its mediator heard the lobby

    game->destroy();
    EXPECT_TRUE(model.expired());
    fired = 0;
    tick->dispatch();
    // The test still holds both signals, so dispatching them is legal. The commands and the
    // listener have to be detached by now.
    start->dispatch();
    time.advance(5000);
    EXPECT_EQ(fired, 0);
    // The engine is shared by the process, so a tween left behind would remain active there after
    // its context is gone.
    EXPECT_EQ(tw::TweenEngine::shared().activeCount(), 0u);
    lobby->destroy();
}

}  // namespace
