// The registration window in the lobby context against the loopback server, with taps and
// typed text on the manual clock.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>
#include "devserver/Actions.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"
#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LoginScreen.hpp"
#include "kx7/zorvek/lobbyCore/view/RegistrationNotificationView.hpp"
#include "platform/display/Layer.hpp"
#include "platform/native/NativeTextInput.hpp"
#include "platform/native/SocialNetwork.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"
#include "vuvizodizav/utils/Encrypt/PasswordDigest.hpp"

namespace {

namespace display = platform::display;
namespace lsv = kx7::zorvek::lobbyCore::signal::vo;
using kx7::zorvek::lobbyCore::model::UserModel;
using kx7::zorvek::lobbyCore::view::InputTextField;
using kx7::zorvek::lobbyCore::view::RegistrationNotificationView;
using kx7::zorvek::lobbyCore::view::RegistrationScreen;
using platform::runtime::LocalStore;
using Phase = display::TouchPhase;

// Drives the registration window end to end: touches enter at the layer, typed text enters at the
// native fields, requests go to a server inside the test process, and results are read from the
// window, the user model and the server's request log. SetUp starts the server before the context,
// waits for the configuration, then builds the window and lets it settle. The clock is manual, so
// a test must call run or answered before it relies on an animation or an answer. The helpers tap,
// type and sent carry most tests, and a derived fixture adds the social sign-in.
struct Region {
    const char* name;
    float width, height;
};

// The window's pictures as regions of the sample pack's sizes.
std::shared_ptr<display::TextureAtlas> atlasOf(platform::gpu::Painter& painter,
                                               std::initializer_list<Region> regions) {
    // Names and sizes are what count here. The regions all start at the corner of one 512 by 512
    // texture and overlap, so each width and height has to stay within 512.
    auto atlas = std::make_shared<display::TextureAtlas>(
        display::Texture::fromPixels(painter, platform::gpu::Pixels(512, 512)));
    for (const Region& r : regions) {
        atlas->addRegion(r.name, {0, 0, r.width, r.height});
    }
    return atlas;
}

class RegistrationPopupTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        devserver::registerDefaultActions(server);
        server.setResourceRoot(std::filesystem::path(ML_ASSETS_DIR) / "server");
        server.start();
        // The address can be stored only once the server runs, and it is stored ahead of start()
        // so that what the context reads while starting already points at the loopback server.
        auto url = LocalStore::get("serverURL");
        url->set("serverURL", server.rootUrl());
        url->flush();
        social = std::make_shared<platform::native::FakeSocialNetwork>();
        // The test keeps its own pointer to the fake network, to script its answers and to look at
        // the logins and requests it received.
        platform::native::NativeServices::install(social);
        start();
        get<kx7::zorvek::lobbyCore::signal::InitializeQuilloServices>()->dispatch();
        // The configuration comes back asynchronously, and its version key marks it as loaded. If
        // it does not come, this assertion ends SetUp and the test body is not run, though
        // TearDown still is.
        ASSERT_TRUE(pumpUntil([&] { return user()->config().contains("version"); }));

