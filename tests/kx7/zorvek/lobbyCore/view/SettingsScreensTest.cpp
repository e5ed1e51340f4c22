// The settings and about screens on their own, on a recording painter and the manual clock,
// touched through the layer's touch input; their texts are the sample pack's.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/view/AboutView.hpp"
#include "kx7/zorvek/lobbyCore/view/AppSettingsView.hpp"
#include "kx7/zorvek/lobbyCore/view/GameSettingsView.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/SettingsMediators.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"

namespace kx7::zorvek::lobbyCore::view {
namespace {

namespace display = platform::display;
namespace fs = std::filesystem;
using Phase = display::TouchPhase;
using model::vo::AppSettingsVO;
using model::vo::GameSettingsVO;

// A missing file does not get past this helper: the stream then reads as empty, and parsing empty
// input throws, so the test fails here instead of running on with no texts.
std::shared_ptr<const nlohmann::json> packTexts(const std::string& name) {
    std::ifstream in(fs::path(ML_ASSETS_DIR) / "assets/Text/lobby/mobileLobby/culture" /
                     (name + ".json"));
    return std::make_shared<const nlohmann::json>(nlohmann::json::parse(in));
}

class SettingsScreensTest : public ::testing::Test {
  protected:
    // The layer is 1136 by 640 pixels and its stage 568 by 320 units, so one stage unit is two
    // pixels; tap relies on that factor when it turns bounds into touch positions.
    void SetUp() override {
        layer = std::make_unique<display::Layer>(painter, display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<display::Sprite>();
        });
        layer->stage().setStageSize(568, 320);
        layer->start();
        root = std::static_pointer_cast<display::Sprite>(layer->root());
        // The pack's switch pieces: 24, 32 and 24 wide, 56 high.
        sheet = std::make_shared<display::TextureAtlas>(
            display::Texture::fromPixels(painter, platform::gpu::Pixels(128, 128)));
        // The regions all start at 0,0 and overlap, because these tests look at sizes, positions
        // and visibility and not at what the pieces show. The loop makes six names, from
        // leftON.png to rightOFF.png, which must match those that switches() asks for.
        for (const char* state : {"ON", "OFF"}) {
            sheet->addRegion(std::string("left") + state + ".png", {0, 0, 24, 56});
            sheet->addRegion(std::string("center") + state + ".png", {0, 0, 32, 56});
            sheet->addRegion(std::string("right") + state + ".png", {0, 0, 24, 56});
        }
        // One region serves as all three pieces of an about pill; it has no ON and OFF forms
        // because a pill has no state to show.
        sheet->addRegion("pill", {0, 0, 24, 56});
    }
    // Takes the views off the stage while the layer, the painter and the clock still exist, before
    // the members are destroyed.
    void TearDown() override { root->removeChildren(); }

    // The order counts, since the struct is filled by position: left, centre and right for OFF,
    // then the same three for ON. Swapping the halves would show each switch in the opposite
    // state.
    settings::SwitchTextures switches() const {
        return {sheet->getTexture("leftOFF.png"),  sheet->getTexture("centerOFF.png"),
                sheet->getTexture("rightOFF.png"), sheet->getTexture("leftON.png"),
                sheet->getTexture("centerON.png"), sheet->getTexture("rightON.png")};
    }
    // Time moves in whole frames of 16 ms and is rounded up: run(500) makes 32 frames, 512 ms, and
    // run(600) makes 38 frames, 608 ms. The clock advances before each frame, so a frame already
    // sees the new time.
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time.advance(16);
            layer->nextFrame();
        }
    }
    // A tap in the middle of object, in stage units (2 px each).
    void tap(const display::DisplayObject& object) {
        // With a null target the bounds come in stage units whatever the object's parents are, so
        // the view's own offset of 30 is included. The clock moves between the two phases so that
        // the end is later than the beginning. No frame follows, and the tests check straight
        // after a tap, so the signal has to come from the touches themselves.
        const display::Rect box = object.getBounds(nullptr);
        const float x = box.x + box.width / 2, y = box.y + box.height / 2;
        layer->injectTouch(1, Phase::BEGAN, 2 * x, 2 * y);
        time.advance(16);
        layer->injectTouch(1, Phase::ENDED, 2 * x, 2 * y);
    }
    // Gives a view that is already on the stage and has its switches, but no values yet; each test
    // calls populateValues itself. The offset of 30 leaves room for the bar, and the layout sums
    // below subtract it from the stage height.
    std::shared_ptr<AppSettingsView> appSettings(const std::string& culture = "en-GB") {
        auto view = std::make_shared<AppSettingsView>(568, 320, "profilefont", "profilefont",
                                                      packTexts("appSettingsView"), culture);
        view->setY(30);
        root->addChild(view);
        view->setButtonBackgroundTextures(switches());
        return view;
    }

    // The clock and the painter are declared before the layer, so they are destroyed after it.
    support::ManualTime time;
    platform::gpu::RecordingPainter painter;
    std::unique_ptr<display::Layer> layer;
    std::shared_ptr<display::Sprite> root;
    std::shared_ptr<display::TextureAtlas> sheet;
};

