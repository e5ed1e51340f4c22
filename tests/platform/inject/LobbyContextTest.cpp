// A context wired the way the lobby wires its own: four configurations, commands on typed
// signals with a guard, singletons made by mapping, views mediated by class and interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/inject/Context.hpp"
#include "platform/inject/FakeViewTree.hpp"

namespace {

using platform::inject::Command;
using platform::inject::Context;
using platform::inject::Guard;
using platform::inject::Hook;
using platform::inject::Injector;
using platform::inject::Mediator;
using platform::inject::MediatorMap;
using platform::inject::SignalCommandMap;
using platform::signals::Signal;

// Shared record that commands, guards, hooks, mediators and configurations write to, so a test can
// check the order of events across them. index() returns lines.size() for a line that is absent,
// so a missing line compares as later than every recorded one.
struct Log {
    std::vector<std::string> lines;
    void add(std::string s) { lines.push_back(std::move(s)); }
    bool has(const std::string& s) const {
        return std::find(lines.begin(), lines.end(), s) != lines.end();
    }
    long count(const std::string& s) const { return std::count(lines.begin(), lines.end(), s); }
    long index(const std::string& s) const {
        return std::find(lines.begin(), lines.end(), s) - lines.begin();
    }
};

struct WonLineVO {
    int line = 0;
};

// Separate types rather than aliases of Signal<>, because the injector and the command map look
// signals up by type. Two aliases would be one key and would share their commands.
struct InitiateLogin : Signal<> {};
struct TextureAtlasCreated : Signal<> {};
struct CheckRemainingTime : Signal<> {};
struct InviteFriends : Signal<> {};
// The types in the parameter list are also the types under which a command asks the injector for
// the payload.
struct ShowWinLineOnce : Signal<std::shared_ptr<WonLineVO>, bool> {};
struct PreMapped : Signal<> {};
struct Done : Signal<> {};

struct Network {
    bool connected = false;
};
struct IDeviceService {
    virtual ~IDeviceService() = default;
};
struct DeviceService : IDeviceService {};
struct ITouchService {
    virtual ~ITouchService() = default;
};
struct TouchService : ITouchService {};

// A base for test commands: records its class when it runs.
template <class Self>
struct Logged : Command {
    // The base only fetches the shared Log. The recording itself happens in the execute() that the
    // macro below writes into the derived command.
    explicit Logged(Injector& in) : log(in.getInstance<Log>()) {}
    std::shared_ptr<Log> log;
};

// #Name turns the class name into the logged text, so RECORDING_COMMAND(InviteFriendsCommand) logs
// "InviteFriendsCommand". Renaming a command therefore also changes the string the tests have to
// look for.
#define RECORDING_COMMAND(Name)                      \
    struct Name : Logged<Name> {                     \
        using Logged::Logged;                        \
        void execute() override { log->add(#Name); } \
    }
RECORDING_COMMAND(InitiateLoginCommand);
RECORDING_COMMAND(TextureAtlasCreatedCommand);
RECORDING_COMMAND(SetTextureAtlasCommand);
RECORDING_COMMAND(CheckRemainingCommand);
RECORDING_COMMAND(MobileRemainingCommand);
RECORDING_COMMAND(InviteFriendsCommand);
RECORDING_COMMAND(PreMappedCommand);
#undef RECORDING_COMMAND

// Reads the flag inside approve(), not in the constructor, so the answer follows the state of the
// shared Network at the moment of the dispatch.
struct CheckConnectionGuard : Guard {
    explicit CheckConnectionGuard(Injector& in) : network(in.getInstance<Network>()) {}
    bool approve() override { return network->connected; }
    std::shared_ptr<Network> network;
};

// Counts constructions, not executions, which is how the payload test can tell a fresh command for
// each dispatch from a reused one. It is a global, so the test sets it to zero first.
int winLineCommands = 0;
// Receives its dispatch arguments through the injector: the WonLineVO and the bool by type, and a
// string under the name "trigger", which the payload test expects to be the signal's qualified
// name.
struct ShowWinLineOnceCommand : Logged<ShowWinLineOnceCommand> {
    explicit ShowWinLineOnceCommand(Injector& in)
        : Logged(in),
          line(in.getInstance<WonLineVO>()),
          first(in.getInstance<bool>()),
          trigger(in.getInstance<std::string>("trigger")) {
        ++winLineCommands;
    }
    void execute() override {
        log->add("line " + (line ? std::to_string(line->line) : std::string("none")) + " " +
                 (*first ? "first" : "again") + " " + *trigger);
    }
    std::shared_ptr<WonLineVO> line;
    std::shared_ptr<bool> first;
    std::shared_ptr<std::string> trigger;
};

// Weak, so that the test can watch whether the command is still alive without keeping it alive
// itself.
std::weak_ptr<Command> waiting;
struct WaitForDoneCommand : Command {
    explicit WaitForDoneCommand(Injector& in)
        : context(in.getInstance<Context>()), done(in.getInstance<Done>()) {}
    void execute() override {
        // Hands the context a strong reference. Without it nothing here would keep the command
        // alive after execute() returns, and the callback below, which captures a bare this, would
        // be left with a dangling pointer.
        context->detain(shared_from_this());
        waiting = weak_from_this();
        // release() may drop the last reference and destroy this command, so it has to stay the
        // last thing the callback does.
        done->addOnce([this] { context->release(this); });
    }
    std::shared_ptr<Context> context;
    std::shared_ptr<Done> done;
};
struct StartWaiting : Signal<> {};

// Keeps the signal it was given at construction. LobbyCoreConfig creates the model after mapping
// InitiateLogin to a command, so the model holds the same instance that triggers the command.
struct UserModel {
    explicit UserModel(Injector& in) : initiateLogin(in.getInstance<InitiateLogin>()) {}
    std::shared_ptr<InitiateLogin> initiateLogin;
};

// Views.
struct ILobbyCore {
    virtual ~ILobbyCore() = default;
};
// The root of the view tree in these tests. It is mediated through ILobbyCore, so the mapping does
// not have to name the concrete class.
struct AppRoot : fake::Node, ILobbyCore {
    using Node::Node;
};
struct ICreditMeterButton {
    virtual ~ICreditMeterButton() = default;
};
struct IFreeCreditButton {
    virtual ~IFreeCreditButton() = default;
};
struct IPlayerInfoButton {
    virtual ~IPlayerInfoButton() = default;
};
// Implements all three button interfaces, so every header button matches all three mediator
// mappings. Only the ButtonNamed guards, which compare the node's name, decide which mediator it
// gets.
struct LobbyHeaderButton : fake::Node, ICreditMeterButton, IFreeCreditButton, IPlayerInfoButton {
    using Node::Node;
    // Set by ApplyCreditMeterVisual and read in CreditMeterMediator::initialize(), which makes the
    // order of hook and initialize visible in the log.
    bool pill = false;
};
struct IClickable {
    virtual ~IClickable() = default;
};
// Matches two mappings, one by its class and one by IClickable, and neither has a guard, so an
// icon on the stage has two mediators.
struct GameIcon : fake::Node, IClickable {
    using Node::Node;
};

// Logs the three stages of a mediator's life as "<name> made", "<name> initialize" and "<name>
// destroy". The view is requested as the View type, so a mediator for an interface works with that
// interface and not with the concrete node.
template <class View>
struct LoggedMediator : Mediator {
    LoggedMediator(Injector& in, std::string n)
        : log(in.getInstance<Log>()), view(in.getInstance<View>()), name(std::move(n)) {
        log->add(name + " made");
    }
    void initialize() override { log->add(name + " initialize"); }
    void destroy() override { log->add(name + " destroy"); }
    std::shared_ptr<Log> log;
    std::shared_ptr<View> view;
    std::string name;
};

struct MobileLobbyMediator : LoggedMediator<AppRoot> {
    explicit MobileLobbyMediator(Injector& in)
        : LoggedMediator(in, "app"), remaining(in.getInstance<CheckRemainingTime>()) {}
    void initialize() override {
        LoggedMediator::initialize();
        // Registered while LobbyCoreConfig is still running, before MobileLobbyConfig maps its
        // command to the same signal. The ordering test relies on this to show that commands
        // precede listeners whatever the order of registration.
        addListener(*remaining, [this] { log->add("app hears remaining"); });
    }
    std::shared_ptr<CheckRemainingTime> remaining;
};

// Logs its question before answering, so refusals show up in the log as well. The comparison is
// between a std::string and a C string, so it compares the text and not the pointers.
template <const char* Wanted>
struct ButtonNamed : Guard {
    explicit ButtonNamed(Injector& in)
        : log(in.getInstance<Log>()), button(in.getInstance<LobbyHeaderButton>()) {}
    bool approve() override {
        log->add(std::string("guard ") + Wanted + " asks " + button->name);
        return button->name == Wanted;
    }
    std::shared_ptr<Log> log;
    std::shared_ptr<LobbyHeaderButton> button;
};
// Named arrays at namespace scope because a string literal cannot be used directly as a const
// char* template argument.
constexpr char kCredits[] = "creditsButton";
constexpr char kFree[] = "freeCreditsButton";
constexpr char kLevel[] = "playerLevel";

struct CreditMeterMediator : LoggedMediator<ICreditMeterButton> {
    explicit CreditMeterMediator(Injector& in)
        : LoggedMediator(in, "credit"), button(in.getInstance<LobbyHeaderButton>()) {}
    // Replaces the base version without calling it, so the log shows "credit init with pill" or
    // "no pill" and no "credit initialize" line.
    void initialize() override { log->add(button->pill ? "credit init with pill" : "no pill"); }
    std::shared_ptr<LobbyHeaderButton> button;
};
// Asks the injector for the mediator by its class, so the mediator has to exist before the hook is
// built. It then sets pill, which has to happen before the mediator is initialized. The expected
// sequence is guard, made, hook, init.
struct ApplyCreditMeterVisual : Hook {
    explicit ApplyCreditMeterVisual(Injector& in)
        : log(in.getInstance<Log>()),
          button(in.getInstance<LobbyHeaderButton>()),
          mediator(in.getInstance<CreditMeterMediator>()) {}
    void hook() override {
        log->add("credit hook");
        button->pill = mediator != nullptr;
    }
    std::shared_ptr<Log> log;
    std::shared_ptr<LobbyHeaderButton> button;
    std::shared_ptr<CreditMeterMediator> mediator;
};
struct FreeCreditsMediator : LoggedMediator<IFreeCreditButton> {
    explicit FreeCreditsMediator(Injector& in) : LoggedMediator(in, "free") {}
};
struct PlayerLevelMediator : LoggedMediator<IPlayerInfoButton> {
    explicit PlayerLevelMediator(Injector& in) : LoggedMediator(in, "level") {}
};

// The base constructor runs first, so "icon made" is logged before the InviteFriends signal is
// fetched.
struct GameIconMediator : LoggedMediator<GameIcon> {
    explicit GameIconMediator(Injector& in)
        : LoggedMediator(in, "icon"), invite(in.getInstance<InviteFriends>()) {}
    void initialize() override {
        LoggedMediator::initialize();
        addListener(*invite, [this] { log->add("icon hears invite"); });
    }
    std::shared_ptr<InviteFriends> invite;
};
struct ClickableMediator : LoggedMediator<IClickable> {
    explicit ClickableMediator(Injector& in) : LoggedMediator(in, "clickable") {}
};

// The four configurations, in the lobby's order.
struct ConfigBase {
    // The context, its injector and both maps are themselves injectable, so a configuration needs
    // nothing but the Injector passed to its constructor.
    explicit ConfigBase(Injector& in)
        : context(in.getInstance<Context>()),
          injector(in.getInstance<Injector>()),
          commands(in.getInstance<SignalCommandMap>()),
          mediators(in.getInstance<MediatorMap>()),
          log(in.getInstance<Log>()) {}
    std::shared_ptr<Context> context;
    std::shared_ptr<Injector> injector;
    std::shared_ptr<SignalCommandMap> commands;
    std::shared_ptr<MediatorMap> mediators;
    std::shared_ptr<Log> log;
};

struct MenuConfig : ConfigBase {
    using ConfigBase::ConfigBase;
    void postConstruct() {
        // The same pair of signal and command is mapped again by LobbyCoreConfig and
        // MobileLobbyConfig. The three mappings together have to run the command once per
        // dispatch.
        commands->map<InviteFriends>().toCommand<InviteFriendsCommand>();
        log->add("menu config");
    }
};

struct LobbyCoreConfig : ConfigBase {
    using ConfigBase::ConfigBase;
    void postConstruct() {
        // Has to come before the command mapping for PreMapped below, so that mapping finds an
        // instance already in place and the test can check that it is kept.
        injector->mapValue(std::make_shared<PreMapped>());
        commands->map<InitiateLogin>()
            .toCommand<InitiateLoginCommand>()
            .withGuards<CheckConnectionGuard>();
        // Two commands on one signal run in the order they are mapped here, so swapping these
        // lines would change the log the ordering test expects.
        commands->map<TextureAtlasCreated>().toCommand<TextureAtlasCreatedCommand>();
        commands->map<TextureAtlasCreated>().toCommand<SetTextureAtlasCommand>();
        commands->map<CheckRemainingTime>().toCommand<CheckRemainingCommand>();
        commands->map<InviteFriends>().toCommand<InviteFriendsCommand>();
        commands->map<ShowWinLineOnce>().toCommand<ShowWinLineOnceCommand>();
        commands->map<PreMapped>().toCommand<PreMappedCommand>();
        commands->map<StartWaiting>().toCommand<WaitForDoneCommand>();

        injector->mapSingleton<UserModel>();
        // Maps an interface to a class, which gives a new object on each request, whereas mapValue
        // on the next line hands out the one object made here.
        injector->mapType<IDeviceService, DeviceService>();
        injector->mapValue<ITouchService>(std::make_shared<TouchService>());
        injector->mapSingleton<Done>();
        // Requested only after InitiateLogin has been mapped to its command, since the model takes
        // its copy of the signal pointer at construction.
        userModel = injector->getInstance<UserModel>();

        mediators->map<ILobbyCore>().toMediator<MobileLobbyMediator>();
        // The application root was put on the stage before the context was created, so no later
        // addition would bring it to the mediator map. It is mediated by hand, and the mapping
        // above has to exist by then.
        mediators->mediate(context->contextView());
        // The order of these three mappings is the order in which the guards are asked about a
        // button: credits, then free credits, then level. The header button test compares that
        // sequence line by line.
        mediators->map<ICreditMeterButton>()
            .toMediator<CreditMeterMediator>()
            .withGuards<ButtonNamed<kCredits>>()
            .withHooks<ApplyCreditMeterVisual>();
        mediators->map<IFreeCreditButton>()
            .toMediator<FreeCreditsMediator>()
            .withGuards<ButtonNamed<kFree>>();
        mediators->map<IPlayerInfoButton>()
            .toMediator<PlayerLevelMediator>()
            .withGuards<ButtonNamed<kLevel>>();
        // Mapped before IClickable, which is why an icon's own mediator is made, initialized and
        // destroyed ahead of the clickable one in the expected logs.
        mediators->map<GameIcon>().toMediator<GameIconMediator>();
        mediators->map<IClickable>().toMediator<ClickableMediator>();

        // Copies the pointer so that the callback holds the Log itself. Capturing this would tie
        // the callback to the lifetime of the configuration.
        auto l = log;
        // Runs after the last configuration, so "configUI core" is logged later than "profile
        // config" although it is registered here.
        context->afterInitializing([l] { l->add("configUI core"); });
        log->add("core config");
    }
    std::shared_ptr<UserModel> userModel;
};

struct MobileLobbyConfig : ConfigBase {
    using ConfigBase::ConfigBase;
    void postConstruct() {
        // Adds a second command to a signal LobbyCoreConfig has already mapped. It joins the
        // earlier one and runs after it.
        commands->map<CheckRemainingTime>().toCommand<MobileRemainingCommand>();
        commands->map<InviteFriends>().toCommand<InviteFriendsCommand>();
        auto l = log;
        context->afterInitializing([l] { l->add("configUI mobile"); });
        log->add("mobile config");
    }
};

struct ProfileViewConfig : ConfigBase {
    using ConfigBase::ConfigBase;
    void postConstruct() { log->add("profile config"); }
};

class LobbyContext : public ::testing::Test {
  protected:
    // The log and the network have to be mapped before the configurations and their guards ask for
    // them. Otherwise the injector could not hand them the instances the test itself looks at. The
    // root is on the stage before the context exists, which is why LobbyCoreConfig mediates it
    // explicitly.
    void SetUp() override {
        stage->tree = &tree;
        stage->addChild(app);
        context = Context::create(app);
        context->injector().mapValue(log);
        context->injector().mapValue(network);
        context->addViewTree(tree);
        context->configure<MenuConfig, LobbyCoreConfig, MobileLobbyConfig, ProfileViewConfig>();
        context->initialize();
    }
    // One test destroys the context in its own body, so destroy() is called twice there and has to
    // tolerate the second call.
    void TearDown() override { context->destroy(); }

    // Fetches the signal from the context's injector, so the test dispatches on the same instance
    // the configurations attached their commands to.
    template <class S>
    std::shared_ptr<S> signal() {
        return context->injector().getInstance<S>();
    }

    // The stage keeps a bare pointer to this tree. Members are destroyed in reverse order, so
    // being declared first makes the tree outlast the fixture's own references to the stage, the
    // root and the context.
    platform::inject::ViewTree tree;
    std::shared_ptr<fake::Node> stage = std::make_shared<fake::Node>("stage");
    std::shared_ptr<AppRoot> app = std::make_shared<AppRoot>("app");
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<Network> network = std::make_shared<Network>();
    std::shared_ptr<Context> context;
};

TEST_F(LobbyContext, ConfigurationsRunInOrderThenAfterInitializingCallbacks) {
    const std::vector<std::string> order = {"menu config",    "core config",   "mobile config",
                                            "profile config", "configUI core", "configUI mobile"};
    // The log also holds lines from the mediator of the root, so only the six lines of interest
    // are picked out, in the order they were written.
    std::vector<std::string> seen;
    for (const auto& line : log->lines) {
        if (std::find(order.begin(), order.end(), line) != order.end()) {
            seen.push_back(line);
        }
    }
    EXPECT_EQ(seen, order);
    // The application root was mediated during configuration, without any view being added.
    EXPECT_LT(log->index("app initialize"), log->index("core config"));
    EXPECT_EQ(context->mediatorMap().mediatorCount(*app), 1u);

    // A callback registered after initializing runs at once, and the others do not run again.
    log->lines.clear();
    context->afterInitializing([this] { log->add("late"); });
    EXPECT_EQ(log->lines, (std::vector<std::string>{"late"}));
}

// The refused dispatch is dropped and not kept for later. After the connection comes up, the
// second dispatch brings the count to 1 and not 2.
TEST_F(LobbyContext, GuardThatRefusesRunsNothing) {
    signal<InitiateLogin>()->dispatch();
    EXPECT_FALSE(log->has("InitiateLoginCommand"));
    network->connected = true;
    signal<InitiateLogin>()->dispatch();
    EXPECT_EQ(log->count("InitiateLoginCommand"), 1);
}

TEST_F(LobbyContext, CommandsRunInMappingOrderAcrossConfigurationsBeforeListeners) {
    log->lines.clear();
    signal<TextureAtlasCreated>()->dispatch();
    signal<CheckRemainingTime>()->dispatch();
    EXPECT_EQ(log->lines,
              (std::vector<std::string>{"TextureAtlasCreatedCommand", "SetTextureAtlasCommand",
                                        "CheckRemainingCommand", "MobileRemainingCommand",
                                        "app hears remaining"}));
}

TEST_F(LobbyContext, MappingTheSameCommandAgainRunsItOncePerDispatch) {
    log->lines.clear();
    signal<InviteFriends>()->dispatch();
    EXPECT_EQ(log->count("InviteFriendsCommand"), 1);
}

TEST_F(LobbyContext, PayloadIsInjectedByTypeIntoAFreshCommandEachDispatch) {
    winLineCommands = 0;
    auto show = signal<ShowWinLineOnce>();
    show->dispatch(std::make_shared<WonLineVO>(WonLineVO{7}), true);
    show->dispatch(nullptr, false);
    EXPECT_EQ(winLineCommands, 2);
    // The trigger text is compared with what the signal reports about itself, so the test does not
    // depend on how a qualified name is spelled.
    const std::string name = show->qualifiedName();
    EXPECT_TRUE(log->has("line 7 first " + name)) << name;
    EXPECT_TRUE(log->has("line none again " + name));
}

TEST_F(LobbyContext, SignalsBecomeSingletonsByMappingAndValueMappingsStay) {
    auto core = context->injector().getInstance<UserModel>();
    EXPECT_EQ(core->initiateLogin, signal<InitiateLogin>());
    EXPECT_EQ(signal<TextureAtlasCreated>(), signal<TextureAtlasCreated>());

    // If mapping the command had replaced the value mapped earlier, UserModel-style holders of the
    // first signal would be cut off. One dispatch on the injected signal has to reach the command
    // exactly once.
    log->lines.clear();
    signal<PreMapped>()->dispatch();
    EXPECT_EQ(log->lines, (std::vector<std::string>{"PreMappedCommand"}));
}

TEST_F(LobbyContext, TypeMappingGivesNewInstancesAndValueMappingTheSameOne) {
    auto& in = context->injector();
    // Both returned pointers live until the comparison is done, so the second object cannot reuse
    // the address of the first and look equal by chance.
    EXPECT_NE(in.getInstance<IDeviceService>(), in.getInstance<IDeviceService>());
    EXPECT_EQ(in.getInstance<ITouchService>(), in.getInstance<ITouchService>());
}

TEST_F(LobbyContext, DetainedCommandLivesUntilReleased) {
    signal<StartWaiting>()->dispatch();
    EXPECT_FALSE(waiting.expired());
    signal<Done>()->dispatch();
    EXPECT_TRUE(waiting.expired());

    // The second round shows the other way out: destroying the context lets go of a detained
    // command even though Done is never dispatched for it.
    signal<StartWaiting>()->dispatch();
    EXPECT_FALSE(waiting.expired());
    context->destroy();
    EXPECT_TRUE(waiting.expired());
}

TEST_F(LobbyContext, HeaderButtonsGetOnlyTheMediatorTheirGuardLetsThrough) {
    std::vector<std::shared_ptr<LobbyHeaderButton>> buttons;
    for (const char* name : {"lobbyButton", "playerLevel", "creditsButton", "freeCreditsButton"}) {
        buttons.push_back(std::make_shared<LobbyHeaderButton>(name));
    }
    for (auto& b : buttons) {
        log->lines.clear();
        app->addChild(b);
        // The log shows that mappings are handled one after another: the credits mapping is asked,
        // built, hooked and initialized before the guard of the next mapping is asked.
        if (b->name == "creditsButton") {
            EXPECT_EQ(log->lines,
                      (std::vector<std::string>{
                          "guard creditsButton asks creditsButton", "credit made", "credit hook",
                          "credit init with pill", "guard freeCreditsButton asks creditsButton",
                          "guard playerLevel asks creditsButton"}));
        }
    }
    auto& map = context->mediatorMap();
    // "lobbyButton" matches every interface but no guard, so it ends up with no mediator. The
    // other three names each satisfy exactly one guard.
    EXPECT_EQ(map.mediatorCount(*buttons[0]), 0u);
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        EXPECT_EQ(map.mediatorCount(*buttons[i]), 1u) << buttons[i]->name;
    }
}

TEST_F(LobbyContext, MediatorsEndWithTheirViewAndComeBackWithIt) {
    auto container = std::make_shared<fake::Node>("container");
    auto icon = std::make_shared<GameIcon>("icon");
    container->addChild(icon);  // not on the stage yet
    EXPECT_EQ(context->mediatorMap().mediatorCount(*icon), 0u);

    log->lines.clear();
    // Adding a container reaches the views already inside it, so the icon is mediated now although
    // it was added to its parent earlier.
    app->addChild(container);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"icon made", "icon initialize",
                                                    "clickable made", "clickable initialize"}));
    signal<InviteFriends>()->dispatch();
    EXPECT_TRUE(log->has("icon hears invite"));

    log->lines.clear();
    app->removeChild(container);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"icon destroy", "clickable destroy"}));
    log->lines.clear();
    signal<InviteFriends>()->dispatch();
    // The listener was added through addListener(), so it goes away together with the mediator and
    // the signal no longer reaches it.
    EXPECT_FALSE(log->has("icon hears invite"));

    log->lines.clear();
    app->addChild(container);
    // Coming back to the stage builds new mediators instead of reviving the destroyed ones, hence
    // a second "icon made".
    EXPECT_EQ(log->count("icon made"), 1);
    EXPECT_EQ(context->mediatorMap().mediatorCount(*icon), 2u);

    // Unmapping also ends mediators that are already live. The one from the GameIcon mapping is
    // untouched, so the count falls from 2 to 1.
    context->mediatorMap().unmap<IClickable>();
    EXPECT_TRUE(log->has("clickable destroy"));
    EXPECT_EQ(context->mediatorMap().mediatorCount(*icon), 1u);
}