        layer = std::make_shared<display::Layer>(*painter, display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<display::Sprite>();
        });
        // The stage measures 568 by 320 units on a layer of 1136 by 640 pixels, so one unit covers
        // two pixels. The doubling in tapObject depends on this ratio.
        layer->stage().setStageSize(568, 320);
        layer->start();
        roots.addLayer(layer->stage());
        roots.connect(context);

        popup = std::make_shared<RegistrationNotificationView>();
        popup->setTextureAtlas(atlasOf(*painter, {{"HomeButtonLeft.png", 24, 48},
                                                  {"HomeButtonCenter.png", 32, 48},
                                                  {"HomeButtonRight.png", 24, 48},
                                                  {"Logo.png", 240, 60},
                                                  {"Close_button.png", 24, 24}}));
        popup->setRegistrationAtlas(
            atlasOf(*painter, {{"starsBackgroundForNotification.png", 228, 147},
                               {"facebookButton.png", 400, 70},
                               {"registerWithEmailButton.png", 400, 60},
                               {"guestButton.png", 190, 60},
                               {"VeduzivEzodadButton.png", 190, 60},
                               {"orButton.png", 60, 24},
                               {"promoCodeDivider.png", 400, 4},
                               {"copyrightButton.png", 300, 16},
                               {"returnToSelectionButton.png", 480, 60},
                               {"sendEmailLoginButton.png", 140, 60},
                               {"returnToLogin.png", 480, 60},
                               {"signUp.png", 140, 60},
                               {"startPlayingNow.png", 480, 70},
                               {"sendButton.png", 140, 60},
                               {"textInputDeleteButton.png", 40, 40}}));
        texts = nlohmann::json::object();
        for (const auto& [id, en] : std::vector<std::pair<std::string, std::string>>{
                 {"Invalid Promo Code", "Invalid promotion code."},
                 {"Promo Code Valid", "Promotion code valid."},
                 {"Enter Valid Email", "Please enter valid email!"},
                 {"Enter All Fields", "Please enter all fields!"},
                 {"Password Minimum Characters", "Password should be at least 6 characters!"},
                 {"Enter Same Password", "Please enter the same password!"},
                 {"User Already Registered", "User already registered."},
                 {"User Registration Failure", "Registration failed."}}) {
            texts[id] = {{"en-GB", en}};
        }
        // The deleter does nothing, so the pointer does not own texts. The member has to stay in
        // place and keep its entries for as long as the window reads from it.
        popup->setMultiCultureTextsCollection(
            std::shared_ptr<const nlohmann::json>(&texts, [](const nlohmann::json*) {}));
        std::static_pointer_cast<display::Sprite>(layer->root())->addChild(popup);
        popup->init();
        popup->setX(53);
        popup->setY(10);
        popup->viewsInitialized.dispatch();
        popup->setActive(true);
        // This makes 125 frames of 16 ms, which lets the window settle before the first touch.
        run(2000);
        // Marks the end of the start-up traffic in the server's log; sent begins its search at
        // this index.
        requests = server.requests().size();
    }
    void TearDown() override {
        popup.reset();
        // The native display is shared by the whole process, so fields left in it would still be
        // there for the next test.
        platform::native::NativeDisplay::shared().clear();
        LobbyContextFixture::TearDown();
        // The server outlives the context's tear-down, so the context does not lose its peer while
        // it is still shutting down.
        server.stop();
    }

    std::shared_ptr<UserModel> user() { return get<UserModel>(); }
    // Time advances in whole frames and is rounded up: run(700) makes 44 steps and so moves the
    // clock by 704 ms.
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time_.advance(16);
            layer->nextFrame();
        }
    }
    // Searches depth first: a child's own name is tested before its descendants, and those before
    // the next sibling. For an object that is no container the cast gives null, the loop does not
    // start and the result is null.
    static std::shared_ptr<display::DisplayObject> find(const display::DisplayObject& in,
                                                        const std::string& name) {
        const auto* box = dynamic_cast<const display::DisplayObjectContainer*>(&in);
        for (int i = 0; box && i < box->numChildren(); ++i) {
            const auto child = box->getChildAt(i);
            if (child->visible() && child->name() == name) {
                return child;
            }
            if (auto deeper = find(*child, name)) {
                return deeper;
            }
        }
        return nullptr;
    }
    // Taps the middle of the first visible object of that name on the screen shown.
    void tap(const std::string& name) {
        std::shared_ptr<display::DisplayObject> found;
        for (auto screen :
             {std::static_pointer_cast<RegistrationScreen>(popup->mainScreen()),
              std::static_pointer_cast<RegistrationScreen>(popup->emailLoginScreen()),
              std::static_pointer_cast<RegistrationScreen>(popup->emailRegistrationScreen()),
              std::static_pointer_cast<RegistrationScreen>(popup->promoCodeScreen())}) {
            // Two screens can be attached during a change-over, so the opacity limit picks the one
            // that is mostly shown. Screens that do not exist yet are null and are skipped, and
            // the first match in the listed order wins.
            if (screen && screen->parent() && screen->alpha() > 0.5f && !found) {
                found = find(*screen, name);
            }
        }
        // In a helper a failed assertion returns from the helper alone. The test records the
        // failure and carries on with its next statement.
        ASSERT_TRUE(found) << name;
        tapObject(*found);
    }
    void tapObject(const display::DisplayObject& o) {
        const display::Rect r = o.getBounds(&layer->stage());
        const float x = r.x + r.width / 2, y = r.y + r.height / 2;
        // The bounds are in stage units while the touch is given in layer pixels, hence the factor
        // of two. An object at x 100 with width 50 has its middle at 125 and is touched at 250.
        // The clock moves one frame on between press and release.
        layer->injectTouch(1, Phase::BEGAN, 2 * x, 2 * y);
        time_.advance(16);
        layer->injectTouch(1, Phase::ENDED, 2 * x, 2 * y);
    }
    void type(const std::shared_ptr<InputTextField>& field, const std::string& text) {
        auto& native = platform::native::NativeDisplay::shared();
        const auto& r = field->inputText()->viewPort();
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        // The press lands one pixel inside the field's view port to give it the focus; the text
        // event that follows carries no position of its own, so it depends on this press being
        // handled.
        press.button.x = int(r.x + 1);
        press.button.y = int(r.y + 1);
        ASSERT_TRUE(native.handle(press));
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        // A single text event has a fixed buffer, and a text that does not fit is cut to one byte
        // less than its size. Keep test inputs short.
        std::strncpy(typed.text.text, text.c_str(), sizeof(typed.text.text) - 1);
        native.handle(typed);
    }
    std::vector<devserver::Request> sent(const std::string& action) const {
        std::vector<devserver::Request> out;
        const auto all = server.requests();
        // Order of arrival is kept, so at(0) is the first such request after SetUp and back() is
        // the latest.
        for (std::size_t i = requests; i < all.size(); ++i) {
            if (all[i].actionType == action) {
                out.push_back(all[i]);
            }
        }
        return out;
    }
    // A window waiting for an answer is both faded and closed to touches. The exact comparison
    // with 1 means that a fade still on its way back counts as dimmed.
    bool undimmed() const { return popup->alpha() == 1 && popup->touchable(); }
    // Moves the clock on while the server answers.
    bool answered(const std::function<bool()>& done) {
        const bool ok = pumpUntil(done);
        // The extra 700 ms let a screen change started by the answer finish before the test looks
        // at the window. They run even when the wait failed, and the result of the wait is what is
        // returned.
        run(700);
        return ok;
    }
    const std::shared_ptr<InputTextField>& input(const std::shared_ptr<RegistrationScreen>& s,
                                                 int i) {
        // The index follows the screen's own order of inputs, and at() throws when the screen has
        // no such input.
        return s->inputs().at(std::size_t(i));
    }

    devserver::Server server;
    std::shared_ptr<platform::native::FakeSocialNetwork> social;
    platform::viewbridge::DisplayRoots roots;
    std::shared_ptr<display::Layer> layer;
    std::shared_ptr<RegistrationNotificationView> popup;
    nlohmann::json texts;
    std::size_t requests = 0;
};