TEST_F(SettingsScreensTest, AnAppSettingsTapSendsAllTheScreensValuesAndChangesNoButton) {
    using Row = AppSettingsView::Row;
    // One tap and the values expected in the message it sends. The target is looked up in the view
    // made for that case, as each case gets a fresh one.
    struct Case {
        const char* what;
        std::function<const display::DisplayObject&(const AppSettingsView&)> target;
        // Expected after the tap, not before it: the screen starts with notifications false and
        // lobby sounds true, so a case that flips neither expects false and true.
        bool notifications, lobbySounds;
        const char* culture;
    };
    // The screen shows notifications OFF, everything else ON, English selected.
    const Case cases[] = {
        {"notifications OFF", [](auto& v) -> auto& {return *v.button(Row::Notifications).off();
}
, true, true, "en-GB"
}  // namespace
, {"lobby sounds text", [](auto& v) -> auto& {return *v.button(Row::LobbySounds).text();
}  // namespace kx7::zorvek::lobbyCore::view
, false, false, "en-GB"
}
, {"a label", [](auto& v) -> auto& {return *v.wofNotificationsLabel();
}
, false, true, "en-GB"
}
, {"the selected language", [](auto& v) -> auto& {return *v.button(Row::Eng).on();
}
, false, true, "en-GB"
}
, {"Spanish", [](auto& v) -> auto& {return *v.button(Row::Esp).off();
}
, false, true, "es-ES"
}
,
}
;
for (const Case& c : cases) {
    auto view = appSettings();
    view->populateValues(false, true, true, true, "en-GB");
    view->setNotificationsValue(false);
    // Copies are kept, so the checks look at the values as they were when the signal came.
    std::vector<AppSettingsVO> sent;
    view->appSettingsChanged.add(
        [&](const std::shared_ptr<AppSettingsVO>& vo) { sent.push_back(*vo); });
    // The labels start far off the left edge and fly in, so time has to pass before one of them
    // can be tapped where it belongs.
    run(500);
    tap(c.target(*view));
    // One message is expected for each target, also for the label and for the language already
    // selected, where no value differs from before. The assertion stops the test before sent[0] is
    // read from an empty list.
    ASSERT_EQ(sent.size(), 1u) << c.what;
    EXPECT_EQ(sent[0].notifications(), c.notifications) << c.what;
    EXPECT_EQ(sent[0].lobbySounds(), c.lobbySounds) << c.what;
    EXPECT_EQ(sent[0].culture(), c.culture) << c.what;
    EXPECT_TRUE(sent[0].wofNotification() && sent[0].instructions()) << c.what;
    // The values that were not tapped travel along: two are true from populateValues, while the
    // tutorial flag is sent as false.
    EXPECT_FALSE(sent[0].wofTutorialNotification()) << c.what;
    // Only the model's answer changes the buttons and labels.
    EXPECT_EQ(view->button(Row::Notifications).text()->text(), "OFF") << c.what;
    EXPECT_EQ(view->notificationsLabel()->text(), "Notifications") << c.what;
    // Clears the stage for the next case; otherwise the views would pile up on top of each other
    // at the same place.
    root->removeChildren();
}
}

