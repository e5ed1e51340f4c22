// The profile screen's road in the whole lobby context against the loopback server and the
// desktop social sandbox, on the manual clock: the sign-in entry logs in to the social network,
// the profile comes in behind its loading screen and is filled, the nickname is edited and
// stored at the server, and a refused login goes back to the screen before.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "devserver/Actions.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"
#include "kx7/zorvek/ProfileView/view/UserProfileView.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Signals/FriendsSignals.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Views/FacebookProfileObject.hpp"
#include "kx7/zorvek/facebookService/core/IFacebookService.hpp"
#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyCoreModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/SocialNetworkSettings.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "kx7/zorvek/mobileMenu/MenuCategoryVO.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/native/DesktopSocialNetwork.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"

namespace {

namespace display = platform::display;
namespace fs = std::filesystem;
namespace ls = kx7::zorvek::lobbyCore::signal;
namespace lsv = kx7::zorvek::lobbyCore::signal::vo;
namespace model = kx7::zorvek::lobbyCore::model;
namespace view = kx7::zorvek::lobbyCore::view;
namespace friendsViews = kx7::zorvek::facebookFriendsMenuViews::Views;
using kx7::zorvek::ProfileView::view::UserProfileView;
using platform::runtime::LocalStore;
using Phase = display::TouchPhase;

// The pictures the profile screen is made of, on top of the lobby's test atlas.
void addProfilePictures(display::TextureAtlas& atlas) {
    for (const char* stem : {"whiteButton", "blueButton", "redButton", "orangeButton"}) {
        for (const char* piece :
             {"_topLeft", "_Middle", "_topRight", "_bottomLeft", "_bottomRight"}) {
            atlas.addRegion(std::string(stem) + piece + ".png", {0, 0, 12, 12});
        }
    }
    for (const char* name : {"dashedLine177.png", "dashedLine257.png", "Arrow.png",
                             "BigRoundCornerButtonMiddleBlue.png", "achievements.png",
                             "Divider.png", "IconCredits.png", "IconFootprints.png"}) {
        atlas.addRegion(name, {0, 0, 16, 16});
    }
}

class ProfileRoadTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        devserver::registerDefaultActions(server);
        server.setResourceRoot(fs::path(ML_ASSETS_DIR) / "server");
        server.start();
        pump_.watch(server);
        auto url = LocalStore::get("serverURL");
        url->set("serverURL", server.rootUrl());
        url->flush();
        kx7::zorvek::lobbyCore::service::SocialNetworkSettings::setPublicPictureRoot(
            server.rootUrl() + "/social/");
        // The sandbox's sample account, as the asset generator writes it.
        std::ifstream in(fs::path(ML_ASSETS_DIR) / "server/social/social-sandbox.json");
        sandbox = nlohmann::json::parse(in);
        devserver::lobbyState(server).presetSocial("sandbox-token", "sandbox-player");
        platform::native::NativeServices::install(
            std::make_shared<platform::native::DesktopSocialNetwork>());
    }
    void TearDown() override {
        area.reset();
        layer.reset();
        LobbyContextFixture::TearDown();
        kx7::zorvek::lobbyCore::service::SocialNetworkSettings::reset();
        server.stop();
    }
    // The sandbox reads its account at every call: written, it holds a session.
    void writeSandbox() {
        platform::runtime::AppFiles::writeStorage("social-sandbox.json", sandbox.dump());
    }

    std::shared_ptr<model::UserModel> user() { return get<model::UserModel>(); }

    void logInAsGuest() {
        start();
        user()->setPictureLoader(
            std::make_shared<
                kx7::zorvek::facebookFriendsMenuViews::Models::HttpFriendPictureLoader>(
                std::weak_ptr<platform::gpu::Painter>(painter)));
        bool configured = false;
        platform::signals::ScopedConnection heard = get<ls::ConfigLoadedFromService>()->add(
            [&](const std::shared_ptr<const nlohmann::json>& config) {
                configured = config && config->contains("version");
            });
        get<ls::InitializeQuilloServices>()->dispatch();
        ASSERT_TRUE(pumpUntil([&] { return configured; }));
        get<lsv::UserRegistration>()->dispatch(
            std::make_shared<view::vo::RegistrationVO>("guest_registration"));
        ASSERT_TRUE(
            pumpUntil([&] { return !user()->uToken().empty() && user()->firstCallReceived(); }));
        guestId = user()->serverUserId();
    }
    void showLobby() {
        layer = std::make_shared<display::Layer>(*painter, display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<display::Sprite>();
        });
        layer->stage().setStageSize(568, 320);
        layer->start();
        roots.addLayer(layer->stage());
        roots.connect(context);
        auto atlas = lobbytest::lobbyTestAtlas(*painter);
        addProfilePictures(*atlas);
        auto store = get<display::AssetManager>();
        store->addTextureAtlas("sprites", atlas);
        for (const char* name : {"lobby", "facebookProfile"}) {
            std::ifstream in(fs::path(ML_ASSETS_DIR) / "assets/Text/lobby/mobileLobby/culture" /
                             (std::string(name) + ".json"));
            store->addObject(name, nlohmann::json::parse(in));
        }
        area = std::make_shared<view::MainContentContainer>();
        std::static_pointer_cast<display::Sprite>(layer->root())->addChild(area);
        // As the asset chain leaves it: the atlas on the core model, then announced.
        get<model::LobbyCoreModel>()->setMobileLobbyTextureAtlas(atlas);
        get<ls::TextureAtlasCreated>()->dispatch(atlas);
        get<model::LobbyScreenModel>()->showScreen("Lobby");
        run(3000);
    }
    void choose(const char* category) {
        get<ls::MenuCategorySelected>()->dispatch(
            std::make_shared<kx7::zorvek::mobileMenu::MenuCategoryVO>(category));
    }
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            pump_.advance(16);
            layer->nextFrame();
        }
    }
    // Pumps the server and the frames until done holds.
    bool runUntil(const std::function<bool()>& done, int ms = 20000) {
        for (int t = 0; t < ms; t += 16) {
            if (done()) {
                return true;
            }
            pump_.advance(16);
            layer->nextFrame();
        }
        return done();
    }
    // The middle of object's own area: the list's rows reach far below what it shows.
    static display::Point middle(const display::DisplayObject& object) {
        if (const auto* rows = dynamic_cast<const friendsViews::ScrollContainer*>(&object)) {
            return rows->localToGlobal({rows->componentWidth() / 2, rows->componentHeight() / 2});
        }
        const display::Rect box = object.getBounds(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    // holdMs 0 keeps the clock still, for taps while a transfer is in flight.
    void tap(const display::DisplayObject& object, int holdMs = 16) {
        const auto [x, y] = middle(object);
        layer->injectTouch(1, Phase::BEGAN, 2 * x, 2 * y);
        time_.advance(holdMs);
        layer->injectTouch(1, Phase::ENDED, 2 * x, 2 * y);
    }
    // The edit icon opens the editor, text is typed and the icon closes it again: one save.
    void saveNickName(const std::string& text, int holdMs = 16) {
        const auto& card = profile()->profileInformationComponent();
        tap(*card->editButton(), holdMs);
        area->nickNameInput()->inputText()->setText(text);
        tap(*card->editButton(), holdMs);
    }
    // The nickname saves the server has received, in order.
    std::vector<std::string> nickNamesReceived() const {
        std::vector<std::string> names;
        for (const auto& request : server.requests()) {
            pugi::xml_document doc;
            if (request.body.find("\"UpdateNickName\"") != std::string::npos &&
                doc.load_string(request.body.c_str())) {
                names.push_back(doc.select_node("//NickName").node().child_value());
            }
        }
        return names;
    }
    // A one-finger drag from the middle of object by dy units, in small steps.
    void drag(const display::DisplayObject& object, float dy) {
        const auto [x, y] = middle(object);
        layer->injectTouch(1, Phase::BEGAN, 2 * x, 2 * y);
        for (int i = 1; i <= 10; ++i) {
            time_.advance(16);
            layer->injectTouch(1, Phase::MOVED, 2 * x, 2 * (y + dy * float(i) / 10));
        }
        layer->injectTouch(1, Phase::ENDED, 2 * x, 2 * (y + dy));
    }
    // Flicked to the end, then pulled on until the band under the rows is in view.
    void pullPastTheEnd(const friendsViews::ScrollContainer& rows) {
        drag(rows, -2000);
        run(1500);
        drag(rows, -4 * rows.refreshObjectsMargin());
    }
    std::shared_ptr<UserProfileView> profile() { return area->profileView(); }
    bool profileShown() {
        const auto p = profile();
        return p && area->currentScreen() == p && !p->loadingScreenShown();
    }
    // The profile is shown and the server has logged the social account in.
    bool signedIn() {
        return profileShown() && user()->serverUserId() != guestId &&
               devserver::lobbyState(server).userIdOf(user()->uToken()) == user()->serverUserId();
    }

    devserver::Server server;
    nlohmann::json sandbox;
    std::string guestId;
    platform::viewbridge::DisplayRoots roots;
    std::shared_ptr<display::Layer> layer;
    std::shared_ptr<view::MainContentContainer> area;
};

TEST_F(ProfileRoadTest, SignInShowsTheFilledProfileAndANicknameEditedIsStoredAtTheServer) {
    logInAsGuest();
    writeSandbox();
    showLobby();
    ASSERT_TRUE(area->gridIsCurrent());

    // The sign-in entry: the profile comes in at once, behind its loading screen.
    std::string label;
    platform::signals::ScopedConnection relabelled = get<ls::SetTextByCategory>()->add(
        [&](const std::shared_ptr<kx7::zorvek::mobileMenu::MenuCategoryVO>& vo) {
            if (vo->category() == "cat2" && vo->text()) {
                label = *vo->text();
            }
        });
    choose("cat2");
    const auto shown = profile();
    ASSERT_TRUE(shown);
    EXPECT_EQ(area->currentScreen(), shown);
    EXPECT_TRUE(shown->loadingScreenShown());
    EXPECT_FLOAT_EQ(shown->profileComponents()->alpha(), 0);

    // The sandbox's login, the player's data and photo: the loading screen goes.
    ASSERT_TRUE(runUntil([&] { return signedIn(); }));
    EXPECT_EQ(user()->facebookID(), "sandbox-player");
    EXPECT_EQ(get<model::LobbyScreenModel>()->screenActive(), "Profile View");
    EXPECT_EQ(label, "Profile") << "the sign-in entry becomes the profile's";
    const auto& card = shown->profileInformationComponent();
    EXPECT_EQ(card->nameTextField()->text(), "Sandy Player");
    ASSERT_TRUE(card->photo()) << "the photo came from the server";
    EXPECT_EQ(card->photo()->texture()->width(), 100);
    EXPECT_NEAR(card->photo()->width(), card->photo()->height(), 0.01) << "it keeps its aspect";
    const auto& extra = shown->extraProfileInformation();
    EXPECT_EQ(extra->levelText()->text(), "L " + std::to_string(user()->playerLevel()));
    EXPECT_EQ(extra->amount()->text(), " " + user()->biggestWinYet());
    EXPECT_EQ(extra->dateLine()->text(), user()->biggestWinYetDate() + " won");
    EXPECT_EQ(extra->levelLabel()->text(), "PLAYER LEVEL");
    EXPECT_FLOAT_EQ(shown->profileComponents()->alpha(), 1);

    // The nickname: the edit icon opens the editor on the nickname shown, the next tap closes
    // it, and what was typed goes to the server as it was typed.
    const std::string before = card->nickNameTextField()->text();
    tap(*card->editButton());
    ASSERT_TRUE(area->nickNameEditorOpen());
    EXPECT_EQ(area->nickNameInput()->text().value_or(""), before);
    // Only the native field shows the nickname, centred on the card's line in window pixels
    // (two a stage unit here).
    const auto& line = card->nickNameTextField();
    EXPECT_FALSE(line->visible());
    const display::Point lineAt = line->localToGlobal({0, 0});
    const auto& field = area->nickNameInput()->inputText()->viewPort();
    EXPECT_NEAR(field.x, 2 * lineAt.x, 0.5);
    EXPECT_NEAR(field.y + field.height / 2, 2 * lineAt.y + line->height(), 0.5);
    const std::string typed = "\"<>&'";
    area->nickNameInput()->inputText()->setText(typed);
    tap(*card->editButton());
    EXPECT_FALSE(area->nickNameEditorOpen());
    EXPECT_TRUE(line->visible());
    EXPECT_EQ(card->nickNameTextField()->text(), typed);
    EXPECT_EQ(user()->nickName(), typed);
    auto& lobby = devserver::lobbyState(server);
    ASSERT_TRUE(pumpUntil([&] { return lobby.nickName(user()->serverUserId()) == typed; }));
    bool escaped = false;
    for (const auto& request : server.requests()) {
        if (request.body.find("UpdateNickName") != std::string::npos) {
            escaped = request.body.find("&lt;&gt;&amp;") != std::string::npos;
        }
    }
    EXPECT_TRUE(escaped) << "the nickname is written as XML text";

    // Nothing secret in the trace.
    for (const auto& line : logLines) {
        EXPECT_EQ(line.find("sandbox-token"), std::string::npos) << line;
    }
}

TEST_F(ProfileRoadTest, ABlankNicknameKeepsTheOneShownAndATopBarTapClosesTheEditor) {
    logInAsGuest();
    writeSandbox();
    showLobby();
    choose("cat2");
    ASSERT_TRUE(runUntil([&] { return signedIn(); }));
    const auto& card = profile()->profileInformationComponent();
    const std::string before = card->nickNameTextField()->text();
    ASSERT_FALSE(before.empty());

    tap(*card->editButton());
    area->nickNameInput()->inputText()->setText("   ");
    tap(*card->editButton());
    EXPECT_EQ(card->nickNameTextField()->text(), before);
    // The kept nickname is saved as well; the next edit follows at once.
    tap(*card->editButton(), 0);
    area->nickNameInput()->inputText()->setText("Ace");
    tap(*area->headerContainer()->getChildByName("lobbyButton"));
    EXPECT_FALSE(area->nickNameEditorOpen());
    EXPECT_EQ(card->nickNameTextField()->text(), "Ace");
    auto& lobby = devserver::lobbyState(server);
    EXPECT_TRUE(pumpUntil([&] { return lobby.nickName(user()->serverUserId()) == "Ace"; }));
    EXPECT_TRUE(pumpUntil([&] { return platform::net::NetEngine::instance().active() == 0; }));
    EXPECT_EQ(nickNamesReceived(), (std::vector<std::string>{before, "Ace"}));
}

TEST_F(ProfileRoadTest, TheServerKeepsTheLastOfQuickNicknameSavesWhateverHappensToTheFirst) {
    struct Case {
        const char* what;
        devserver::FaultMode first;
        // The saves the server gets, in order: a save that waited for the first is replaced by
        // the next one.
        std::vector<std::string> received;
    };
    const Case cases[] = {
        {"the first arrives late, after the others were made",
         {devserver::Fault::ArriveLate, 400},
         {"One", "Three"}},
        // Broken: no resend of it may follow the newer save.
        {"the first's connection breaks", {devserver::Fault::CloseConnection}, {"One", "Three"}},
    };
    logInAsGuest();
    writeSandbox();
    showLobby();
    choose("cat2");
    ASSERT_TRUE(runUntil([&] { return signedIn(); }));
    auto& lobby = devserver::lobbyState(server);
    std::size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.setFault("UserDataManipulation", c.first, 1);
        saveNickName("One");
        saveNickName("Two", 0);
        saveNickName("Three", 0);
        EXPECT_EQ(profile()->profileInformationComponent()->nickNameTextField()->text(), "Three");
        ASSERT_TRUE(pumpUntil([&] {
            return nickNamesReceived().size() >= seen + c.received.size() &&
                   platform::net::NetEngine::instance().active() == 0;
        }));
        // Long past the transport's resends.
        pump_.advance(30000);
        const std::vector<std::string> all = nickNamesReceived();
        EXPECT_EQ(std::vector<std::string>(all.begin() + std::ptrdiff_t(seen), all.end()),
                  c.received);
        EXPECT_EQ(lobby.nickName(user()->serverUserId()), "Three");
        seen = all.size();
    }
}