TEST_F(RegistrationPopupTest, GuestRegistersTheDeviceWithTheDefaultCodeAndLogsIn) {
    ASSERT_EQ(popup->currentScreen(), "main_registration");
    tap("guest_registration");
    EXPECT_FALSE(undimmed()) << "dimmed while the request is out";
    ASSERT_TRUE(answered([&] { return !user()->uToken().empty(); }));
    const auto registrations = sent("UserRegistration");
    ASSERT_EQ(registrations.size(), 1u);
    // Nothing was typed, so the code in the request is the default one, 10K.
    EXPECT_NE(registrations[0].body.find("<PromotionalCode>10K</PromotionalCode>"),
              std::string::npos);
}

TEST_F(RegistrationPopupTest, ARefusedGuestRegistrationGivesTheWindowBackItsTaps) {
    for (const char* infoType : {"Error", "Critical"}) {
        SCOPED_TRACE(infoType);
        // The log keeps growing over the two passes, so each pass waits for a count above its own
        // starting value; a test for a non-empty log would succeed at once in the second pass.
        const std::size_t before = sent("UserRegistration").size();
        devserver::lobbyState(server).failNext("UserRegistration", "30001", infoType);
        tap("guest_registration");
        EXPECT_FALSE(undimmed());
        ASSERT_TRUE(answered([&] { return sent("UserRegistration").size() > before; }));
        // The request is in the server's log before the client has dealt with the answer, so the
        // return of the touches needs a wait of its own.
        ASSERT_TRUE(pumpUntil([&] { return undimmed(); }));
        EXPECT_TRUE(user()->uToken().empty());
    }
}

