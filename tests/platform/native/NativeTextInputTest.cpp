#include "platform/native/NativeTextInput.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/display/FrameLoop.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"

namespace {

using platform::native::NativeDisplay;
using platform::native::NativeTextInput;

SDL_Event typed(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text.c_str(), sizeof(e.text.text) - 1);
    return e;
}

SDL_Event composing(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::strncpy(e.edit.text, text.c_str(), sizeof(e.edit.text) - 1);
    return e;
}

SDL_Event key(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event press(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event finger(float x, float y) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class NativeTextInputTest : public ::testing::Test {
  protected:
    void TearDown() override {
        NativeTextInput::setClipboardReader(nullptr);
        NativeDisplay::shared().clear();
    }
};

TEST_F(NativeTextInputTest, TypedInputAgainstTextAndChangeEvents) {
    const std::string emailRule = "^ !#$%&/()=?*'|€÷×ß¤><{},/ ";
    struct Case {
        const char* name;
        std::optional<std::string> restrict;
        int maxChars;
        bool password;
        std::vector<SDL_Event> events;
        std::string text;
        std::string shown;
        int changes;
    };
    const Case cases[] = {
        {"plain typing", std::nullopt, 0, false, {typed("ab"), typed("c")}, "abc", "abc", 2},
        {"refused characters dropped, the rest kept",
         emailRule,
         0,
         false,
         {typed("a b"), typed("€"), typed("x@y.de")},
         "abx@y.de",
         "abx@y.de",
         2},
        {"an accept list", std::string("0123456789"), 0, false, {typed("a1b2")}, "12", "12", 1},
        {"max chars cuts a long paste-like burst",
         std::nullopt,
         3,
         false,
         {typed("abcdef"), typed("g")},
         "abc",
         "abc",
         1},
        {"max chars counts characters, not bytes",
         std::nullopt,
         2,
         false,
         {typed("éßü")},
         "éß",
         "éß",
         1},
        {"password masks what it shows", std::nullopt, 0, true, {typed("s3cr")}, "s3cr", "****", 1},
        {"backspace takes one multi-byte character",
         std::nullopt,
         0,
         false,
         {typed("aé€"), key(SDLK_BACKSPACE), key(SDLK_BACKSPACE)},
         "a",
         "a",
         3},
        {"backspace on empty text reports nothing",
         std::nullopt,
         0,
         false,
         {key(SDLK_BACKSPACE)},
         "",
         "",
         0},
        {"composition shows but is no text until committed",
         std::nullopt,
         0,
         false,
         {typed("a"), composing("ni")},
         "a",
         "ani",
         1},
        {"committed composition",
         std::nullopt,
         0,
         false,
         {composing("ni"), key(SDLK_BACKSPACE), typed("你")},
         "你",
         "你",
         1},
        {"editing keys move the caret",
         std::nullopt,
         0,
         false,
         {typed("ac"), key(SDLK_LEFT), typed("b"), key(SDLK_HOME), key(SDLK_DELETE), key(SDLK_END),
          typed("d")},
         "bcd",
         "bcd",
         4},
        {"a composition at the limit shows only what its commit keeps",
         std::nullopt,
         3,
         false,
         {typed("ab"), composing("xyz")},
         "ab",
         "abx",
         1},
        {"paste goes through restrict and max chars",
         std::string("^ "),
         5,
         false,
         {key(SDLK_v, KMOD_LCTRL)},
         "paste",
         "paste",
         1},
    };
    NativeTextInput::setClipboardReader([] { return std::string("p a\n\tste it"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto input = std::make_shared<NativeTextInput>();
        input->setRestrict(c.restrict);
        input->setMaxChars(c.maxChars);
        input->setDisplayAsPassword(c.password);
        int changes = 0;
        input->onChange.add([&] { ++changes; });
        input->assignFocus();
        for (const SDL_Event& e : c.events) {
            EXPECT_TRUE(input->handle(e));
        }
        EXPECT_EQ(input->text(), c.text);
        EXPECT_EQ(input->displayedText(), c.shown);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(NativeTextInputTest, TheCaretIsDrawnWhereTheNextCharacterGoes) {
    auto input = std::make_shared<NativeTextInput>();
    input->setViewPort({0, 0, 300, 40});
    input->setFontSize(20);
    input->assignFocus();
    input->handle(typed("abcd"));
    const float end = input->caretX();
    input->handle(key(SDLK_LEFT));
    const float left = input->caretX();
    input->handle(key(SDLK_HOME));
    EXPECT_EQ(input->caretX(), 0.f);
    EXPECT_GT(end, left);
    EXPECT_GT(left, 0.f);
    input->handle(key(SDLK_RIGHT));
    input->handle(key(SDLK_RIGHT));
    input->handle(key(SDLK_RIGHT));
    EXPECT_FLOAT_EQ(input->caretX(), left) << "three along: before the last character";
    // A composition puts the caret after itself.
    input->handle(key(SDLK_HOME));
    input->handle(composing("zz"));
    EXPECT_GT(input->caretX(), 0.f);
    input->handle(key(SDLK_END));
    EXPECT_LT(input->caretX(), end) << "the input method owns the keys while composing";
}

TEST_F(NativeTextInputTest, PasswordInputNeverShowsTheTextOnItsPicture) {
    auto input = std::make_shared<NativeTextInput>();
    input->setDisplayAsPassword(true);
    input->assignFocus();
    input->handle(composing("hunt"));
    EXPECT_EQ(input->displayedText(), "****");
    input->handle(typed("hunter2"));
    EXPECT_EQ(input->displayedText(), "*******");
    EXPECT_EQ(input->text(), "hunter2");
}

TEST_F(NativeTextInputTest, FocusFollowsPressesAndEnterClosesTheKeyboard) {
    auto& display = NativeDisplay::shared();
    auto first = std::make_shared<NativeTextInput>();
    auto second = std::make_shared<NativeTextInput>();
    first->setViewPort({10, 10, 100, 40});
    second->setViewPort({10, 60, 100, 40});
    display.attach(first);
    display.attach(second);
    std::vector<std::string> events;
    first->onFocusIn.add([&] { events.push_back("first in"); });
    first->onFocusOut.add([&] { events.push_back("first out"); });
    first->onKeyboardDeactivate.add([&] { events.push_back("first done"); });
    second->onFocusIn.add([&] { events.push_back("second in"); });

    EXPECT_TRUE(display.handle(press(20, 20)));
    EXPECT_TRUE(display.handle(typed("x")));
    EXPECT_EQ(first->text(), "x");
    EXPECT_TRUE(display.handle(press(20, 70)));
    EXPECT_TRUE(display.handle(typed("y")));
    EXPECT_EQ(second->text(), "y");
    EXPECT_TRUE(display.handle(press(20, 20)));
    EXPECT_TRUE(display.handle(key(SDLK_RETURN)));
    EXPECT_FALSE(first->focused());
    // No input holds the focus: text and presses outside go to the 2D layers.
    EXPECT_FALSE(display.handle(typed("z")));
    EXPECT_FALSE(display.handle(press(300, 300)));
    EXPECT_EQ(first->text(), "x");
    // A hidden input takes no press.
    second->setVisible(false);
    EXPECT_FALSE(display.handle(press(20, 70)));
    EXPECT_EQ(events, (std::vector<std::string>{"first in", "first out", "second in", "first in",
                                                "first done"}));
}

// On a phone the inputs are tapped by finger; SDL also makes a mouse press of each finger,
// which must not press a second time.
TEST_F(NativeTextInputTest, AFingerFocusesLikeThePressAndItsMouseCopyIsSkipped) {
    auto& display = NativeDisplay::shared();
    auto input = std::make_shared<NativeTextInput>();
    input->setViewPort({100, 50, 200, 40});
    display.attach(input);
    int focusIns = 0;
    input->onFocusIn.add([&] { ++focusIns; });
    // Without the surface size a finger cannot be placed.
    EXPECT_FALSE(display.handle(finger(0.25f, 0.2f)));
    display.setSurfaceSize(800, 350);
    EXPECT_TRUE(display.handle(finger(0.25f, 0.2f)));  // (200, 70)
    EXPECT_TRUE(input->focused());
    SDL_Event copy = press(200, 70);
    copy.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(display.handle(copy));
    EXPECT_EQ(focusIns, 1);
    // A finger outside takes the focus away.
    EXPECT_FALSE(display.handle(finger(0.9f, 0.9f)));
    EXPECT_FALSE(input->focused());
    display.setSurfaceSize(0, 0);
}

TEST_F(NativeTextInputTest, TextFromCodeIsCutButNotReported) {
    auto input = std::make_shared<NativeTextInput>();
    input->setMaxChars(4);
    input->setRestrict(std::string("^a"));
    int changes = 0;
    input->onChange.add([&] { ++changes; });
    input->setText("banana");
    EXPECT_EQ(input->text(), "bana");
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(input->handle(typed("x"))) << "not focused";
}

}  // namespace

namespace {

// The caret blinks on the scheduler's clock; between blinks an idle input changes nothing, so
// the frame loop presents only at a blink, an edit or a focus change.
TEST_F(NativeTextInputTest, FocusedCaretBlinksAndOnlyItsBlinksPresentFrames) {
    support::ManualTime time;
    platform::gpu::RecordingPainter painter;
    platform::display::Layer layer{painter, {0, 0, 200, 40}};
    int presents = 0;
    platform::display::FrameLoop loop{
        {[](const std::optional<platform::gpu::Rect>&) {}, [&] { ++presents; }, {}, {}}};
    loop.add(layer);
    layer.start();
    auto input = std::make_shared<NativeTextInput>();
    input->setViewPort({0, 0, 200, 40});
    layer.stage().addChild(input->view());
    constexpr std::int64_t blink = NativeTextInput::kCaretBlinkMs;
    // 16 ms frames until the clock reaches ms; the presents they made.
    const auto runUntil = [&](std::int64_t ms) {
        const int before = presents;
        while (time.now() < ms) {
            time.advance(16);
            loop.frame();
        }
        return presents - before;
    };
    runUntil(16);
    EXPECT_FALSE(input->caretShown()) << "no caret without the focus";
    EXPECT_EQ(runUntil(2 * blink), 0) << "an unfocused input draws nothing";

    std::int64_t t = time.now();
    input->assignFocus();
    EXPECT_TRUE(input->caretShown());
    EXPECT_EQ(runUntil(t + blink - 20), 1) << "the focus is one frame, then nothing";
    EXPECT_EQ(runUntil(t + blink + 20), 1) << "the caret hides";
    EXPECT_FALSE(input->caretShown());
    EXPECT_EQ(runUntil(t + 2 * blink + 20), 1) << "and shows again";
    EXPECT_TRUE(input->caretShown());
    EXPECT_EQ(runUntil(t + 6 * blink + 20), 4) << "one frame per blink";

    // An edit shows the caret and starts the blink over.
    runUntil(t + 7 * blink + 20);
    EXPECT_FALSE(input->caretShown());
    t = time.now();
    input->handle(typed("a"));
    EXPECT_TRUE(input->caretShown());
    EXPECT_EQ(runUntil(t + blink - 20), 1) << "the edit's frame only";
    EXPECT_TRUE(input->caretShown()) << "shown for a whole interval after the edit";

    input->loseFocus();
    EXPECT_FALSE(input->caretShown());
    runUntil(time.now() + 16);
    EXPECT_EQ(runUntil(time.now() + 3 * blink), 0) << "no blinking without the focus";
}

}  // namespace
