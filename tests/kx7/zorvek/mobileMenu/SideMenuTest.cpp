// The side menu in the lobby context, mounted by the lobby stage as at start-up, driven by
// synthetic touches on the manual clock: its list and sizes, the settings group's accordion,
// the drag and throw, the way a choice goes out to the lobby and comes back as the entry's
// mark, the network state, the culture, and the routing of entries to the content area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/command/EconomyCommands.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "kx7/zorvek/loginService/vo/LoggedInVO.hpp"
#include "kx7/zorvek/mobileMenu/MenuConstants.hpp"
#include "kx7/zorvek/mobileMenu/VuvizoDizavMenu.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"

namespace {

namespace display = platform::display;
namespace ls = kx7::zorvek::lobbyCore::signal;
namespace model = kx7::zorvek::lobbyCore::model;
namespace menu = kx7::zorvek::mobileMenu;
using kx7::zorvek::lobbyCore::view::MobileLobbyStage;
using Phase = display::TouchPhase;

class SideMenuTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        // The menu's shipped pictures in this test's application folder.
        std::filesystem::create_directories(application() / "embedded");
        std::filesystem::copy(std::filesystem::path(ML_ASSETS_DIR) / "embedded" / "mobileMenu",
                              application() / "embedded" / "mobileMenu",
                              std::filesystem::copy_options::recursive);
        // Offline at first: the session does not start.
        network->setState({false, false});
        start();
        layer = std::make_shared<display::Layer>(*painter, display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<MobileLobbyStage>();
        });
        layer->stage().setStageSize(568, 320);
        context->injector().mapValue(layer->stagePtr(), "background");
        get<model::UserModel>()->setFirstInstallation(true);
        roots.addLayer(layer->stage());
        roots.connect(context);
        // The stage joins as the lobby's root, and its mediator mounts the menu.
        layer->start();
        stage = std::dynamic_pointer_cast<MobileLobbyStage>(layer->root());
        auto atlas = lobbytest::lobbyTestAtlas(*painter);
        get<display::AssetManager>()->addTextureAtlas("sprites", atlas);
        get<ls::TextureAtlasCreated>()->dispatch(atlas);
        for (const auto& child : root->children) {
            if (auto found = std::dynamic_pointer_cast<menu::VuvizoDizavMenu>(child)) {
                sideMenu = found;
            }
        }
        chosen = get<ls::MenuCategorySelected>()->add(
            [this](const std::shared_ptr<menu::MenuCategoryVO>& vo) {
                picks.push_back(vo->category());
            });
        get<model::LobbyScreenModel>()->showScreen("Lobby");
        run(3000);
        // A returning player's lobby: the registration window goes.
        if (stage->registrationNotificationActive()) {
            stage->tweenRegistrationNotification();
            run(1000);
        }
        picks.clear();
    }

    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time_.advance(16);
            layer->nextFrame();
        }
    }
    // Stage units; a window pixel is half a unit.
    void tap(float x, float y) {
        layer->injectTouch(1, Phase::BEGAN, 2 * x, 2 * y);
        time_.advance(16);
        layer->injectTouch(1, Phase::ENDED, 2 * x, 2 * y);
    }
    void openMenu() {
        get<ls::MenuButtonClicked>()->dispatch(
            std::make_shared<ls::vo::MenuButtonClickedVO>("lobbyButton"));
        run(400);
        ASSERT_TRUE(stage->menuActive());
    }
    std::shared_ptr<menu::MenuView> list() { return sideMenu->menusContainer()->menu(); }
    std::shared_ptr<menu::CategoryButton> entry(const std::string& id) {
        for (const auto& button : list()->categoryButtons()) {
            if (button->id() == id) {
                return button;
            }
        }
        return nullptr;
    }
    std::shared_ptr<menu::SubCategoryButton> subEntry(const std::string& id) {
        for (const auto& sub : entry("cat6")->subCategoryButtons()) {
            if (sub->id() == id) {
                return sub;
            }
        }
        return nullptr;
    }
    // The middle of an entry, in stage units.
    float middleY(const std::shared_ptr<display::DisplayObject>& object) {
        return object->getBounds(nullptr).y + 20;
    }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const auto& button : list()->categoryButtons()) {
            out.push_back(button->textField()->text());
            for (const auto& sub : button->subCategoryButtons()) {
                out.push_back(sub->textField()->text());
            }
        }
        return out;
    }
    std::vector<std::string> marked() {
        std::vector<std::string> out;
        for (const auto& button : list()->categoryButtons()) {
            if (button->isSelected()) {
                out.push_back(button->id());
            }
            for (const auto& sub : button->subCategoryButtons()) {
                if (sub->isSelected()) {
                    out.push_back(sub->id());
                }
            }
        }
        return out;
    }

    platform::viewbridge::DisplayRoots roots;
    std::shared_ptr<display::Layer> layer;
    std::shared_ptr<MobileLobbyStage> stage;
    std::shared_ptr<menu::VuvizoDizavMenu> sideMenu;
    platform::signals::ScopedConnection chosen;
    std::vector<std::string> picks;
};