// The game's context: its view lies under the lobby's view.
struct LevelUpdated : Signal<int> {};
// Takes its level from the int payload of LevelUpdated, injected by type, and its Log through the
// parent context, as the game context maps none of its own.
struct GameLevelCommand : Command {
    explicit GameLevelCommand(Injector& in)
        : log(in.getInstance<Log>()), level(in.getInstance<int>()) {}
    void execute() override { log->add("game level " + std::to_string(*level)); }
    std::shared_ptr<Log> log;
    std::shared_ptr<int> level;
};

TEST_F(LobbyContext, ChildContextFallsBackToTheParentAndLeavesItWhenDestroyed) {
    // Mapped in the parent first, so the child's command mapping attaches to this instance instead
    // of creating a mapping of its own. That is why a dispatch through the parent reaches the
    // game's command.
    context->injector().mapSingleton<LevelUpdated>();
    auto gameRoot = std::make_shared<fake::Node>("game");
    // The game's root has to hang under the lobby's view before its context starts, since that
    // position is what links the two contexts.
    app->addChild(gameRoot);
    auto game = Context::create(gameRoot);
    game->initialize();
    ASSERT_EQ(game->parent(), context);

    EXPECT_EQ(game->injector().getInstance<UserModel>(),
              context->injector().getInstance<UserModel>());
    game->commandMap().map<LevelUpdated>().toCommand<GameLevelCommand>();
    EXPECT_FALSE(game->injector().hasMapping<LevelUpdated>());
    signal<LevelUpdated>()->dispatch(5);
    EXPECT_TRUE(log->has("game level 5"));

    game->destroy();
    EXPECT_EQ(game->parent(), nullptr);
    log->lines.clear();
    signal<LevelUpdated>()->dispatch(6);
    EXPECT_TRUE(log->lines.empty());
    // With the parent gone there is nothing to fall back to, so the same request that succeeded
    // above now throws.
    EXPECT_THROW(game->injector().getInstance<UserModel>(), platform::inject::InjectionError);
}

}  // namespace