TEST_F(RegistrationPopupTest, ASocialLoginThatEndsWithoutALoginGivesTheWindowBackItsTaps) {
    using platform::native::SocialEvent;
    for (const SocialEvent end : {SocialEvent::LoginCancelled, SocialEvent::LoginFailed}) {
        const std::size_t before = social->logins.size();
        // With no scripted answer the login stays open, and the test decides when and how it ends
        // by calling emit.
        social->loginAnswer.reset();
        tap("facebook_login_promocode");
        // The default code is valid: the window stays dimmed while the social login runs.
        ASSERT_TRUE(answered([&] { return social->logins.size() > before; }));
        EXPECT_FALSE(undimmed());
        social->emit(end);
        // Nothing moves the clock between emit and this check, so the window has to be released
        // within the event's own handling.
        EXPECT_TRUE(undimmed());
        EXPECT_EQ(popup->currentScreen(), "main_registration");
    }
}

// The social road to its end: the player signs in on the device's social network, which hands
// the window the account's token; the server answers the login with it.
class SocialRegistrationTest : public RegistrationPopupTest {
  protected:
    // Walks the whole social path: the tap leads to the login on the fake network, the window then
    // asks for the account, the delivered user data carry the token, and the server receives it in
    // UserLogin. The wait for a network request must come before deliver, since that is what the
    // data answer.
    void signIn(const std::string& token) {
        social->loginAnswer = platform::native::SocialEvent::LoggedIn;
        tap("facebook_login_promocode");
        ASSERT_TRUE(answered([&] { return !social->requests.empty(); }));
        social->deliver({"user",
                         {{"id", "fb-ann"},
                          {"name", "Ann"},
                          {"email", "ann@example.invalid"},
                          {"accessToken", token}},
                         token});
        ASSERT_TRUE(answered([&] { return !sent("UserLogin").empty(); }));
        EXPECT_NE(sent("UserLogin").back().body.find(token), std::string::npos);
    }
};

TEST_F(SocialRegistrationTest, AnAccountTheServerKnowsLogsIn) {
    // The account must be known to the server before signIn sends the token; the next test leaves
    // this out to get a refusal.
    devserver::lobbyState(server).presetSocial("token-of-ann", "fb-ann");
    signIn("token-of-ann");
    ASSERT_TRUE(answered([&] { return !user()->uToken().empty(); }));
    // With a known account the user token comes from the login alone, without registering the
    // device.
    EXPECT_TRUE(sent("UserRegistration").empty());
}

TEST_F(SocialRegistrationTest, ATokenTheServerRefusesRegistersTheDeviceWithTheKeptCode) {
    signIn("token-nobody-issued");
    ASSERT_TRUE(answered([&] { return !sent("UserRegistration").empty(); }));
    EXPECT_NE(sent("UserRegistration").back().body.find("<PromotionalCode>10K</PromotionalCode>"),
              std::string::npos);
    // The refused login has already led to a registration, but the window must not take another
    // tap while that is still in progress.
    EXPECT_FALSE(undimmed()) << "dimmed until the lobby closes the window";
    ASSERT_TRUE(answered([&] { return !user()->uToken().empty(); }));
}