TEST_F(ProfileRoadTest, ASessionKeptFromTheLastRunLogsInByItselfAtTheStart) {
    writeSandbox();
    start();
    user()->setPictureLoader(
        std::make_shared<kx7::zorvek::facebookFriendsMenuViews::Models::HttpFriendPictureLoader>(
            std::weak_ptr<platform::gpu::Painter>(painter)));
    bool configured = false;
    platform::signals::ScopedConnection heard = get<ls::ConfigLoadedFromService>()->add(
        [&](const std::shared_ptr<const nlohmann::json>& config) {
            configured = config && config->contains("version");
        });
    get<ls::InitializeQuilloServices>()->dispatch();
    ASSERT_TRUE(pumpUntil([&] { return configured; }));
    // No registration, no tap: the network check the ready lobby makes finds the session.
    get<ls::CheckNetwork>()->dispatch();
    ASSERT_TRUE(pumpUntil([&] { return user()->firstCallReceived(); }));
    EXPECT_EQ(user()->facebookID(), "sandbox-player");
    auto& lobby = devserver::lobbyState(server);
    EXPECT_TRUE(pumpUntil([&] {
        return lobby.userIdOf(user()->uToken()) == user()->serverUserId() &&
               !user()->serverUserId().empty();
    }));
}

TEST_F(ProfileRoadTest, ARefusedSocialLoginLeavesTheLoadingScreenForTheScreenBefore) {
    for (const char* answer : {"cancel", "fail"}) {
        SCOPED_TRACE(answer);
        sandbox["loginAnswer"] = answer;
        writeSandbox();
        if (!context) {
            logInAsGuest();
            showLobby();
        }
        ASSERT_TRUE(area->gridIsCurrent());
        choose("cat2");
        ASSERT_TRUE(profile());
        ASSERT_TRUE(runUntil([&] { return area->gridIsCurrent(); }));
        EXPECT_FALSE(profile()->loadingScreenShown());
        EXPECT_FALSE(profile()->parent());
        EXPECT_FALSE(get<model::LobbyScreenModel>()->isLoading());
        EXPECT_EQ(get<model::LobbyScreenModel>()->screenActive(), "Lobby");
        run(1500);
    }
}