TEST_F(SettingsScreensTest, AppSettingsRowsStandCentredUnderTheBarAndFollowTheCulture) {
    using Row = AppSettingsView::Row;
    auto view = appSettings();
    view->populateValues(true, false, true, true, "en-GB");
    const auto& first = view->button(Row::Notifications);
    // g is the gap between rows, between the two language buttons and on each side of the middle.
    const float h = first.height(), w = first.width(), g = 5;
    // Every switch as wide as one scaled centre piece is high.
    EXPECT_FLOAT_EQ(w, 28);
    // Half of the 56 that the pieces measure in the sheet.
    EXPECT_FLOAT_EQ(h, 28);
    // The height left under the bar is 290. Four rows of 28 + 5 and one more gap take 137, which
    // leaves 153; half of it, rounded down, is 76, so the rows stand at 76, 109, 142 and 175.
    const float top = std::floor((320 - 30 - 4 * (h + g) - g) / 2);
    // (568 + 28 + 5) / 2 is 300.5, rounded down to 300. The Spanish button, one switch and one gap
    // further on, is at 333.
    const float buttonX = std::floor((568 + w + g) / 2);
    // The fourth row is the language row: its label stands beside the English button, and the
    // Spanish button is checked on its own after the loop.
    const Row rows[] = {Row::Notifications, Row::WofNotifications, Row::LobbySounds, Row::Eng};
    const display::TextField* labels[] = {
        view->notificationsLabel().get(), view->wofNotificationsLabel().get(),
        view->lobbySoundsLabel().get(), view->languageLabel().get()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(view->button(rows[i]).on()->y(), top + i * (h + g)) << i;
        EXPECT_FLOAT_EQ(view->button(rows[i]).on()->x(), buttonX) << i;
        // Right-aligned labels end just left of the middle.
        EXPECT_FLOAT_EQ(labels[i]->x() + labels[i]->width(), 284 - g) << i;
    }
    EXPECT_FLOAT_EQ(view->button(Row::Esp).on()->x(), buttonX + w + g);
    // The second value passed was false, and three things must follow it together: the word, its
    // grey colour and the hidden ON picture.
    EXPECT_EQ(view->button(Row::WofNotifications).text()->text(), "OFF");
    EXPECT_EQ(view->button(Row::WofNotifications).text()->color(), 0x404040u);
    EXPECT_FALSE(view->button(Row::WofNotifications).on()->visible());
    // The instructions row and the Greek button are kept up to date but never shown.
    EXPECT_EQ(view->instructionsLabel()->parent(), nullptr);
    EXPECT_EQ(view->button(Row::Grc).on()->parent(), nullptr);

    // A Greek culture from the server: Greek labels, neither EN nor ES selected.
    view->populateValues(true, false, true, true, "gr-GR");
    EXPECT_EQ(view->notificationsLabel()->text(), "Ειδοποιήσεις");
    // An unselected language has black text, unlike the grey of a switch that is OFF, so the two
    // kinds of button are not coloured by one rule.
    for (Row language : {Row::Eng, Row::Esp}) {
        EXPECT_TRUE(view->button(language).off()->visible());
        EXPECT_EQ(view->button(language).text()->color(), 0x000000u);
    }
    // The Greek button takes the selection although it has no parent, which is how the view can
    // remember a culture that the screen has no button for.
    EXPECT_TRUE(view->button(Row::Grc).on()->visible());
    // A culture the texts lack: empty labels, the language buttons as they were.
    view->populateValues(true, false, true, true, "xx-XX");
    EXPECT_EQ(view->notificationsLabel()->text(), "");
    // Still Greek from the call before: an unknown culture empties the labels but does not move
    // the selection.
    EXPECT_TRUE(view->button(Row::Grc).on()->visible());
}

