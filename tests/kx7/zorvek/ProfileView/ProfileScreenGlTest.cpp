// The profile screen drawn offscreen from the sample pack through the content area: behind its
// loading screen first, then filled with a player's photo, level and biggest win.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/ProfileView/ProfileViewConfig.hpp"
#include "kx7/zorvek/ProfileView/signal/ProfileSignals.hpp"
#include "kx7/zorvek/ProfileView/view/UserProfileView.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookProfileInformation.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/Fonts.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Views/FacebookProfileObject.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Views/FilterNoIconButton.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyShots.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/inject/Context.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"
#include "support/OffscreenGpu.hpp"
#include "support/PackLayerGl.hpp"

namespace kx7::zorvek::ProfileView::view {
namespace {

namespace display = platform::display;
namespace fs = std::filesystem;
using lobbyCore::view::MainContentContainer;
using support::OffscreenGpu;
using Rgba = OffscreenGpu::Rgba;

using support::readAll;
// Both the texts put into the asset manager and the players' pictures are read from below this
// root.
const fs::path kPack = support::kSamplePack;

// The colour tests use loose channel ranges, not exact values, so blended or filtered pixels still
// count. The bounds are strict: (19, 19, 19) is black here, (20, 0, 0) is not.
bool black(const Rgba& p) {
    return p.r < 20 && p.g < 20 && p.b < 20;
}
// Green must lie from 51 to 99. That band keeps out both white and the amber of the chosen filter
// button, whose test starts at green 121.
bool orange(const Rgba& p) {
    return p.r > 160 && p.g > 50 && p.g < 100 && p.b < 40;
}
// Blue is judged against red, so white fails although its blue is high: 255 is not above 255 + 50.
// The floor of 120 also drops dimmed blues, which the check of the half-transparent button relies
// on.
bool blue(const Rgba& p) {
    return p.b > p.r + 50 && p.b > 120;
}
// No pixel is both skin and white: this test needs blue below 200, the white one needs it above
// 200.
bool skin(const Rgba& p) {
    return p.r > 220 && p.g > 190 && p.g < 225 && p.b > 160 && p.b < 200;
}
bool white(const Rgba& p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}

// Builds the whole content area around the profile screen, so the tests reach the screen as the
// lobby does, through setScreen. Checks are made on pixels: a test takes a shot of the layer, then
// compares the number of matching pixels in an object's box with the size of that box.
class ProfileScreenGl : public support::PackLayerGl {
  protected:
    void SetUp() override {
        PackLayerGl::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be asked for here
        // before the painter is used. The members then stay null, which TearDown allows for.
        if (IsSkipped()) {
            return;
        }
        atlas = support::packAtlas(gpu.painter(), "sprites");
        registerPackFonts(*atlas, {"OpenSans-Regular", "NickNameFont", "profilefont", "font"});
        store = std::make_shared<display::AssetManager>(gpu.painter());
        store->addTextureAtlas("sprites", atlas);
        // Each JSON file is stored under its bare name. The screen factory below asks for
        // "facebookProfile", so the names in this list and that lookup must agree.
        for (const char* name : {"lobby", "facebookProfile"}) {
            store->addObject(name, nlohmann::json::parse(
                                       readAll(kPack / "assets/Text/lobby/mobileLobby/culture" /
                                               (std::string(name) + ".json"))));
        }
        // The profile's configuration mediates the screen and its friends list.
        context = platform::inject::Context::create();
        context->configure<ProfileViewConfig>();
        auto& in = context->injector();
        // These signals are mapped by hand, before the context is initialized. As singletons they
        // are one shared object each, so a sender and a listener that both ask the injector meet
        // on the same signal.
        in.mapSingleton<signal::LogOutRequested>();
        in.mapSingleton<signal::InviteFriendsRequested>();
        in.mapSingleton<signal::EditNickNameButtonClicked>();
        context->initialize();
        // The stage is known to the roots and tied to the context before the content area is
        // added. Views that come onto the stage later therefore arrive on a connected one.
        roots.addLayer(layer->stage());
        roots.connect(context);
        in.getInstance<facebookFriendsMenuViews::Models::Fonts>()->setLobbyTextureAtlas(atlas);
        root = std::static_pointer_cast<display::Sprite>(layer->root());
        area = std::make_shared<MainContentContainer>();
        area->setAssetManager(store);
        root->addChild(area);
        // The factory captures only the fixture pointer and reads area, store and atlas when it is
        // called. Capturing the area's shared pointer instead would make the area own itself
        // through its own factory.
        area->registerScreen("Profile View", [this] {
            UserProfileView::Setup setup;
            // The size comes from the area when the screen is built, so the profile follows the
            // area's layout instead of fixed numbers.
            setup.width = float(area->areaWidth());
            setup.height = float(area->areaHeight());
            setup.textureAtlas = atlas;
            setup.texts = store->getObject("facebookProfile");
            auto profile = std::make_shared<UserProfileView>();
            profile->init(setup);
            return profile;
        });
        area->initView(atlas, nullptr);
        area->gamesContainer()->setGamesActive(18);
        area->gamesContainer()->initialiseIcons(
            lobbyCore::view::mediator::GamesContainerMediator::builtInGames());
        // Starts every test from a lobby that has had time to settle, so that a test's own
        // setScreen is a change from one screen to another.
        area->setScreen(lobbyCore::model::vo::ShowScreenVO("Lobby"));
        run(3000);
    }
    // Takes things down in the reverse of their use: views leave the stage while the context still
    // exists, then the area is released, then the context is destroyed, and the base class goes
    // last. The two null checks cover a skipped SetUp.
    void TearDown() override {
        if (root) {
            root->removeChildren();
        }
        area.reset();
        if (context) {
            context->destroy();
        }
        PackLayerGl::TearDown();
    }
    // Counts the matching pixels within the object's bounding box. Whatever is drawn in that
    // rectangle counts, including things lying over or under the object, so the limits in the
    // tests are fractions and not exact numbers.
    static int count(const platform::gpu::Pixels& px, const display::DisplayObject& object,
                     const std::function<bool(const Rgba&)>& test) {
        const display::Rect box = object.getBounds(nullptr);
        return lobbytest::countInBox(px, box.x, box.y, box.width, box.height, test);
    }
    // The area of the object's box in pixels, to be compared with count(). The shot has two pixels
    // per unit each way, hence the factor 4: a box of 50 by 20 units gives 4000.
    static int size(const display::DisplayObject& object) {
        const display::Rect box = object.getBounds(nullptr);
        return int(4 * box.width * box.height);
    }