using Strings = std::vector<std::string>;

TEST_F(SideMenuTest, TheShippedListLiesInTheStagesMenuLayerAtItsSizesWithTheGroupOpen) {
    ASSERT_TRUE(sideMenu && sideMenu->initialized());
    const auto& container = sideMenu->menusContainer();
    ASSERT_TRUE(container && list());
    EXPECT_EQ(container->parent(), stage->menuContainer().get());
    ASSERT_EQ(list()->categoryButtons().size(), 5u);
    for (const auto& button : list()->categoryButtons()) {
        EXPECT_FLOAT_EQ(button->buttonHeight(), 40) << button->id();
        EXPECT_NEAR(button->buttonWidth(), 195.05, 0.01) << button->id();
        EXPECT_FLOAT_EQ(button->textField()->fontSize(), 12.5f) << button->id();
    }
    EXPECT_EQ(labels(), (Strings{"Lobby", "Sign into Facebook", "Achievements", "Tournaments",
                                 "Settings", "Game settings", "App settings", "About Us"}));
    // The group opened as it was built; the list is 200 high shut, 320 open.
    const auto group = entry("cat6");
    EXPECT_TRUE(group->expanded());
    EXPECT_FLOAT_EQ(group->clipHeight(), 160);
    EXPECT_FLOAT_EQ(group->y() + group->clipHeight(), 320);
    EXPECT_FLOAT_EQ(group->y(), 160);
    EXPECT_TRUE(entry("cat4")->disabled() && entry("cat5")->disabled());
    EXPECT_FLOAT_EQ(entry("cat4")->textField()->alpha(), 0.3f);
    // The grid shown at start-up marked the lobby's entry.
    EXPECT_EQ(marked(), Strings{"cat1"});
    EXPECT_EQ(entry("cat1")->textField()->color(), menu::Colours::ACTIVE_COLOR);
}

TEST_F(SideMenuTest, TheGroupOpensAndShutsByTapAndATapDuringTheSlideEndsItFullyOpenOrShut) {
    openMenu();
    const auto group = entry("cat6");
    const float y = middleY(group);
    tap(60, y);
    run(400);
    EXPECT_FALSE(group->expanded());
    EXPECT_FLOAT_EQ(group->clipHeight(), 40);
    ASSERT_TRUE(group->arrow());
    EXPECT_NEAR(group->arrow()->rotation(), 0, 1e-4);
    tap(60, y);
    run(400);
    EXPECT_FLOAT_EQ(group->clipHeight(), 160);
    EXPECT_NEAR(group->arrow()->rotation(), std::numbers::pi / 2, 1e-4);

    // Shut, and opened again a tenth of a second into the slide.
    tap(60, y);
    run(100);
    EXPECT_GT(group->clipHeight(), 40);
    EXPECT_LT(group->clipHeight(), 160);
    tap(60, y);
    run(400);
    EXPECT_TRUE(group->expanded());
    EXPECT_FLOAT_EQ(group->clipHeight(), 160);
    EXPECT_NEAR(group->arrow()->rotation(), std::numbers::pi / 2, 1e-4);
    // Nothing went out to the lobby.
    EXPECT_TRUE(picks.empty());
}

