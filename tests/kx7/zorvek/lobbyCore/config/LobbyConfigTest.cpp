/*
 * Starts the menu, core, mobile and profile configurations together in one context and checks the
 * wiring that results: which commands a signal runs and in what order, which instances the
 * injector hands out, and which mediators the views get. The context is built from configure()
 * when a test calls start(); after that a test dispatches signals and reads the names of the
 * commands that ran with takeRan(). Reading also empties that list, so a test calls takeRan() once
 * beforehand to drop what earlier steps ran. A callback that should act in the middle of
 * configuring goes into Probe::run before start().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/ProfileView/ProfileViewConfig.hpp"
#include "kx7/zorvek/ProfileView/signal/ProfileSignals.hpp"
#include "kx7/zorvek/creditMenuService/service/IInAppPurchaseService.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/Fonts.hpp"
#include "kx7/zorvek/facebookService/core/IFacebookService.hpp"
#include "kx7/zorvek/lobbyCore/ILobbyCore.hpp"
#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/config/LobbyCoreConfig.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyCoreModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ILoaderService.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyHeaderButton.hpp"
#include "kx7/zorvek/loginService/ILoginUserModel.hpp"
#include "kx7/zorvek/mobileLobby/config/MobileLobbyConfig.hpp"
#include "kx7/zorvek/mobileLobby/service/TouchServiceMobileLobby.hpp"
#include "kx7/zorvek/mobileLobby/signal/MobileSignals.hpp"
#include "kx7/zorvek/mobileMenu/VuvizoDizavMenu.hpp"
#include "kx7/zorvek/mobileMenuCore/MenuConfig.hpp"
#include "kx7/zorvek/mobileMenuCore/model/MenuModels.hpp"
#include "kx7/zorvek/mobileMenuCore/view/MenuViewContracts.hpp"
#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/native/NativeServices.hpp"
#include "vuvizodizav/net/IService.hpp"
#include "vuvizodizav/slots/intern/service/IDeviceService.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/animation/AnimationSignals.hpp"
#include "vuvizodizav/slots/intern/signal/connection/ConnectionSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LevelButton.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/ProgressBar.hpp"

namespace {

namespace inject = platform::inject;
namespace native = platform::native;
using lobbytest::FakeLobbyCore;
namespace ls = kx7::zorvek::lobbyCore::signal;
namespace gs = vuvizodizav::slots::intern::signal;
using kx7::zorvek::lobbyCore::model::UserModel;
using kx7::zorvek::lobbyCore::view::LobbyHeaderButton;
using kx7::zorvek::mobileLobby::config::MobileLobbyConfig;

// Runs between the mobile and the profile configuration: what holds before the context has
// finished initializing.
struct Probe {
    // Static because the context constructs the Probe itself, so a test has no object to hand its
    // callback to. It must be set before start().
    static inline std::function<void(inject::Injector&)> run;
    explicit Probe(inject::Injector& in) {
        // Tests that set no callback still get a Probe, which then does nothing.
        if (run) {
            run(in);
        }
    }
};

class LobbyConfigTest : public lobbytest::LobbyContextFixture {
  protected:
    void TearDown() override {
        // The callback outlives the test otherwise, and it captures the test's locals by
        // reference; the next test's start() would call it with those locals gone.
        Probe::run = nullptr;
        LobbyContextFixture::TearDown();
    }
    void configure(inject::Context& c) override {
        // The order of this list matters: moving Probe would change what levelBeforeProfile,
        // rootMediatorsBeforeInit and checksWhileConfiguring stand for.
        c.configure<kx7::zorvek::mobileMenuCore::MenuConfig,
                    kx7::zorvek::lobbyCore::config::LobbyCoreConfig, MobileLobbyConfig, Probe,
                    kx7::zorvek::ProfileView::ProfileViewConfig>();
    }
};

using Ran = std::vector<std::string>;

TEST_F(LobbyConfigTest, StartUpRunsOnlyTheNotificationsInitAndKeepsTheApplicationsLogLevel) {
    int levelBeforeProfile = 0;
    std::size_t rootMediatorsBeforeInit = 0;
    // Both values are copied into locals because they describe the state in the middle of
    // configuring, which can no longer be read once start() has returned.
    Probe::run = [&](inject::Injector& in) {
        levelBeforeProfile = in.getInstance<inject::Context>()->logLevel();
        rootMediatorsBeforeInit = in.getInstance<inject::MediatorMap>()->mediatorCount(*root);
    };
    // A level no configuration would pick: none of them may change it for the others.
    const int applicationLevel = inject::Context::defaultLogLevel();
    inject::Context::setDefaultLogLevel(inject::kLogWarning);
    start();
    // The default level is shared by the whole process, so it is put back before any check can end
    // the test. The context took its level when it was created, which is why it still reports
    // kLogWarning below.
    inject::Context::setDefaultLogLevel(applicationLevel);
    EXPECT_EQ(levelBeforeProfile, inject::kLogWarning);
    EXPECT_EQ(context->logLevel(), inject::kLogWarning);
    // The root's mediator exists although no view was added.
    EXPECT_EQ(rootMediatorsBeforeInit, 1u);
    // The network service's first reading at its creation went nowhere.
    EXPECT_EQ(takeRan(), Ran{"InitNotificationsServiceCommand"});
    EXPECT_TRUE(root->statusWords.empty());
}

TEST_F(LobbyConfigTest, CommandsRunOncePerDispatchInMappingOrder) {
    start();
    // Drops the commands of the start-up, which would otherwise count towards the first case.
    takeRan();
    struct Case {
        const char* what;
        std::function<void()> dispatch;
        Ran expected;
    };
    // Each case compares the whole list, so a command that runs twice fails just like a missing
    // one or a wrong order. The invite case depends on this: if the mappings of the two
    // configurations added up, its list would hold two entries.
    const std::vector<Case> cases = {
        {"free-credit time: the model's countdown, then the notification",
         [&] { get<ls::CheckRemainingTimeForFreeCredits>()->dispatch(nullptr); },
         {"CheckRemainingTimeForFreeCreditsCommand",
          "CreateNativeNotificationForRemainingTimeForFreeCreditsCommand"}},
        {"invite, mapped by both configurations",
         [&] { get<kx7::zorvek::ProfileView::signal::InviteFriendsRequested>()->dispatch(); },
         {"InviteFriendsRequestedCommand"}},
        {"profile sign-out",
         [&] { get<kx7::zorvek::ProfileView::signal::LogOutRequested>()->dispatch(); },
         {"LogOutCommand"}},
        {"lobby log-out", [&] { get<ls::LogOut>()->dispatch(); }, {"LogOutCommand"}},
        {"credit check from the user model",
         [&] { get<ls::UserModelFacebookCreditsUpdate>()->dispatch(); },
         {"UserCreditsFacebookCheckCommand"}},
        {"credit check from the credits model",
         [&] { get<ls::CreditModelCreditsUpdate>()->dispatch(); },
         {"UserCreditsFacebookCheckCommand"}},
        {"a spin reply refused the session: the user model logs in again",
         [&] { get<gs::spin::ResetLoginAfterSpinFailure>()->dispatch("10014"); },
         {"ReLoginAfterSpinFailureCommand", "InitiateLoginCommand"}},
        // The free-credits check asks the server, and the transport buffers the request.
        {"notifications back on",
         [&] { get<kx7::zorvek::mobileLobby::signal::ReinstateNotifications>()->dispatch(); },
         {"ReinstateNotificationsCommand", "CheckFreeCreditsCommand",
          "BufferRequestFromServiceCommand"}},
    };
    // The cases share one context and run one after the other; takeRan() empties the list each
    // time, so a case sees its own commands and not those of the case before.
    for (const auto& c : cases) {
        c.dispatch();
        EXPECT_EQ(takeRan(), c.expected) << c.what;
    }
}

TEST_F(LobbyConfigTest, UserModelHoldsTheContextsGameSharedSignals) {
    start();
    auto user = get<UserModel>();
    // Compares the interface part of the model, because the address of a base class inside an
    // object can differ from the address of the object itself.
    EXPECT_EQ(get<kx7::zorvek::loginService::ILoginUserModel>().get(),
              static_cast<kx7::zorvek::loginService::ILoginUserModel*>(user.get()));
    // Plain addresses let signals of different types share one table. What counts is identity: a
    // second signal of the same type would take listeners without ever reaching them from the
    // model.
    struct Case {
        const char* property;
        const void* held;
        const void* singleton;
    };
    const std::vector<Case> cases = {
        {"playerLevelUpdated", user->playerLevelUpdated().get(),
         get<gs::menu::LevelUpdated>().get()},
        {"newLevelCreditsReceived", user->newLevelCreditsReceived().get(),
         get<gs::menu::NewLevelNotificationReady>().get()},
        {"updateSettingsInsideGame", user->updateSettingsInsideGame().get(),
         get<gs::menu::UpdateSettingsInsideGame>().get()},
        {"promoCodeCreditsReceived", user->promoCodeCreditsReceived().get(),
         get<gs::PromoCodeGameNotificationReadySignal>().get()},
        {"updateCreditMeterBarInsideGame", user->updateCreditMeterBarInsideGame().get(),
         get<gs::credits::UpdateCreditMeterInsideGameForNewLevel>().get()},
        {"updateUserTokenAfterReLoginWhilePlaying",
         user->updateUserTokenAfterReLoginWhilePlaying().get(),
         get<gs::animation::UpdateGameUTokenAfterReLogin>().get()},
        {"maxBetOfPlayingGameUpdatedSignal", user->maxBetOfPlayingGameUpdatedSignal().get(),
         get<gs::MaxBetOfPlayingGameUpdated>().get()},
        {"purchaseProcessInGameFinished", user->purchaseProcessInGameFinished().get(),
         get<gs::PurchaseProcessInGameFinished>().get()},
        {"purchaseServiceInitialized", user->purchaseServiceInitialized().get(),
         get<gs::PurchaseServiceProcessInGameFinished>().get()},
    };
    for (const auto& c : cases) {
        // Without this check two null pointers would pass the comparison below as the same
        // instance.
        EXPECT_NE(c.held, nullptr) << c.property;
        EXPECT_EQ(c.held, c.singleton) << c.property;
    }
}

TEST_F(LobbyConfigTest, InitiateLoginRunsOnlyWhileConnected) {
    start();
    // Only the second dispatch is compared. Whatever the first login sets off is dropped together
    // with the start-up commands.
    get<ls::InitiateLogin>()->dispatch();
    takeRan();
    get<ls::InitiateLogin>()->dispatch();
    EXPECT_EQ(takeRan(), Ran{"InitiateLoginCommand"});

    network->setState({false, false});
    // Losing the connection runs commands of its own; they are removed here so that the empty list
    // below speaks for the login alone.
    takeRan();
    get<ls::InitiateLogin>()->dispatch();
    EXPECT_EQ(takeRan(), Ran{});
}

TEST_F(LobbyConfigTest, ConnectionWordsReachTheGameAndTheSplashOnlyAfterInitializing) {
    int checksWhileConfiguring = 0;
    // The listener is added and the connection lost inside the Probe, while start() is still
    // running, so the loss falls before initializing has finished.
    Probe::run = [&](inject::Injector& in) {
        in.getInstance<ls::NetworkStatus>()->add(
            [&](const std::shared_ptr<ls::NetworkStatusVO>&) { ++checksWhileConfiguring; });
        network->setState({false, false});
    };
    start();
    // Detected while configuring: the network check only, nothing on the splash.
    EXPECT_EQ(checksWhileConfiguring, 1);
    EXPECT_TRUE(root->statusWords.empty());
    takeRan();

    bool announced = true;
    // Keeps the latest state the network check passed on, to compare it with the state set on the
    // network: the first of the two values is what isConnected() reports.
    get<ls::NetworkStatus>()->add(
        [&](const std::shared_ptr<ls::NetworkStatusVO>& s) { announced = s->isConnected(); });
    network->setState({true, false});
    // These two commands are the whole list: the session is not started again here, unlike on the
    // return after the later loss.
    EXPECT_EQ(takeRan(), (Ran{"CheckNetworkCommand", "NotificationInsideTheGameCommand"}));
    EXPECT_TRUE(announced);
    EXPECT_EQ(root->statusWords, std::vector<std::string>{"internetConnectionOk"});

    network->setState({false, false});
    EXPECT_FALSE(announced);
    EXPECT_EQ(root->loadingHidden, 1);
    // Drops the commands run by the loss, so the next list starts with the return online.
    takeRan();
    // Back online after a loss: the server session starts again, the login service first; the
    // configuration request it sends is waited for.
    network->setState({true, true});
    EXPECT_EQ(takeRan(), (Ran{"CheckNetworkCommand", "NotificationInsideTheGameCommand",
                              "InitializeQuilloServicesCommand", "CheckForUserRegistrationCommand",
                              "BufferRequestFromServiceCommand"}));
}

TEST_F(LobbyConfigTest, TypeAndValueMappingsHandOutTheRightInstances) {
    start();
    using kx7::zorvek::mobileLobby::service::ITouchService;
    // Asking twice tells the two kinds of mapping apart: the touch service is one shared instance,
    // while the device service is a new one for each request. Both pointers are alive during the
    // comparison, so a freed address cannot be reused and make two instances look like one.
    EXPECT_EQ(get<ITouchService>(), get<ITouchService>());
    using vuvizodizav::slots::intern::service::IDeviceService;
    EXPECT_NE(get<IDeviceService>(), get<IDeviceService>());

    // The social-network service's own signal is the one everybody gets, and its dispatch runs
    // the command; the same for the store service.
    auto facebook = get<kx7::zorvek::facebookService::core::IFacebookService>();
    EXPECT_EQ(get<kx7::zorvek::facebookService::mobile::signal::UserDataRecieved>(),
              facebook->userDataReceived());
    takeRan();
    facebook->userDataReceived()->dispatch(
        std::make_shared<kx7::zorvek::facebookService::mobile::vo::UserDataVO>());
    EXPECT_EQ(takeRan(), Ran{"UserDataRecievedCommand"});

    auto store = get<kx7::zorvek::creditMenuService::service::IInAppPurchaseService>();
    EXPECT_EQ(get<kx7::zorvek::creditMenuService::signal::IOSinAppPurchaseSucceed>(),
              store->iOSinAppPurchaseSucceed());
    // The signal goes out with a null purchase, since only the name of the command that runs is
    // checked.
    store->iOSinAppPurchaseSucceed()->dispatch(nullptr);
    EXPECT_EQ(takeRan(), Ran{"CreditPurchaseSucceedHandlerCommand"});

    // A running game's context reaches the same game-shared instances through this injector.
    auto game = context->sharedInjector()->createChild();
    // The child has no mappings of its own, so each lookup has to be answered by the shared
    // injector it was created from. An instance made for the child would differ from the lobby's
    // and its listeners would hear nothing.
    EXPECT_EQ(game->getInstance<gs::menu::LevelUpdated>(), get<gs::menu::LevelUpdated>());
    EXPECT_EQ(game->getInstance<gs::PurchaseServiceProcessInGameFinished>(),
              get<gs::PurchaseServiceProcessInGameFinished>());
    EXPECT_EQ(game->getInstance<gs::connection::ConnectionStatusSignal>(),
              get<gs::connection::ConnectionStatusSignal>());
}

// Records what the promotion load is asked for.
class PromotionLoader : public kx7::zorvek::lobbyCore::service::ILoaderService {
  public:
    // Null until the test sets the member, which it does before it maps the loader.
    std::shared_ptr<platform::display::AssetManager> assetManagerNetwork() const override {
        return network;
    }
    std::shared_ptr<platform::display::AssetManager> assetManager() const override {
        return nullptr;
    }
    void loadAssets() override {}
    void resetMobileLoaderService() override {}
    void loadCreditsAssetsFromNetwork(
        const std::shared_ptr<kx7::zorvek::lobbyCore::service::vo::NetworkInformationVO>& info,
        const std::string& screenSize) override {
        // Keeps the shared pointer itself, so the test can check that the very same object arrived
        // and not just an equal one.
        asked.emplace_back(info, screenSize);
    }
    void addExternalPathsToDownload(const std::string&) override {}
    void resetPathsList() override {}

    std::shared_ptr<platform::display::AssetManager> network;
    std::vector<std::pair<
        std::shared_ptr<kx7::zorvek::lobbyCore::service::vo::NetworkInformationVO>, std::string>>
        asked;
};

TEST_F(LobbyConfigTest, AtlasAndPromotionPicturesReachTheirHolders) {
    start();
    // Both commands of the atlas signal ran: the friends list holds the lobby atlas.
    auto atlas = std::make_shared<platform::display::TextureAtlas>(
        platform::display::Texture::fromPixels(*painter, platform::gpu::Pixels(4, 4)));
    takeRan();
    // The test dispatches no atlas signal itself: setting the atlas on the model has to set off
    // the commands.
    get<kx7::zorvek::lobbyCore::model::LobbyCoreModel>()->setMobileLobbyTextureAtlas(atlas);
    EXPECT_EQ(get<kx7::zorvek::facebookFriendsMenuViews::Models::Fonts>()->lobbyTextureAtlas(),
              atlas);
    // Holding it, the friends list builds its rows through the profile's own command.
    const auto commands = takeRan();
    // Looks for the one command instead of comparing the whole list, because setting the atlas
    // runs others as well.
    EXPECT_NE(std::find(commands.begin(), commands.end(), "TextureAtlasCreatedCommand"),
              commands.end());

    auto loader = std::make_shared<PromotionLoader>();
    loader->network = std::make_shared<platform::display::AssetManager>(*painter);
    // The loader is created after start() and still takes effect, because it is looked up when the
    // command runs. It has to be mapped before the dispatch below.
    context->injector().mapValue<kx7::zorvek::lobbyCore::service::ILoaderService>(loader);
    auto info = std::make_shared<kx7::zorvek::lobbyCore::service::vo::NetworkInformationVO>(
        0, "http://res.test/promotions/",
        std::vector<std::shared_ptr<kx7::zorvek::lobbyCore::service::vo::ItemsDownloadVO>>{});
    get<ls::LoadAssetsFromNetwork>()->dispatch(info);
    // Stops the test here on a wrong count, since the next lines read asked[0], which an empty
    // list does not have.
    ASSERT_EQ(loader->asked.size(), 1u);
    EXPECT_EQ(loader->asked[0].first, info);
    // The fake device is no Apple one: the phone size class.
    EXPECT_EQ(loader->asked[0].second, "4");

    auto promotions = get<kx7::zorvek::lobbyCore::model::PromotionsModel>();
    std::string sizeWhenAnnounced;
    // Reads the size inside the listener to check the order: the model must have stored it before
    // it announces the assets. A look after the dispatch could not tell whether it was stored too
    // late.
    promotions->assetLoaded().add([&] { sizeWhenAnnounced = promotions->screenSize(); });
    // A size other than the "4" requested above shows that the model takes it from the signal and
    // not from the device.
    get<ls::AssetsLoadedFromNetwork>()->dispatch("9");
    EXPECT_EQ(sizeWhenAnnounced, "9");
    EXPECT_TRUE(promotions->initialized());
    EXPECT_EQ(promotions->promotionsAssetManager(), loader->network);
}

TEST_F(LobbyConfigTest, ConfigureMenuPutsTheMediatedSideMenuOnTheRoot) {
    start();
    get<ls::ConfigureMenu>()->dispatch();
    // The two asserts guard what follows: children[0] needs an entry, and *menu needs a cast that
    // succeeded. The test adds no view tree of its own, so the dispatch alone must create the
    // menu, attach it and give it its mediator.
    ASSERT_EQ(root->children.size(), 1u);
    auto menu =
        std::dynamic_pointer_cast<kx7::zorvek::mobileMenu::VuvizoDizavMenu>(root->children[0]);
    ASSERT_TRUE(menu);
    EXPECT_EQ(context->mediatorMap().mediatorCount(*menu), 1u);
}

namespace menuView = kx7::zorvek::mobileMenuCore::view;

// A menu view that implements two of the menu's contracts.
class FakeMenuButton : public inject::View,
                       public menuView::ICategoryButton,
                       public menuView::ISubCategoryButton {
  public:
    void setLabel(const std::string&) override {}
    void disable() override {}
    void enable() override {}
    bool isSelected() const override { return false; }
    void addSubcategories(const std::string&) override {}
    void onCultureChange() override {}
    void deselectSubCategories() override {}
    void deSelect() override {}
    void select() override {}
    // Both getters return the same signal. That is enough here, because the test counts mediators
    // and sends no selection.
    menuView::IdSignal& selected() override { return chosen; }
    menuView::IdSignal& subCatSelected() override { return chosen; }
    std::vector<std::shared_ptr<menuView::ISubCategoryButton>> subCategoryItems() const override {
        return {};
    }
    const std::string& id() const override { return name; }
    menuView::IdSignal chosen;
    // id() returns a reference, so the text has to live in the object.
    std::string name = "cat9";
};
// The counterpart with a single menu contract, which should therefore get one mediator where the
// button gets two.
class FakeMenuList : public inject::View, public menuView::IMenu {
  public:
    void drawMenu(const kx7::zorvek::mobileMenuCore::model::Icon&) override {}
    void addMenuItem(const std::string&, const std::string&, float, float, bool,
                     const kx7::zorvek::mobileMenuCore::model::SubCategoryList&,
                     const kx7::zorvek::mobileMenuCore::model::Icon&) override {}
    void onAllCategoriesAdded() override {}
    void onCultureChange() override {}
    menuView::PlainSignal& menuDrawn() override { return drawn; }
    std::vector<std::shared_ptr<menuView::ICategoryButton>> categoryItems() const override {
        return {};
    }
    float itemHeight() const override { return 40; }
    float itemWidth() const override { return 195; }
    menuView::PlainSignal drawn;
};

TEST_F(LobbyConfigTest, SideMenuSingletonsAndMediatorsLiveInTheLobbyContext) {
    start();
    namespace menu = kx7::zorvek::mobileMenuCore;
    // A shared_ptr<void> keeps the address of an object of any type, so signals and models fit
    // into one table.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<void>()> get;
    };
    const std::vector<Case> cases = {
        {"SelectCategory", [&] { return get<menu::signal::SelectCategory>(); }},
        {"CategoryToServer", [&] { return get<menu::signal::CategoryToServer>(); }},
        {"DisableCategory", [&] { return get<menu::signal::DisableCategory>(); }},
        {"AllLoaded", [&] { return get<menu::signal::AllLoaded>(); }},
        {"CategoryItemsModel", [&] { return get<menu::model::CategoryItemsModel>(); }},
        {"MenuImages", [&] { return get<menu::model::MenuImages>(); }},
        // Mapped to a command: the command map keeps its one instance.
        {"CultureChange", [&] { return get<menu::signal::CultureChange>(); }},
    };
    for (const auto& c : cases) {
        // The first pointer is held while the second is requested, so equal addresses really mean
        // one instance. The check for null comes first because two null results would also be
        // equal.
        auto first = c.get();
        EXPECT_TRUE(first) << c.what;
        EXPECT_EQ(first, c.get()) << c.what;
    }
    // A second configuration object on the same injector: its getters must return the signals the
    // context already uses, not fresh ones that nobody listens to.
    menu::MenuConfig config(context->injector());
    EXPECT_EQ(config.getEnableSignal(), get<menu::signal::EnableMenu>());
    EXPECT_EQ(config.getCultureSignal(), get<menu::signal::CultureChange>());

    takeRan();
    get<menu::signal::CultureChange>()->dispatch("de");
    get<menu::signal::LoadCategories>()->dispatch();
    EXPECT_EQ(takeRan(), (Ran{"CultureChangeCommand", "LoadCategoriesCommand"}));

    // Dispatching the tree's added signal is all it takes to announce a view to the context, so
    // the views need neither a stage nor drawing.
    inject::ViewTree tree;
    context->addViewTree(tree);
    auto button = std::make_shared<FakeMenuButton>();
    auto list = std::make_shared<FakeMenuList>();
    tree.added.dispatch(button);
    tree.added.dispatch(list);
    // One mediator per contract the view implements.
    EXPECT_EQ(context->mediatorMap().mediatorCount(*button), 2u);
    EXPECT_EQ(context->mediatorMap().mediatorCount(*list), 1u);
}

TEST_F(LobbyConfigTest, GameLevelViewsFollowTheUserModelsLevelRecordsOfTheirType) {
    start();
    inject::ViewTree tree;
    context->addViewTree(tree);
    namespace button = vuvizodizav::slots::intern::view::menu::button;
    using gs::menu::PlayerLevelVO;
    auto bar = std::make_shared<button::ProgressBar>();
    // The name of the bar says which type of level record it follows. The record with level 3
    // carries the player type and must leave the bar at 0; the one with 5, 60 and 200 carries the
    // bar's type and is taken over.
    bar->setName(PlayerLevelVO::LEVEL_TYPE_GAME_LEVEL);
    tree.added.dispatch(bar);
    auto levels = get<UserModel>()->playerLevelUpdated();
    levels->dispatch(
        std::make_shared<PlayerLevelVO>(3, 40, 100, PlayerLevelVO::LEVEL_TYPE_PLAYER_LEVEL));
    // The bar's caption fades out before each update.
    time_.advance(600);
    // The clock was moved on first because an update shows up late: checked at once, the bar would
    // read 0 even if it had wrongly accepted the record.
    EXPECT_EQ(bar->level(), 0);
    levels->dispatch(
        std::make_shared<PlayerLevelVO>(5, 60, 200, PlayerLevelVO::LEVEL_TYPE_GAME_LEVEL));
    time_.advance(600);
    EXPECT_EQ(bar->level(), 5);
    EXPECT_EQ(bar->experience(), 60);
    EXPECT_EQ(bar->experiencePerLevel(), 200);

    auto levelButton = std::make_shared<button::LevelButton>();
    levelButton->init(nullptr);
    tree.added.dispatch(levelButton);
    // The cast to Signal<> gives access to dispatch(), which takes the place of a real tap on the
    // button.
    std::dynamic_pointer_cast<platform::signals::Signal<>>(levelButton->clickedSignal())
        ->dispatch();
    EXPECT_TRUE(levelButton->progressTextField()->visible());
    // Moves the fixture's clock instead of waiting; by then the text shown by the tap must be
    // hidden again.
    time_.advance(2600);
    EXPECT_FALSE(levelButton->progressTextField()->visible());
}

TEST_F(LobbyConfigTest, HeaderButtonsGetTheMediatorOfTheirNameOnly) {
    start();
    auto assets = get<platform::display::AssetManager>();
    platform::gpu::Pixels pixels(4, 4);
    // The textures are registered before a button is added, so that they are there when the credit
    // meter is built. Their content does not matter, so one small block of pixels serves all four.
    for (const char* name : {"HomeButtonLeft.png", "HomeButtonCenter.png", "HomeButtonRight.png",
                             "creditsButton.png"}) {
        assets->addTexture(name, platform::display::Texture::fromPixels(*painter, pixels));
    }
    inject::ViewTree tree;
    context->addViewTree(tree);
    struct Case {
        const char* name;
        std::size_t mediators;
    };
    // All four buttons are of the same class, so the type alone would give them equal counts. The
    // 0 for "lobbyButton" shows that the name decides.
    for (const Case c : {Case{"lobbyButton", 0}, Case{"creditsButton", 1},
                         Case{"freeCreditsButton", 1}, Case{"playerLevel", 1}}) {
        auto button = std::make_shared<LobbyHeaderButton>();
        // The name has to be set before the button is announced, since the mediator is chosen by
        // it at that moment.
        button->setName(c.name);
        tree.added.dispatch(button);
        EXPECT_EQ(context->mediatorMap().mediatorCount(*button), c.mediators) << c.name;
        // Only the credit meter is built, and built before its mediator wrote the credits.
        if (std::string(c.name) == "creditsButton") {
            ASSERT_TRUE(button->pill());
            EXPECT_EQ(button->label()->text(), "0");
        } else {
            EXPECT_FALSE(button->pill()) << c.name;
        }
    }
}

TEST_F(LobbyConfigTest, ExhaustedResendsFailTheStartOnlyForTheConfigurationRequest) {
    start();
    std::vector<std::string> statuses;
    get<ls::DownloadingAssetsStatus>()->add([&](const std::string& s) { statuses.push_back(s); });
    auto retryFailed =
        get<kx7::zorvek::mobileLobby::signal::HandleRetryMessageErrorByActionTypeSignal>();
    // The signal carries the action type of the request that was given up. Another type and an
    // empty one must both leave the statuses alone; "GetConfig" then adds exactly one.
    for (const char* other : {"GetPlayerInfo", ""}) {
        retryFailed->dispatch(other);
    }
    EXPECT_TRUE(statuses.empty());
    retryFailed->dispatch("GetConfig");
    EXPECT_EQ(statuses, std::vector<std::string>{"errorLoadingApp"});
}

TEST_F(LobbyConfigTest, SplashShowsDownloadErrorsOnlyWhileOnline) {
    start();
    auto status = get<ls::DownloadingAssetsStatus>();
    // No status word yet: nothing reaches the splash.
    status->dispatch("errorDownloadingConfig");
    EXPECT_EQ(root->assetsText, "");

    // From this word on the splash counts as online and shows download messages; the same kind of
    // message sent before it was dropped.
    get<gs::ShowNotificationInsideTheGame>()->dispatch("internetConnectionOk");
    struct Case {
        const char* word;
        const char* text;
        // The attempt number the root holds after the word. The cases build on each other, so
        // their order matters: the first two words leave it at 0, the two asset retries raise it
        // to 1 and then 2, and after the config retry, whose text has no "{x}", it is still 2.
        int attempt;
    };
    // The retry text goes to the root as a template: the root writes "1/3" for "{x}".
    for (const Case c :
         {Case{"errorDownloadingAssets",
               "Error while loading assets from network, please close the app and try again.", 0},
          Case{"errorLoadingApp", "Error while loading app, please close the app and try again.",
               0},
          Case{"errorDownloadingAssetsRetry",
               "Error while loading, attempting to load again ({x}).", 1},
          Case{"errorDownloadingAssetsRetry",
               "Error while loading, attempting to load again ({x}).", 2},
          Case{"errorDownloadingConfigRetry",
               "Error while loading config, attempting to load again...", 2}}) {
        status->dispatch(c.word);
        EXPECT_EQ(root->assetsText, c.text) << c.word;
        EXPECT_EQ(root->attempts, c.attempt) << c.word;
    }
    EXPECT_EQ(root->timeOutsRemoved, 2);

    // Once the lobby is shown the splash stops following the network.
    get<ls::VisualContextIntialized>()->dispatch();
    // Announced a second time on purpose: the splash may be removed just once.
    get<ls::VisualContextIntialized>()->dispatch();
    EXPECT_EQ(root->splashRemoved, 1);
    get<gs::ShowNotificationInsideTheGame>()->dispatch("noInternetConnection");
    // The list still holds the single word from the beginning of the test, so the loss sent after
    // the splash was removed did not reach the root.
    EXPECT_EQ(root->statusWords, std::vector<std::string>{"internetConnectionOk"});
}

TEST_F(LobbyConfigTest, StoredServerUrlReplacesTheBuiltInRootOnlyWhenItIsAWebAddress) {
    const std::string builtIn = "https://built.in/web";
    struct Case {
        // Kept as JSON because the stored value can be of any type: null and the number 42 must
        // fall back to the built-in root just like an empty text.
        nlohmann::json stored;
        std::string expected;
    };
    // The file address shows that being a URL is not enough. The http and https addresses are
    // taken over unchanged, with port and path.
    for (const auto& c :
         {Case{nullptr, builtIn}, Case{"", builtIn}, Case{42, builtIn},
          Case{"file:///etc/passwd", builtIn},
          Case{"http://127.0.0.1:8080/web", "http://127.0.0.1:8080/web"},
          Case{"https://x.test/CasinoService1Sim/web", "https://x.test/CasinoService1Sim/web"}}) {
        EXPECT_EQ(MobileLobbyConfig::chooseServerRoot(c.stored, builtIn), c.expected)
            << c.stored.dump();
    }

    auto store = platform::runtime::LocalStore::get("serverURL");
    // Written before start(), because the configuration reads the stored address while it sets up
    // the network service.
    store->set("serverURL", "http://127.0.0.1:9/web");
    start();
    EXPECT_EQ(get<vuvizodizav::net::IService>()->rootURL(), "http://127.0.0.1:9/web");
}

TEST(TouchServiceMobileLobbyTest, SwipeDirectionAndDestroyWithoutRecognizer) {
    auto logger = std::make_shared<inject::Logger>("test", std::make_shared<int>(0));
    // The empty second argument leaves the service without a context view.
    kx7::zorvek::mobileLobby::service::TouchServiceMobileLobby touch(logger, {});
    std::vector<std::string> keys;
    touch.keyCodeSignal().add([&](const std::string& k) { keys.push_back(k); });
    // Called before initTouch(), when there is no recognizer to release. The listener added above
    // still receives the swipes that follow, so destroy() does not remove it.
    touch.destroy();
    EXPECT_FALSE(touch.hasRecognizer());
    // The sign of the offset picks the key: 25 gives "right" and -3 gives "left". An offset of
    // exactly 0 counts as "left".
    for (double offset : {25.0, 0.0, -3.0}) {
        touch.swiped(offset);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"right", "left", "left"}));
    // No stage under a missing context view: nothing to recognize on.
    touch.initTouch();
    EXPECT_FALSE(touch.hasRecognizer());
}

}  // namespace
