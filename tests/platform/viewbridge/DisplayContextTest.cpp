// A context wired like the lobby's, on real display objects: the classic root holds the
// application view, a GPU layer holds the game screens, a 3D scene holds the reels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/ClassicRoot.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/scene3d/Scene3D.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "platform/viewbridge/SceneView.hpp"

namespace {

using platform::display::Sprite;
using platform::inject::Context;
using platform::inject::Guard;
using platform::inject::Hook;
using platform::inject::Injector;
using platform::inject::Mediator;
using platform::inject::MediatorMap;
using platform::scene3d::ObjectContainer3D;
using platform::signals::Signal;
using platform::viewbridge::DisplayView;
using platform::viewbridge::SceneView;

using Lines = std::vector<std::string>;

// Shared by all mediators, guards and hooks through the injector, so its lines give the order
// across them.
struct Log {
    Lines lines;
    void add(std::string s) { lines.push_back(std::move(s)); }
    // Hands over the lines and leaves the log empty, so each expectation sees only what happened
    // since the last take.
    Lines take() { return std::exchange(lines, {}); }
};

// A type of its own lets the injector tell this signal from others with the same values.
struct InviteFriends : Signal<> {};

// Views.
struct ILobbyCore {
    virtual ~ILobbyCore() = default;
};
// Mapped through ILobbyCore and not through its own class.
struct AppRoot : DisplayView<Sprite>, ILobbyCore {};
struct ICreditMeterButton {
    virtual ~ICreditMeterButton() = default;
};
struct IClickable {
    virtual ~IClickable() = default;
};
struct HeaderButton : DisplayView<Sprite>, ICreditMeterButton {
    explicit HeaderButton(std::string n) { setName(std::move(n)); }
    // Set by the ApplyPill hook and read by the mediator's initialize, which shows which of them
    // ran first.
    bool pill = false;
};
// Matches two mappings, its own class and IClickable, so one icon gets two mediators.
struct GameIcon : DisplayView<Sprite>, IClickable {
    explicit GameIcon(std::string n) { setName(std::move(n)); }
};
struct GameRoot : DisplayView<Sprite> {};
struct Reel : SceneView<ObjectContainer3D> {
    explicit Reel(std::string n) { setName(std::move(n)); }
};

// Mediators: each logs its kind and the name of its view.
template <class V>
std::string nameOf(const V& view) {
    // V may be an interface with no link to the display classes, such as IClickable, so the name
    // is found by casting across to the real object at run time. A view that is neither a display
    // object nor a 3D object makes the reference cast below throw std::bad_cast.
    if (const auto* d = dynamic_cast<const platform::display::DisplayObject*>(&view)) {
        return d->name();
    }
    return dynamic_cast<const platform::scene3d::Object3D&>(view).name();
}

// Shared base that takes the log and the view, as type V, from the injector and logs construction,
// initialize and destroy. V has to be the type the view can be injected as.
template <class V>
struct Logged : Mediator {
    Logged(Injector& in, std::string kind)
        : log(in.getInstance<Log>()), view(in.getInstance<V>()), kind(std::move(kind)) {
        // The member is named through this because the parameter of the same name has already been
        // moved from.
        log->add(this->kind + " made " + nameOf(*view));
    }
    void initialize() override { log->add(kind + " init " + nameOf(*view)); }
    void destroy() override { log->add(kind + " destroy " + nameOf(*view)); }
    std::shared_ptr<Log> log;
    std::shared_ptr<V> view;
    std::string kind;
};

struct AppMediator : Logged<AppRoot> {
    explicit AppMediator(Injector& in) : Logged(in, "app") {}
};
struct CreditMeterMediator : Logged<HeaderButton> {
    explicit CreditMeterMediator(Injector& in) : Logged(in, "credit") {}
    // Replaces the base version without calling it, so no "credit init creditsButton" line
    // appears.
    void initialize() override { log->add(view->pill ? "credit init with pill" : "no pill"); }
};
// Runs before the mediator exists, so it can ask for the view but not for the mediator. A refusal
// means that neither mediator nor hook is made.
struct CreditsButtonOnly : Guard {
    explicit CreditsButtonOnly(Injector& in)
        : log(in.getInstance<Log>()), button(in.getInstance<HeaderButton>()) {}
    bool approve() override {
        log->add("guard " + button->name());
        return button->name() == "creditsButton";
    }
    std::shared_ptr<Log> log;
    std::shared_ptr<HeaderButton> button;
};
// Asks for the mediator itself, so it can only be built after the mediator and before initialize.
struct ApplyPill : Hook {
    explicit ApplyPill(Injector& in)
        : log(in.getInstance<Log>()),
          button(in.getInstance<HeaderButton>()),
          mediator(in.getInstance<CreditMeterMediator>()) {}
    void hook() override {
        log->add("hook");
        button->pill = mediator != nullptr;
    }
    std::shared_ptr<Log> log;
    std::shared_ptr<HeaderButton> button;
    std::shared_ptr<CreditMeterMediator> mediator;
};
struct IconMediator : Logged<GameIcon> {
    explicit IconMediator(Injector& in)
        : Logged(in, "icon"), invite(in.getInstance<InviteFriends>()) {}
    void initialize() override {
        Logged::initialize();
        // The lambda captures this, so the listener must not outlive the mediator. Adding it
        // through the mediator's own addListener ties the two together.
        addListener(*invite, [this] { log->add("icon hears invite " + view->name()); });
    }
    std::shared_ptr<InviteFriends> invite;
};
struct ClickableMediator : Logged<IClickable> {
    explicit ClickableMediator(Injector& in) : Logged(in, "clickable") {}
};
struct ReelMediator : Logged<Reel> {
    explicit ReelMediator(Injector& in) : Logged(in, "reel") {}
};

// Built with the context's injector, after which configure sets up the mappings. The order of the
// calls in configure matters.
struct LobbyConfig {
    explicit LobbyConfig(Injector& in)
        : context(in.getInstance<Context>()), mediators(in.getInstance<MediatorMap>()) {}
    void configure() {
        // Mapped first, because IconMediator asks for this signal in its constructor.
        in().mapSingleton<InviteFriends>();
        mediators->map<ILobbyCore>().toMediator<AppMediator>();
        // The application view was already on the stage before the context was created, so it is
        // mediated by hand. This has to follow its mapping.
        mediators->mediate(context->contextView());
        mediators->map<ICreditMeterButton>()
            .toMediator<CreditMeterMediator>()
            .withGuards<CreditsButtonOnly>()
            .withHooks<ApplyPill>();
        mediators->map<GameIcon>().toMediator<IconMediator>();
        // Comes after the GameIcon mapping, so for an icon the clickable mediator is made second.
        mediators->map<IClickable>().toMediator<ClickableMediator>();
        mediators->map<Reel>().toMediator<ReelMediator>();
    }
    Injector& in() { return context->injector(); }
    std::shared_ptr<Context> context;
    std::shared_ptr<MediatorMap> mediators;
};

class DisplayContext : public ::testing::Test {
  protected:
    void SetUp() override {
        // The view goes on the stage first. The log is mapped before configuration because
        // mediating the application view already needs it, and the roots are connected before the
        // context initializes.
        classic.stage().addChild(app);
        context = Context::create(app);
        context->injector().mapValue(log);
        roots.setClassic(classic.stage());
        roots.addLayer(ui.stage());
        roots.addScene(scene);
        roots.connect(context);
        context->configure<LobbyConfig>();
        context->initialize();
    }
    void TearDown() override { context->destroy(); }