TEST_F(SideMenuTest, DraggedTheListFollowsAtHalfPastTheTopAndAlwaysComesBackToRest) {
    openMenu();
    struct Case {
        const char* what;
        float releaseX;
        int stepMs;  // between the finger's moves and before it lets go
    };
    const std::vector<Case> cases = {
        {"released on the menu", 60, 16},
        {"released over the lobby, outside the menu", 400, 16},
        // No time between the samples: a throw without speed.
        {"moved and released in one instant", 60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layer->injectTouch(1, Phase::BEGAN, 2 * 60, 2 * 100);
        for (int i = 1; i <= 4; ++i) {
            time_.advance(c.stepMs);
            layer->injectTouch(1, Phase::MOVED, 2 * 60, 2 * (100 + 10 * i));
        }
        EXPECT_FLOAT_EQ(list()->y(), 20);
        time_.advance(c.stepMs);
        layer->injectTouch(1, Phase::ENDED, 2 * c.releaseX, 2 * 140);
        run(1500);
        EXPECT_FLOAT_EQ(list()->y(), 0);
    }
    // A drag is no tap: nothing was chosen.
    EXPECT_TRUE(picks.empty());
}

TEST_F(SideMenuTest, ChoosingAppSettingsGoesOutTwiceShowsTheScreenOnceAndMarksTheEntry) {
    openMenu();
    int shown = 0;
    platform::signals::ScopedConnection counted =
        get<model::LobbyScreenModel>()->showScreenSignal().add([&](const auto&) { ++shown; });
    tap(60, middleY(subEntry("subCat5")));
    // The second is the confirmation of the entry, which the screen model ignores.
    EXPECT_EQ(picks, (Strings{"subCat5", "subCat5"}));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(get<model::LobbyScreenModel>()->screenActive(), "App Settings");
    EXPECT_EQ(marked(), Strings{"subCat5"});
    EXPECT_EQ(subEntry("subCat5")->textField()->color(), menu::Colours::SELECTED_COLOR);
    EXPECT_EQ(entry("cat1")->textField()->color(), menu::Colours::CATEGORY_TEXT);
    // The group stays open, and the content area closed the menu for the screen.
    EXPECT_TRUE(entry("cat6")->expanded());
    run(1500);
    EXPECT_FALSE(stage->menuActive());
    EXPECT_EQ(stage->mainContentContainer()->currentScreen(),
              stage->mainContentContainer()->appSettingsView());

    // "Lobby" brings the grid back and marks its entry again.
    openMenu();
    tap(60, middleY(entry("cat1")));
    run(1500);
    EXPECT_TRUE(stage->mainContentContainer()->gridIsCurrent());
    EXPECT_EQ(marked(), Strings{"cat1"});
}

TEST_F(SideMenuTest, MarksFollowTheScreenShownWhoeverOpenedIt) {
    openMenu();
    // The lobby's entry while the lobby is shown takes no tap.
    tap(60, middleY(entry("cat1")));
    EXPECT_TRUE(picks.empty());
    get<ls::NetworkStatus>()->dispatch([] {
        auto status = std::make_shared<ls::NetworkStatusVO>();
        status->setIsConnected(true);
        return status;
    }());
    tap(60, middleY(entry("cat2")));
    EXPECT_EQ(picks, Strings{"cat2"});

    auto complete = get<ls::ScreenChangeComplete>();
    complete->dispatch("Profile View");
    EXPECT_EQ(marked(), Strings{"cat2"});
    EXPECT_EQ(entry("cat2")->textField()->color(), menu::Colours::ACTIVE_COLOR);
    // Relabelled for a logout the profile entry shows unmarked; "Profile" keeps it marked.
    auto relabel = get<ls::SetTextByCategory>();
    relabel->dispatch(std::make_shared<menu::MenuCategoryVO>("cat2", "Profile"));
    EXPECT_EQ(entry("cat2")->textField()->color(), menu::Colours::ACTIVE_COLOR);
    EXPECT_TRUE(entry("cat2")->isSelected());
    relabel->dispatch(std::make_shared<menu::MenuCategoryVO>("cat2", "Sign into Facebook"));
    EXPECT_EQ(entry("cat2")->textField()->color(), menu::Colours::CATEGORY_TEXT);
    EXPECT_FALSE(entry("cat2")->isSelected());

    complete->dispatch("About Us");
    EXPECT_EQ(marked(), Strings{"subCat6"});
    // The wheel has no entry: every mark goes.
    complete->dispatch("Wheel Of Fortune");
    EXPECT_TRUE(marked().empty());
    // A screen the menu does not know leaves the marks.
    complete->dispatch("Lobby");
    complete->dispatch("login");
    EXPECT_EQ(marked(), Strings{"cat1"});
}

TEST_F(SideMenuTest, OfflineTheProfileEntryIsDimmedAndTakesNoTaps) {
    openMenu();
    auto status = std::make_shared<ls::NetworkStatusVO>();
    get<ls::NetworkStatus>()->dispatch(status);
    EXPECT_FLOAT_EQ(entry("cat2")->textField()->alpha(), 0.3f);
    tap(60, middleY(entry("cat2")));
    EXPECT_TRUE(picks.empty());
    status = std::make_shared<ls::NetworkStatusVO>();
    status->setIsConnected(true);
    get<ls::NetworkStatus>()->dispatch(status);
    get<ls::NetworkStatus>()->dispatch(status);
    EXPECT_FLOAT_EQ(entry("cat2")->textField()->alpha(), 1.f);
    tap(60, middleY(entry("cat2")));
    EXPECT_EQ(picks, Strings{"cat2"});
}

TEST_F(SideMenuTest, ACultureChangeRelabelsTheOpenMenuInPlace) {
    openMenu();
    const auto before = list();
    auto& updated = get<model::AppSettingsModel>()->settingsValueUpdated();
    const auto settings = [](const char* culture) {
        return std::make_shared<model::vo::AppSettingsVO>(true, true, true, true, culture, true);
    };
    updated.dispatch(settings("es-ES"));
    EXPECT_EQ(labels(),
              (Strings{"Recepción", "Iniciar sesión", "Logros", "Torneos", "Configuración",
                       "Conf. del Juego", "Conf. de la app.", "Acerca"}));
    // The same list, still open, its marks kept.
    EXPECT_EQ(list(), before);
    EXPECT_TRUE(stage->menuActive());
    EXPECT_EQ(marked(), Strings{"cat1"});
    EXPECT_EQ(entry("cat1")->textField()->color(), menu::Colours::ACTIVE_COLOR);
    updated.dispatch(settings("gr-GR"));
    EXPECT_EQ(subEntry("subCat6")->textField()->text(), "Σχετικά με εμάς");
    updated.dispatch(settings("fr-FR"));
    EXPECT_EQ(subEntry("subCat6")->textField()->text(), "Σχετικά με εμάς");

    // The profile entry's text by login state stays over the list's label, whichever of the
    // two answers to a settings change comes first, and follows the culture.
    auto app = get<model::AppSettingsModel>();
    app->setCulture("es-ES");
    const auto reported = [&](const char* type) {
        get<ls::LoginActionComplete>()->dispatch(
            std::make_shared<kx7::zorvek::loginService::vo::LoggedInVO>(type));
    };
    reported("facebook");
    EXPECT_EQ(entry("cat2")->textField()->text(), "Mi Perfil");
    app->setLobbySoundsEnabled(false);
    EXPECT_EQ(entry("cat2")->textField()->text(), "Mi Perfil");
    EXPECT_EQ(entry("cat1")->textField()->text(), "Recepción");
    app->setCulture("en-GB");
    EXPECT_EQ(entry("cat2")->textField()->text(), "Profile");
    reported("LogOut");
    EXPECT_EQ(entry("cat2")->textField()->text(), "Sign into Facebook");
    app->setCulture("gr-GR");
    EXPECT_EQ(entry("cat2")->textField()->text(), "Έναρξη");
}

TEST_F(SideMenuTest, EntriesRouteToEveryScreenTheContentAreaHasAndNoneElse) {
    using Command = kx7::zorvek::lobbyCore::command::CategorySelectedCommand;
    EXPECT_EQ(Command::screenFor("cat1"), "Lobby");
    EXPECT_EQ(Command::screenFor("cat2"), "login");
    EXPECT_EQ(Command::screenFor("cat3"), "Wheel Of Fortune");
    EXPECT_EQ(Command::screenFor("subCat4"), "Game Settings");
    for (const char* id : {"subCat5", "subCat6", "cat4", "store"}) {
        EXPECT_FALSE(Command::screenFor(id)) << id;
    }

    const auto& area = stage->mainContentContainer();
    auto inbox = std::make_shared<display::Sprite>();
    area->registerScreen("Inbox", [inbox] { return inbox; });
    auto choose = [&](const char* id) {
        get<ls::MenuCategorySelected>()->dispatch(std::make_shared<menu::MenuCategoryVO>(id));
        run(1500);
    };
    choose("Inbox");
    EXPECT_EQ(area->currentScreen(), inbox);
    EXPECT_EQ(get<model::LobbyScreenModel>()->screenActive(), "Inbox");
    choose("About Us");
    EXPECT_EQ(area->currentScreen(), area->aboutView());

    // Not built: the lobby stays as it is and the log says so.
    logLines.clear();
    choose("cat4");
    EXPECT_EQ(area->currentScreen(), area->aboutView());
    EXPECT_EQ(get<model::LobbyScreenModel>()->screenActive(), "About Us");
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const std::string& line) {
        return line.find("no screen \"cat4\" is built") != std::string::npos;
    }));
    choose("Lobby");
    EXPECT_TRUE(area->gridIsCurrent());
}

}  // namespace
