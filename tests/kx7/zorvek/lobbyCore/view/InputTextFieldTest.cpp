/*
 * Checks a text field that lays a native input over drawn stage objects: where the native
 * rectangle lands in device pixels, and how edits and focus drive the placeholder, the delete
 * button and the signals. The tests put a field on a parent sprite and hand SDL events straight to
 * its native input, so no window or event loop is needed. Native inputs register with one shared
 * display, which is emptied after each test.
 */
#include "kx7/zorvek/lobbyCore/view/InputTextField.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/gpu/RecordingPainter.hpp"

namespace {

namespace display = platform::display;
using kx7::zorvek::lobbyCore::view::InputTextField;
using platform::native::NativeDisplay;

class InputTextFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        atlas = std::make_shared<display::TextureAtlas>(
            display::Texture::fromPixels(painter, platform::gpu::Pixels(64, 64)));
        for (const char* name : {"HomeButtonLeft.png", "HomeButtonCenter.png",
                                 "HomeButtonRight.png", "textInputDeleteButton.png"}) {
            atlas->addRegion(name, {0, 0, 16, 16});
        }
        parent = std::make_shared<display::Sprite>();
    }
    // The native display is shared by the whole process, so inputs left in it would reach the next
    // test.
    void TearDown() override { NativeDisplay::shared().clear(); }

    // The atlas, both scales, the parent and the position are all set before init(), which
    // receives the field's inner offset (5, 7) and its size, 100 by 20.
    std::shared_ptr<InputTextField> field(float x, float y, double scaleFactor, double scaleText,
                                          bool password = false) {
        auto f = std::make_shared<InputTextField>();
        f->setRegistrationAtlas(atlas);
        f->setScaleFactor(scaleFactor);
        f->setScaleText(scaleText);
        parent->addChild(f);
        f->setX(x);
        f->setY(y);
        f->init(5, 7, 100, 20, atlas, password, "Email");
        return f;
    }
    static void type(InputTextField& f, const char* text) {
        f.inputText()->assignFocus();
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event starts zeroed and one byte less than its buffer is copied, so the text always
        // ends in a null; anything longer is cut.
        std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
        f.inputText()->handle(e);
    }

    platform::gpu::RecordingPainter painter;
    std::shared_ptr<display::TextureAtlas> atlas;
    std::shared_ptr<display::Sprite> parent;
};

TEST_F(InputTextFieldTest, NativeRectangleInDevicePixelsOnThreeScaleFactors) {
    struct Case {
        double scaleFactor, scaleText;
        display::Rect want;
    };
    // At stage (30, 40) the anchor is (60, 80): the control's place taken twice.
    const Case cases[] = {
        {1, 1, {(60 + 5) + 20, (80 + 7) + 15, 190, 40}},
        {1.3,
         1.3,
         {float((60 + 5) * 1.3 + 20 * 1.3), float((80 + 7) * 1.3 + 15 * 1.3),
          float(100 * 1.9 * 1.3), float(20 * 2 * 1.3)}},
        {1, 0.75, {float(65 + 20 * 0.75), 87 + 15, float(100 * 1.9 * 0.75), 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleText);
        const auto f = field(30, 40, c.scaleFactor, c.scaleText);
        const display::Rect got = f->inputText()->viewPort();
        EXPECT_NEAR(got.x, c.want.x, 1e-3);
        EXPECT_NEAR(got.y, c.want.y, 1e-3);
        EXPECT_NEAR(got.width, c.want.width, 1e-3);
        EXPECT_NEAR(got.height, c.want.height, 1e-3);
        EXPECT_FLOAT_EQ(f->inputText()->fontSize(), float(36 * c.scaleText));
    }
}

TEST_F(InputTextFieldTest, EditAndFocusDrivePlaceholderDeleteButtonAndSignals) {
    const auto f = field(0, 0, 1, 1);
    std::vector<bool> filled;
    int focusOuts = 0;
    f->inputTextFilledSignal.add([&](bool on) { filled.push_back(on); });
    f->focusOutSignal.add([&] { ++focusOuts; });
    // Never edited: no text, and showing it empties the native input under the placeholder.
    EXPECT_FALSE(f->text().has_value());
    f->showInputText();
    EXPECT_TRUE(f->placeholderLabel()->visible());

    type(*f, "ab");
    EXPECT_FALSE(f->placeholderLabel()->visible());
    EXPECT_TRUE(f->deleteButton()->visible());
    EXPECT_EQ(f->text(), "ab");
    f->inputText()->loseFocus();
    // The text stays; the delete button waits for the next focus or change.
    EXPECT_FALSE(f->deleteButton()->visible());
    EXPECT_FALSE(f->placeholderLabel()->visible());
    f->inputText()->assignFocus();
    EXPECT_TRUE(f->deleteButton()->visible());

    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_BACKSPACE;
    f->inputText()->handle(back);
    f->inputText()->handle(back);
    EXPECT_FALSE(f->deleteButton()->visible());
    f->inputText()->loseFocus();
    EXPECT_TRUE(f->placeholderLabel()->visible());
    // Typing "ab" sends true, the first backspace leaves "a" and sends true again, and the second
    // empties the field and sends false. Gaining or losing focus adds nothing here.
    EXPECT_EQ(filled, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(focusOuts, 2);

    // The default length limit, and a placeholder that stays on focus when asked to.
    // One text event holds at most 31 bytes.
    type(*f, "01234567890123456789");
    type(*f, "01234567890123456789");
    // Two events of 20 characters make 40, which the limit cuts to 32.
    EXPECT_EQ(f->text()->size(), 32u);
    const auto kept = field(0, 0, 1, 1);
    kept->setDeleteOnFocus(false);
    kept->showInputText();
    kept->inputText()->assignFocus();
    EXPECT_TRUE(kept->placeholderLabel()->visible());
}

TEST_F(InputTextFieldTest, APasswordIsMaskedBeforeItsFirstCharacter) {
    const auto f = field(0, 0, 1, 1, true);
    // Checked before any typing, because a mask switched on by the first edit would show that
    // character in clear.
    EXPECT_TRUE(f->inputText()->displayAsPassword());
    type(*f, "hunter2");
    EXPECT_EQ(f->inputText()->displayedText(), "*******");
}

}  // namespace