    // Counts in the lobby context's map only; the game context in the last test has its own.
    std::size_t mediators(const platform::inject::View& view) {
        return context->mediatorMap().mediatorCount(view);
    }

    // Declared first, so it is destroyed last: the classic root and the layer below are built on
    // it. The roots come after the surfaces they were given and so go before them.
    platform::gpu::RecordingPainter painter;
    platform::display::ClassicRoot classic{painter, 800, 600};
    platform::display::Layer ui{painter, {0, 0, 800, 600}};
    platform::scene3d::Scene3D scene;
    platform::viewbridge::DisplayRoots roots;
    std::shared_ptr<AppRoot> app = std::make_shared<AppRoot>();
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<Context> context;
};

TEST_F(DisplayContext, ViewEnteringTheStageIsGuardedMediatedAndHookedInOrder) {
    EXPECT_EQ(mediators(*app), 1u);  // mediated during configuration

    auto header = std::make_shared<Sprite>();  // not a view: skipped, not a barrier
    app->addChild(header);
    // Drops the lines from mediating the application view during set-up.
    log->take();
    // The order shown is guard, mediator constructor, hook, initialize.
    auto credits = header->addChild(std::make_shared<HeaderButton>("creditsButton"));
    EXPECT_EQ(log->take(), (Lines{"guard creditsButton", "credit made creditsButton", "hook",
                                  "credit init with pill"}));
    auto lobby = header->addChild(std::make_shared<HeaderButton>("lobbyButton"));
    // Only the guard spoke: no mediator was built and no hook ran.
    EXPECT_EQ(log->take(), (Lines{"guard lobbyButton"}));
    EXPECT_EQ(mediators(*credits), 1u);
    EXPECT_EQ(mediators(*lobby), 0u);
    // The plain sprite in between is passed over, so the nearest view above is the application
    // view.
    EXPECT_EQ(credits->parentView(), app.get());
}

TEST_F(DisplayContext, SeveralMediatorsEndWithTheirViewAndComeBackWithIt) {
    auto page = std::make_shared<Sprite>();
    // Added while the page is off the stage, so no mediator is made yet.
    auto icon = page->addChild(std::make_shared<GameIcon>("slot1"));
    log->take();

    // Off the stage nothing happens; joining it mediates what lies below, in mapping order.
    app->addChild(page);
    EXPECT_EQ(log->take(), (Lines{"icon made slot1", "icon init slot1", "clickable made slot1",
                                  "clickable init slot1"}));
    auto invite = context->injector().getInstance<InviteFriends>();
    invite->dispatch();
    EXPECT_EQ(log->take(), (Lines{"icon hears invite slot1"}));

    // The icon stays a child of the page; leaving the stage along with it is enough to end its
    // mediators.
    page->removeFromParent();
    EXPECT_EQ(log->take(), (Lines{"icon destroy slot1", "clickable destroy slot1"}));
    invite->dispatch();
    EXPECT_TRUE(log->take().empty());  // the mediator's listener went with it

    app->addChild(page);
    EXPECT_EQ(mediators(*icon), 2u);
    invite->dispatch();
    const Lines again = log->take();
    // A listener left over from the first mediator would make this 2.
    EXPECT_EQ(std::count(again.begin(), again.end(), "icon hears invite slot1"), 1);

    // Moving within the stage is a removal and an entry: still one set of mediators.
    auto other = app->addChild(std::make_shared<Sprite>());
    // Takes the icon from the page to its new parent in one call.
    other->addChild(icon);
    EXPECT_EQ(mediators(*icon), 2u);
}

TEST_F(DisplayContext, ClassicTreeCountsOnlyUnderTheContextViewLayersAndScenesEverywhere) {
    auto beside = classic.stage().addChild(std::make_shared<GameIcon>("beside"));
    auto onLayer = ui.stage().addChild(std::make_shared<Sprite>());
    auto layerIcon = onLayer->addChild(std::make_shared<GameIcon>("onLayer"));
    // On the classic stage but beside the application view, not under it, so the context leaves it
    // alone. The layer icon needs no such ancestor.
    EXPECT_EQ(mediators(*beside), 0u);
    EXPECT_EQ(mediators(*layerIcon), 2u);
    EXPECT_EQ(layerIcon->parentView(), nullptr);

    // A layer added after the context was connected reaches it too; a dropped one does not.
    platform::display::Layer bonus{painter, {0, 0, 800, 600}};
    roots.addLayer(bonus.stage());
    auto bonusIcon = bonus.stage().addChild(std::make_shared<GameIcon>("bonus"));
    EXPECT_EQ(mediators(*bonusIcon), 2u);
    // Only stops later entries from being reported; the next icon joins the same stage unheard.
    roots.removeLayer(bonus.stage());
    auto unheard = bonus.stage().addChild(std::make_shared<GameIcon>("unheard"));
    EXPECT_EQ(mediators(*unheard), 0u);
}

TEST_F(DisplayContext, ReelsAreMediatedWhenTheyEnterTheScene) {
    auto reels = std::make_shared<ObjectContainer3D>();
    auto reel = std::make_shared<Reel>("reel1");
    auto symbol = std::make_shared<Reel>("reel1.top");
    reel->addChild(symbol);
    reels->addChild(reel);
    log->take();

    scene.addChild(reels);
    // On entry the outer view comes before the one inside it; on leaving, further down, the inner
    // one ends first.
    EXPECT_EQ(log->take(), (Lines{"reel made reel1", "reel init reel1", "reel made reel1.top",
                                  "reel init reel1.top"}));
    EXPECT_EQ(symbol->parentView(), reel.get());
    EXPECT_EQ(reel->parentView(), nullptr);

    // Within the scene: neither leaves.
    auto other = std::make_shared<ObjectContainer3D>();
    scene.addChild(other);
    // Unlike a move on the display stage, this neither destroys nor remakes mediators.
    other->addChild(reel);
    EXPECT_TRUE(log->take().empty());

    scene.removeChild(other);
    EXPECT_EQ(log->take(), (Lines{"reel destroy reel1.top", "reel destroy reel1"}));

    // A scene this context does not watch, then back.
    platform::scene3d::Scene3D elsewhere;
    // This scene was never added to the roots, so entering it makes no mediators.
    elsewhere.addChild(other);
    EXPECT_TRUE(log->take().empty());
    scene.addChild(other);
    EXPECT_EQ(mediators(*reel), 1u);
    EXPECT_EQ(mediators(*symbol), 1u);
}

TEST_F(DisplayContext, SceneGoingFirstLeavesNothingDangling) {
    auto reel = std::make_shared<Reel>("reel1");
    {
        // Ends at the close of this block while it is still registered with the roots and still
        // holds the reel.
        platform::scene3d::Scene3D shortLived;
        roots.addScene(shortLived);
        shortLived.addChild(reel);
        EXPECT_EQ(mediators(*reel), 1u);
    }
    log->take();
    scene.addChild(reel);  // its old scene is gone: no exit is reported there
    EXPECT_EQ(mediators(*reel), 1u);
    scene.removeChild(reel);
    // The log was emptied before the reel joined the second scene, and no "made" line follows: the
    // mediator from the first scene was kept, then destroyed once.
    EXPECT_EQ(log->take(), (Lines{"reel destroy reel1"}));
}

// The game's context, on a view under the lobby's view with a plain container between.
struct LevelUpdated : Signal<int> {};
// Both constructor requests are answered by the lobby's injector, since the game context maps
// neither type itself.
struct GameLevelMediator : Mediator {
    explicit GameLevelMediator(Injector& in)
        : log(in.getInstance<Log>()), level(in.getInstance<LevelUpdated>()) {}
    void initialize() override {
        // Captures this, so the listener has to go when the mediator does, also when that happens
        // through the context being destroyed.
        addListener(*level, [this](int l) { log->add("game hears level " + std::to_string(l)); });
    }
    std::shared_ptr<Log> log;
    std::shared_ptr<LevelUpdated> level;
};

TEST_F(DisplayContext, ChildContextUnderTheLobbyViewFallsBackToItsInjector) {
    // Mapped in the lobby only, so the game can reach it just through its parent.
    context->injector().mapSingleton<LevelUpdated>();
    auto holder = app->addChild(std::make_shared<Sprite>());
    auto gameRoot = holder->addChild(std::make_shared<GameRoot>());
    auto game = Context::create(gameRoot);
    // Connected before it is initialized; by the check below, its parent is the lobby context,
    // found across the plain holder.
    roots.connect(game);
    game->initialize();
    ASSERT_EQ(game->parent(), context);
    // The very same log object, so lines from both contexts end up in one place.
    EXPECT_EQ(game->injector().getInstance<Log>(), log);

    // The game's mediator gets the lobby's signal through the fallback.
    game->mediatorMap().map<GameIcon>().toMediator<GameLevelMediator>();
    auto icon = gameRoot->addChild(std::make_shared<GameIcon>("gameIcon"));
    EXPECT_EQ(game->mediatorMap().mediatorCount(*icon), 1u);
    // Drops whatever adding the icon logged, so only the line from the signal remains to compare.
    log->take();
    context->injector().getInstance<LevelUpdated>()->dispatch(3);
    EXPECT_EQ(log->take(), (Lines{"game hears level 3"}));

    // Destroyed, it leaves the lobby; the trees no longer reach it.
    game->destroy();
    EXPECT_EQ(game->parent(), nullptr);
    gameRoot->addChild(std::make_shared<GameIcon>("late"));
    context->injector().getInstance<LevelUpdated>()->dispatch(4);
    const Lines after = log->take();
    // Only the game's own line is counted, so anything else logged in the meantime does not
    // matter.
    EXPECT_EQ(std::count(after.begin(), after.end(), "game hears level 4"), 0);
    roots.connect(game);  // a destroyed context is refused
}

}  // namespace