TEST_F(RegistrationPopupTest, PromoCodeAnswersSwitchOrExplainAndAlwaysUndim) {
    // A typed code rules out guest play and e-mail login until the field is empty again.
    type(popup->mainScreen()->promoCodeInput(), "WELCOME50");
    EXPECT_TRUE(popup->mainScreen()->buttonsDisabled());
    tap("create_account_email");
    // The code is checked by the server first and the screen changes only when the answer is in,
    // so the test waits for the screen rather than for a fixed time.
    ASSERT_TRUE(answered([&] { return popup->currentScreen() == "email_registration"; }));
    EXPECT_TRUE(undimmed());
    EXPECT_NE(sent("ValidatePromoCode").at(0).body.find("WELCOME50"), std::string::npos);
    EXPECT_EQ(popup->emailRegistrationScreen()->message(), "Promotion code valid.");
    EXPECT_FALSE(popup->emailRegistrationScreen()->closeButtonShown());

    // Despite its name this button leads to the main screen, as the check below shows.
    tap("return_to_email_login");
    run(700);
    ASSERT_EQ(popup->currentScreen(), "main_registration");
    // Coming back leaves the code field empty, which lifts the block on the other buttons.
    EXPECT_FALSE(popup->mainScreen()->buttonsDisabled());
    // Markup in a typed code reaches the server escaped, and is refused there.
    type(popup->mainScreen()->promoCodeInput(), "\"<>&'");
    tap("create_account_email");
    ASSERT_TRUE(answered([&] { return !popup->mainScreen()->message().empty(); }));
    EXPECT_EQ(popup->currentScreen(), "main_registration");
    EXPECT_EQ(popup->mainScreen()->message(), "Invalid promotion code.");
    EXPECT_TRUE(undimmed());
    pugi::xml_document sentDoc;
    // Parsing the body proves two things at once: a raw quote or angle bracket would break the
    // document, and the parser undoes the escaping, so the attribute can be compared with the
    // typed text.
    ASSERT_TRUE(sentDoc.load_string(sent("ValidatePromoCode").at(1).body.c_str()));
    EXPECT_STREQ(sentDoc.select_node("//promoCode").node().attribute("promoCode").value(),
                 "\"<>&'");
    // The first clearing, 6 s after the sign-up line's text, clears that line and cancels the
    // main line's own clearing: that text stays until a later one is cleared.
    run(6500);
    EXPECT_EQ(popup->emailRegistrationScreen()->message(), "");
    EXPECT_EQ(popup->mainScreen()->message(), "Invalid promotion code.");
}