TEST_F(ProfileRoadTest, TheFriendsListPagesFiltersRefreshesAndGrowsToSixtyThenInvitesAndABonus) {
    logInAsGuest();
    writeSandbox();
    showLobby();
    choose("cat2");
    ASSERT_TRUE(runUntil([&] { return signedIn(); }));
    const auto list = profile()->friendsList();
    const auto friendsShown = [&] { return profile()->getAmountOfFacebookFriends(); };
    const auto row = [&](std::size_t i) {
        return std::dynamic_pointer_cast<friendsViews::FacebookProfileObject>(
            list->scrollContainer()->scrollContainerObjects().at(i));
    };
    ASSERT_TRUE(runUntil([&] { return friendsShown() == 25; }));
    EXPECT_EQ(row(0)->nameField()->text(), "Friend 01");
    for (std::size_t i = 0; i < 25; ++i) {
        EXPECT_TRUE(row(i)->getImage()) << row(i)->friendId() << " has its photo from the server";
    }

    // "BIGGEST WIN": every row shows the server's figure for its friend.
    tap(list->buttons()[1]->displayObject());
    EXPECT_TRUE(list->buttons()[1]->isSelected());
    const auto& statistics = user()->facebookFriendsStatistics();
    ASSERT_FALSE(statistics.empty());
    for (std::size_t i = 0; i < 25; ++i) {
        for (const auto& stats : statistics) {
            if (stats->id() == row(i)->friendId()) {
                EXPECT_EQ(row(i)->valueField()->text(), stats->highestWin()) << stats->id();
            }
        }
    }
    tap(list->buttons()[0]->displayObject());
    EXPECT_EQ(row(0)->filterLabel()->text(), "PLAYER\nLEVEL");

    // Pulled down: the player's data is asked for again; a plain tap after it asks for nothing.
    int userRecords = 0;
    platform::signals::ScopedConnection heard =
        get<kx7::zorvek::facebookService::mobile::signal::UserDataRecieved>()->add(
            [&](const auto& record) { userRecords += record->type() == "user" ? 1 : 0; });
    const auto& rows = *list->scrollContainer();
    drag(rows, 160);
    ASSERT_TRUE(runUntil([&] { return userRecords == 1; }));
    tap(rows);
    run(500);
    EXPECT_EQ(userRecords, 1);

    // Pulled up past the end, five friends more each time, up to the sandbox's sixty.
    int more = 0;
    platform::signals::ScopedConnection moreHeard =
        get<kx7::zorvek::facebookFriendsMenuViews::Signals::RequestMoreObjects>()->add(
            [&] { ++more; });
    for (int want = 30; want <= 60; want += 5) {
        SCOPED_TRACE(want);
        pullPastTheEnd(rows);
        const bool grown = runUntil([&] { return friendsShown() == want; });
        ASSERT_TRUE(grown);
        EXPECT_EQ(more, (want - 25) / 5);
    }
    pullPastTheEnd(rows);
    run(2000);
    EXPECT_EQ(friendsShown(), 60);
    EXPECT_EQ(user()->userFacebookFriends(), 60u);

    // An invite goes through the sandbox's dialog.
    int invited = 0;
    platform::signals::ScopedConnection invites =
        get<kx7::zorvek::facebookService::core::IFacebookService>()->facebookFriendsInvited().add(
            [&] { ++invited; });
    tap(*profile()->inviteFriendsButton());
    ASSERT_TRUE(runUntil([&] { return invited == 1; }));

    // The friends bonus for the sixty friends is paid by the server.
    devserver::lobbyState(server).setFriendsBonusRemainingTime(0);
    int paid = 0;
    platform::signals::ScopedConnection bonus =
        get<ls::UpdateCreditsFromFacebookFriends>()->add([&] { ++paid; });
    get<ls::UpdateFacebookFriendsTimer>()->dispatch();
    ASSERT_TRUE(pumpUntil([&] { return paid == 1; }));
    bool sixty = false;
    for (const auto& request : server.requests()) {
        if (request.actionType == "FacebookFriendsBonus") {
            sixty = request.body.find("\"60\"") != std::string::npos;
        }
    }
    EXPECT_TRUE(sixty) << "the bonus is asked for sixty friends";
}

}  // namespace