    // Shared by the asset manager, the fonts model, the content area and each profile screen the
    // factory makes.
    std::shared_ptr<display::TextureAtlas> atlas;
    std::shared_ptr<display::AssetManager> store;
    std::shared_ptr<display::Sprite> root;
    std::shared_ptr<MainContentContainer> area;
    std::shared_ptr<platform::inject::Context> context;
    platform::viewbridge::DisplayRoots roots;
};

// Takes two shots of the same screen object, one before the player's data arrives and one after,
// and checks the same card in both.
TEST_F(ProfileScreenGl, DrawsTheLoadingScreenThenThePlayersCardsAndButtons) {
    area->setScreen(lobbyCore::model::vo::ShowScreenVO("Profile View", "login"));
    run(600);
    const auto profile = area->profileView();
    // Fatal checks are used where later lines depend on the result; here the pointer is
    // dereferenced next.
    ASSERT_TRUE(profile);
    ASSERT_TRUE(profile->loadingScreenShown());
    const auto loading = lobbytest::shootLayer(gpu, *layer, "profile-loading");
    // The card exists and has its bounds even while the loading screen is up. That is why the
    // place of its edit button can be searched for white and found empty.
    const auto& card = profile->profileInformationComponent();
    EXPECT_EQ(count(loading, *card->editButton(), white), 0) << "the cards are not drawn yet";
    // Letters fill little of their box, so text is checked against a small fixed count instead of
    // a share of the area.
    EXPECT_GT(count(loading, *profile->loadingScreen()->firstLine(), white), 20)
        << "the loading text is";

    // The player's data with the photo of the sample pack.
    const std::string png = readAll(kPack / "server/social/sf-07/picture");
    // The file is read into a string, while the decoder wants unsigned bytes. The cast changes
    // only the pointer type, so the string has to live until the call returns.
    auto photo = std::make_shared<display::Image>(display::Texture::fromPng(
        gpu.painter(), {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}));
    // Answers inside load() itself and ignores the address it is given, so the photo is there
    // without any waiting.
    struct Ready final : facebookFriendsMenuViews::Models::FriendPictureLoader {
        std::shared_ptr<display::Image> photo;
        void load(const std::string&, Done done) override { done(photo); }
    };
    auto loader = std::make_shared<Ready>();
    loader->photo = photo;
    const auto info = facebookFriendsMenuViews::Models::FacebookProfileInformation::create(
        "sf-07", "Sandy Player", "pic", "", "Sandy", 0, loader);
    // The 0.5 is how far the level bar is filled; the pixel check on the bar below depends on it.
    area->onUserDataUpdated(*info, "Sandy", "28/12/2026, 22:10", "21/03/2015", " 21.000", "14", 0.5,
                            7, "14");
    area->showProfile("Profile View");
    run(600);
    // Fatal, because the pixel counts that follow would otherwise measure a screen still covered
    // by the loading view.
    ASSERT_FALSE(profile->loadingScreenShown());
    const auto px = lobbytest::shootLayer(gpu, *layer, "profile-filled");

    const auto& shownPhoto = card->photo();
    ASSERT_TRUE(shownPhoto);
    EXPECT_GT(count(px, *shownPhoto, skin), size(*shownPhoto) / 20) << "the photo shows";
    // A third is enough, since the photo, the texts and the button cover part of the card.
    EXPECT_GT(count(px, *card, black), size(*card) / 3) << "on the black card";
    const auto& extra = profile->extraProfileInformation();
    const auto& bar = *extra->levelBar();
    // Half the bar should be orange, and the limit of a third leaves room for its edges. In a box
    // of 6000 pixels about 3000 are expected and more than 2000 are required.
    EXPECT_GT(count(px, bar, orange), size(bar) / 3) << "half the level bar is reached";
    const auto& invite = *profile->inviteFriendsButton();
    EXPECT_GT(count(px, invite, blue), size(invite) / 2) << "the invite button is blue";
    EXPECT_GT(count(px, *card->nameTextField(), white), 20) << "the name is written";
    EXPECT_GT(count(px, *extra->levelText(), white), 10) << "so is the level";
    // The half-transparent buttons are dimmer than the invite button.
    const auto& help = *profile->askHelpButton();
    // A blue of 200 at half strength over black comes out as 100, below the floor of 120 in
    // blue(). Dimmed pixels thus drop out of the count.
    EXPECT_LT(count(px, help, blue), size(help) / 4);
}

// Fills the list with eight friends, shoots it under the filter chosen at the start, then switches
// the filter and shoots again. The same buttons and rows are compared between the two shots.
TEST_F(ProfileScreenGl, DrawsTheFriendsRowsWithTheirPhotosUnderTheChosenFilter) {
    area->setScreen(lobbyCore::model::vo::ShowScreenVO("Profile View", "Profile View"));
    run(600);
    const auto profile = area->profileView();
    ASSERT_TRUE(profile);
    // Uses the address as a folder name in the pack. The friends below pass their id as picture
    // address, so "sf-03" gets the picture from its own folder.
    struct Ready final : facebookFriendsMenuViews::Models::FriendPictureLoader {
        platform::gpu::Painter* painter = nullptr;
        void load(const std::string& url, Done done) override {
            const std::string png = readAll(kPack / "server/social" / url / "picture");
            done(std::make_shared<display::Image>(display::Texture::fromPng(
                *painter, {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()})));
        }
    };
    auto loader = std::make_shared<Ready>();
    // load() dereferences this pointer, so it must be set before the loader is handed to the first
    // friend.
    loader->painter = &gpu.painter();
    using facebookFriendsMenuViews::Models::FacebookStatisticsVO;
    std::vector<
        std::shared_ptr<facebookFriendsMenuViews::Models::IScrollContainerObjectInformation>>
        friends;
    std::vector<std::shared_ptr<FacebookStatisticsVO>> statistics;
    // The ids are padded by the fixed "sf-0", which gives the pack's two-digit names only up to 9.
    for (int i = 1; i <= 8; ++i) {
        const std::string id = "sf-0" + std::to_string(i);
        friends.push_back(facebookFriendsMenuViews::Models::FacebookProfileInformation::create(
            id, "Friend 0" + std::to_string(i), id, "", "", 0, loader));
        // Friend i has a biggest win of 1000 * i and level i, so each row's text tells which
        // friend it shows. Odd friends were active 5 minutes ago, even ones 600.
        statistics.push_back(std::make_shared<FacebookStatisticsVO>(
            id, std::to_string(1000 * i), std::to_string(i), std::to_string(9 - i), "14", "14",
            i % 2 ? 5 : 600, ""));
    }
    area->onFacebookFriendsUpdated(friends, statistics);
    const auto& list = profile->friendsList();
    ASSERT_EQ(profile->getAmountOfFacebookFriends(), 8);
    run(100);
    const auto px = lobbytest::shootLayer(gpu, *layer, "profile-friends");
    // Rows count from 0 and friends from 1, so row(7) is friend 8. The cast gives null for a row
    // of another type.
    const auto row = [&](int i) {
        return std::dynamic_pointer_cast<facebookFriendsMenuViews::Views::FacebookProfileObject>(
            list->scrollContainer()->scrollContainerObjects()[std::size_t(i)]);
    };
    // The shared pointer from row() ends with this statement. The reference stays good because the
    // list keeps the row.
    const auto& first = *row(0);
    ASSERT_TRUE(first.getImage());
    EXPECT_GT(count(px, *first.getImage(), skin), size(*first.getImage()) / 20)
        << "its photo shows";
    EXPECT_GT(count(px, *first.background(), black), size(*first.background()) / 3)
        << "on its black row";
    EXPECT_GT(count(px, *first.nameField(), white), 10) << "with the name in white";
    const auto red = [](const Rgba& p) { return p.r > 190 && p.g < 110 && p.b < 110; };
    const auto& myFriends = list->buttons()[0]->displayObject();
    EXPECT_GT(count(px, myFriends, red), size(myFriends) / 2) << "\"MY FRIENDS\" is chosen";
    const auto& biggestWin = list->buttons()[1]->displayObject();
    EXPECT_GT(count(px, biggestWin, white), size(biggestWin) / 2) << "the others are white";

    // "BIGGEST WIN": the button turns orange and each row shows its win by the game's picture.
    list->buttonContainer()->buttonSelected().dispatch("2");
    // Lets the layer run on after the filter change, so the next shot shows the new state.
    run(100);
    const auto byWin = lobbytest::shootLayer(gpu, *layer, "profile-friends-biggest-win");
    EXPECT_EQ(row(7)->valueField()->text(), "8000");
    // Needs green above 120, while red above needs it below 110. A button therefore cannot pass as
    // both chosen states.
    const auto amber = [](const Rgba& p) {
        return p.r > 190 && p.g > 120 && p.g < 180 && p.b < 80;
    };
    EXPECT_GT(count(byWin, biggestWin, amber), size(biggestWin) / 2);
    // The button left behind must lose its red: more than half its box before, less than a tenth
    // now.
    EXPECT_LT(count(byWin, myFriends, red), size(myFriends) / 10);
    const auto& icon = *row(0)->highestWinIcon();
    const auto tile = [](const Rgba& p) { return p.b > 180 && p.r < 120; };
    EXPECT_GT(count(byWin, icon, tile), size(icon) / 3) << "game 14's picture by the win";
}

}  // namespace
}  // namespace kx7::zorvek::ProfileView::view