TEST_F(SettingsScreensTest, TheFlyInBringsTheLabelsInWithThreeSounds) {
    // Built by hand and not through appSettings(), because the sound listener has to be in place
    // before addChild starts the fly-in.
    auto view = std::make_shared<AppSettingsView>(568, 320, "profilefont", "profilefont",
                                                  packTexts("appSettingsView"), "en-GB");
    view->setY(30);
    int sounds = 0;
    view->textSlideAnimationSound.add([&] { ++sounds; });
    // As a showing goes: on the stage first, then the mediator builds the switches.
    root->addChild(view);
    view->setButtonBackgroundTextures(switches());
    view->populateValues(true, false, true, true, "en-GB");
    // The width depends on the text, so the resting place can be worked out only after
    // populateValues has filled the label: its right edge belongs at 279.
    const float place = 284 - 5 - view->notificationsLabel()->width();
    // x is where the pivot lies, so the pivot is subtracted to get the left edge of an unscaled
    // label.
    const auto shownX = [](const display::DisplayObject& label) {
        return label.x() - label.pivotX();
    };
    // Checked before any frame has run: the label must already be off the stage and transparent,
    // or it would flash up at its resting place first.
    EXPECT_FLOAT_EQ(shownX(*view->notificationsLabel()), -500);
    EXPECT_FLOAT_EQ(view->notificationsLabel()->alpha(), 0);
    run(16);
    // After a single frame the first label has covered less than 100 units, so it slides and does
    // not jump.
    EXPECT_LT(shownX(*view->notificationsLabel()), -400);
    EXPECT_FLOAT_EQ(view->languageLabel()->alpha(), 0) << "the last label waits its turn";
    run(600);
    EXPECT_FLOAT_EQ(shownX(*view->notificationsLabel()), place);
    EXPECT_FLOAT_EQ(view->languageLabel()->alpha(), 1);
    // Four labels are shown but three sounds are heard, so the count does not simply follow the
    // labels.
    EXPECT_EQ(sounds, 3);
    // The fade left the hidden OFF button hidden.
    EXPECT_FALSE(view->button(AppSettingsView::Notifications).off()->visible());

    // Shown again: the fly-in and its sounds once more, with no second set of switches.
    const int children = view->numChildren();
    view->removeFromParent();
    root->addChild(view);
    view->setButtonBackgroundTextures(switches());
    run(600);
    // The count runs on from the first showing: three more sounds, neither none nor a doubled set.
    EXPECT_EQ(sounds, 6);
    EXPECT_EQ(view->numChildren(), children);
}

TEST_F(SettingsScreensTest, AGameSettingsTapOnASwitchSendsOneValueWithThatRowFlipped) {
    using Row = GameSettingsView::Row;
    auto view = std::make_shared<GameSettingsView>(568, 320, "profilefont", "profilefont",
                                                   packTexts("gameSettingsView"), "en-GB");
    view->setY(30);
    root->addChild(view);
    view->setButtonBackgroundTextures(switches());
    view->populateValues(true, true, false, true);
    // The sound-effects value is the one set at the start of the showing.
    view->setMusicValue(true);
    // The messages below must start from these four values: music true, sound false, gestures
    // false, follow me true.
    view->setSoundValue(false);
    view->setGestureValue(false);
    view->setFollowMeValue(true);
    std::vector<GameSettingsVO> sent;
    view->settingChanged.add(
        [&](const std::shared_ptr<GameSettingsVO>& vo) { sent.push_back(*vo); });
    run(500);
    EXPECT_EQ(view->label(Row::Music)->text(), "Background music");
    // The sound row exists but has no parent, so it cannot be tapped; its value still goes out in
    // each message.
    EXPECT_EQ(view->label(Row::Sound)->parent(), nullptr);

    tap(*view->label(Row::Gestures));
    // This differs from the app settings screen, where a tap on a label does send a message.
    EXPECT_TRUE(sent.empty()) << "a label is no switch";
    tap(*view->button(Row::Music).on());
    tap(*view->button(Row::Gestures).off());
    ASSERT_EQ(sent.size(), 2u);
    // Music was true, so the tap sends false; the other three go out as they were set.
    EXPECT_FALSE(sent[0].backgroundMusic());
    EXPECT_FALSE(sent[0].soundFX());
    EXPECT_FALSE(sent[0].gestures());
    EXPECT_TRUE(sent[0].followMe());
    // The second tap keeps the first's music value: the view's values, not its buttons.
    EXPECT_FALSE(sent[1].backgroundMusic());
    // Gestures go from false to true while music stays at the false of the first tap. Rebuilding
    // the message from the buttons, which still show music ON, would have sent true.
    EXPECT_TRUE(sent[1].gestures());
    EXPECT_EQ(view->button(Row::Music).text()->text(), "ON");

    // The culture it has changes nothing; another relabels.
    view->setBackgroudMusicText("kept");
    view->setCulture("en-GB");
    EXPECT_EQ(view->label(Row::Music)->text(), "kept");
    view->setCulture("es-ES");
    EXPECT_EQ(view->label(Row::Music)->text(), "Música de fondo");
    EXPECT_EQ(view->label(Row::Gestures)->text(), "Gestos de 'Gira y Para'");
}