TEST_F(RegistrationPopupTest, SignUpChecksTheFormBeforeAnythingIsSent) {
    tap("create_account_email");
    ASSERT_TRUE(answered([&] { return popup->currentScreen() == "email_registration"; }));
    const auto signUp =
        std::static_pointer_cast<RegistrationScreen>(popup->emailRegistrationScreen());
    struct Case {
        const char* email;
        const char* nickname;
        const char* password;
        const char* confirm;
        const char* says;
    };
    // The rows pin down the order of the checks. An entirely empty form reports the e-mail first;
    // "short" has 5 characters against the minimum of 6; and the missing nickname is reported once
    // address and passwords are in order.
    const Case cases[] = {
        {"", "", "", "", "Please enter valid email!"},
        {"ann@example.c", "Ann", "secret1", "secret1", "Please enter valid email!"},
        {"ann@example.com", "Ann", "short", "short", "Password should be at least 6 characters!"},
        {"ann@example.com", "Ann", "secret1", "secret2", "Please enter the same password!"},
        {"ann@example.com", "", "secret1", "secret1", "Please enter all fields!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // Inputs in the order e-mail, nickname, password, confirmation.
        const char* typed[] = {c.email, c.nickname, c.password, c.confirm};
        for (int i = 0; i < 4; ++i) {
            // The inputs keep their text from the previous row, so each is cleared first; an empty
            // value is then simply left untyped.
            signUp->clearInput(input(signUp, i));
            if (*typed[i]) {
                type(input(signUp, i), typed[i]);
            }
        }
        tap("sign_up_with_email");
        // The message is read straight after the tap, with no wait for the server, because these
        // checks are made in the window itself.
        EXPECT_EQ(signUp->message(), c.says);
        EXPECT_TRUE(undimmed());
    }
    EXPECT_TRUE(sent("UserRegistration").empty());

    // An address taken already comes back on the sign-up line, and the window takes taps again.
    devserver::lobbyState(server).addEmailAccount(
        "bob@example.com", vuvizodizav::utils::Encrypt::passwordDigest("x"), "Bob");
    const char* taken[] = {"bob@example.com", "Bob2", "secret1", "secret1"};
    for (int i = 0; i < 4; ++i) {
        signUp->clearInput(input(signUp, i));
        type(input(signUp, i), taken[i]);
    }
    tap("sign_up_with_email");
    // A form that passes the local checks dims the window, unlike the refused rows above, because
    // a request is now out.
    EXPECT_FALSE(undimmed());
    ASSERT_TRUE(answered([&] { return signUp->message() == "User already registered."; }));
    EXPECT_TRUE(undimmed());
    // The typed password left the window only as its digest.
    const auto registration = sent("UserRegistration").at(0).body;
    EXPECT_EQ(registration.find("secret1"), std::string::npos);
}

TEST_F(RegistrationPopupTest, EmailLoginChecksAndAWrongPasswordIsShownOnTheLoginLine) {
    devserver::lobbyState(server).addEmailAccount(
        "bob@example.com", vuvizodizav::utils::Encrypt::passwordDigest("right-one"), "Bob");
    tap("email_login");
    run(700);
    ASSERT_EQ(popup->currentScreen(), "email_login");
    const auto login = std::static_pointer_cast<RegistrationScreen>(popup->emailLoginScreen());
    // The checks run one after the other: with both inputs empty the address is reported, and with
    // an address but no password the missing field is.
    tap("login_email_button");
    EXPECT_EQ(login->message(), "Please enter valid email!");
    type(input(login, 0), "bob@example.com");
    tap("login_email_button");
    EXPECT_EQ(login->message(), "Please enter all fields!");
    EXPECT_TRUE(sent("UserLogin").empty());

    type(input(login, 1), "wrong-one");
    // The password field never draws what was typed.
    EXPECT_EQ(input(login, 1)->inputText()->displayedText(), "*********");
    tap("login_email_button");
    // This text is not in the table SetUp gives the window, so changing that table does not alter
    // it.
    ASSERT_TRUE(answered([&] { return login->message() == "Wrong nickname or password!"; }));
    EXPECT_TRUE(undimmed());
    ASSERT_EQ(sent("UserLogin").size(), 1u);
    EXPECT_EQ(sent("UserLogin")[0].body.find("wrong-one"), std::string::npos);

    // A delete button empties its own input only.
    input(login, 0)->deleteButton()->setVisible(true);
    tapObject(*input(login, 0)->deleteButton());
    // The text is optional, and an emptied input passes here whether it holds no value or an empty
    // string. The check after leaving the screen is stricter and asks for no value at all.
    EXPECT_FALSE(input(login, 0)->text().value_or("").size());
    EXPECT_EQ(input(login, 1)->text().value_or(""), "wrong-one");
    EXPECT_EQ(popup->currentScreen(), "email_login");
    EXPECT_FALSE(popup->mainScreen()->promoCodeInput()->inputText()->visible())
        << "the hidden main screen's input stays hidden";

    // Leaving the screen forgets what was typed there.
    tap("return_to_selection");
    run(700);
    tap("email_login");
    run(700);
    EXPECT_FALSE(input(login, 1)->text().has_value());
    EXPECT_EQ(login->message(), "");
}

TEST_F(RegistrationPopupTest, ThePromoCodeScreenRegistersTheDeviceWithTheCodeTypedThere) {
    // As once the lobby stage is up: status texts reach the window's lines.
    user()->setContextInitialized(true);
    // The window opened on its main screen, so that one is removed before the promo code screen
    // takes its place.
    popup->removeCurrentScreen();
    popup->addPromoCodeView();
    run(700);
    ASSERT_EQ(popup->currentScreen(), "promo_code");
    const auto promo = popup->promoCodeScreen();
    EXPECT_EQ(promo->header()->text(), "HAVE A PROMO CODE?");
    EXPECT_FALSE(popup->mainScreen()->promoCodeInput()->inputText()->visible())
        << "the main screen's input stays hidden behind this one";
    tap("send_promo_code");
    EXPECT_EQ(promo->promoValidationText(), "Please enter promo code!");
    // An empty field is refused in the window, which therefore is not dimmed and sends nothing.
    EXPECT_TRUE(undimmed());
    EXPECT_TRUE(sent("UserRegistration").empty());
    run(6500);
    EXPECT_EQ(promo->promoValidationText(), "");

    // A code the server does not know is refused, and the window takes taps again.
    type(promo->promoInput(), "NOPE1");
    tap("send_promo_code");
    EXPECT_FALSE(undimmed());
    ASSERT_TRUE(answered([&] { return !sent("UserRegistration").empty(); }));
    // As the log fills before the answer is handled, the checks below wait until the window is
    // released.
    ASSERT_TRUE(pumpUntil([&] { return undimmed(); }));
    EXPECT_NE(sent("UserRegistration")[0].body.find("<PromotionalCode>NOPE1</PromotionalCode>"),
              std::string::npos);
    EXPECT_TRUE(user()->uToken().empty());
    EXPECT_EQ(promo->promoValidationText(), "Registration failed.");

    // Emptied by its delete button, the start button plays with the default code.
    promo->promoInput()->deleteButton()->setVisible(true);
    tapObject(*promo->promoInput()->deleteButton());
    EXPECT_FALSE(promo->promoCode().has_value());
    // Unlike the send button, this one accepts an empty field and registers with 10K in its place.
    tap("facebook_start_playing_now");
    ASSERT_TRUE(answered([&] { return !user()->uToken().empty(); }));
    // The count includes the refused NOPE1 attempt, which is why the default code is looked for at
    // index 1.
    ASSERT_EQ(sent("UserRegistration").size(), 2u);
    EXPECT_NE(sent("UserRegistration")[1].body.find("<PromotionalCode>10K</PromotionalCode>"),
              std::string::npos);
}

// The early login screen's social entry against the server: the device's social network signs
// in and the server logs the account in.
TEST_F(SocialRegistrationTest, TheEarlyLoginScreensSocialEntryLogsIn) {
    devserver::lobbyState(server).presetSocial("token-of-ann", "fb-ann");
    social->loginAnswer = platform::native::SocialEvent::LoggedIn;
    auto screen = std::make_shared<kx7::zorvek::lobbyCore::view::LoginScreen>();
    std::static_pointer_cast<display::Sprite>(layer->root())->addChild(screen);
    // The tap helper searches the registration window's screens, so an entry of this separate
    // screen has to be tapped as an object.
    tapObject(*screen->entry(kx7::zorvek::lobbyCore::view::LoginScreen::Facebook));
    ASSERT_TRUE(answered([&] { return !social->requests.empty(); }));
    social->deliver({"user",
                     {{"id", "fb-ann"},
                      {"name", "Ann"},
                      {"email", "ann@example.invalid"},
                      {"accessToken", "token-of-ann"}},
                     "token-of-ann"});
    ASSERT_TRUE(answered([&] { return !user()->uToken().empty(); }));
    EXPECT_NE(sent("UserLogin").back().body.find("token-of-ann"), std::string::npos);
    // The root would otherwise keep the screen; it is taken off here while the context is still
    // running.
    screen->removeFromParent();
}

}  // namespace