TEST_F(SettingsScreensTest, TheAboutPillsFollowTheCultureAndOpenItsPages) {
    using Pill = AboutView::Pill;
    auto view = std::make_shared<AboutView>(568, 320, "profilefont", "profilefont",
                                            packTexts("aboutView"), "en-GB");
    view->setY(30);
    root->addChild(view);
    view->setButtonBackgroundTextures(sheet->getTexture("pill"), sheet->getTexture("pill"),
                                      sheet->getTexture("pill"));
    // The textures are given twice, as happens when the screen is shown again, and the second call
    // must add no children.
    const int children = view->numChildren();
    view->setButtonBackgroundTextures(sheet->getTexture("pill"), sheet->getTexture("pill"),
                                      sheet->getTexture("pill"));
    EXPECT_EQ(view->numChildren(), children) << "one set of pills";
    view->userIdUpdate("100001");
    EXPECT_EQ(view->userIdLine()->text(), "UserId: 100001");
    EXPECT_EQ(view->versionLine()->text(), "v1.11.1");

    // The texts expected on two of the pills and the page expected for the terms of use in that
    // culture.
    struct Case {
        const char* culture;
        const char* terms;
        const char* privacy;
        const char* termsPage;
    };
    // Greek has its own texts but opens the page without a suffix, the same as English; Spanish
    // has a page of its own. The Greek privacy text takes two lines, which tests the vertical
    // centring.
    const Case cases[] = {
        {"en-GB", "Terms of Use", "Privacy Policy", "terms-and-conditions.html"},
        {"es-ES", "Términos de uso", "Politica de Privacidad", "terms-and-conditions_es.html"},
        {"gr-GR", "Όροι χρήσης", "Πολιτική προστασίας\nπροσωπικών δεδομένων",
         "terms-and-conditions.html"},
    };
    for (const Case& c : cases) {
        // The first case sets the culture the view was made with, so the texts must be right
        // without a change too.
        view->setCulture(c.culture);
        EXPECT_EQ(view->pillLabel(Pill::TermsOfUse)->text(), c.terms) << c.culture;
        EXPECT_EQ(view->pillLabel(Pill::PrivacyPolicy)->text(), c.privacy) << c.culture;
        EXPECT_EQ(mediator::AboutViewMediator::pageFor(
                      model::vo::AboutViewVO(true, false, false, false), c.culture),
                  c.termsPage);
        // One width for all four pills, each centred, the column centred under the bar.
        const float width = view->pill(Pill::TermsOfUse)->width();
        for (Pill p : {Pill::LegalNotices, Pill::PrivacyPolicy, Pill::AboutUs}) {
            EXPECT_FLOAT_EQ(view->pill(p)->width(), width) << c.culture;
        }
        EXPECT_FLOAT_EQ(view->pill(Pill::AboutUs)->x(), std::floor((568 - width) / 2));
        const auto& label = view->pillLabel(Pill::PrivacyPolicy);
        const auto& pill = view->pill(Pill::PrivacyPolicy);
        // The middles are compared because a label of one line and one of two have different
        // heights; the small tolerance allows for rounding.
        EXPECT_NEAR(label->y() + label->height() / 2, pill->y() + pill->height() / 2, 0.01)
            << c.culture;
    }
    // Two flags are set here, and one page must still come out: the legal notices go before the
    // other.
    EXPECT_EQ(mediator::AboutViewMediator::pageFor(model::vo::AboutViewVO(false, true, true, false),
                                                   "es-ES"),
              "legal-notices_es.html");
    // With no flag set the result is an empty string and not some default page.
    EXPECT_EQ(mediator::AboutViewMediator::pageFor(
                  model::vo::AboutViewVO(false, false, false, false), "en-GB"),
              "");

    std::vector<model::vo::AboutViewVO> taps;
    view->appSettingsChanged.add(
        [&](const std::shared_ptr<model::vo::AboutViewVO>& vo) { taps.push_back(*vo); });
    run(500);
    // A tap beside the pills also sends a message, but with all four flags false, the case for
    // which pageFor has just given an empty string.
    tap(*view->versionLine());
    tap(*view->pillLabel(Pill::AboutUs));
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_FALSE(taps[0].termsOfUse() || taps[0].legalsNotices() || taps[0].privacyPolicy() ||
                 taps[0].aboutUs());
    EXPECT_TRUE(taps[1].aboutUs());
    EXPECT_FALSE(taps[1].termsOfUse());
}

}  // namespace
}  // namespace kx7::zorvek::lobbyCore::view
