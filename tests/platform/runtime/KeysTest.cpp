/*
 * Checks how keyboard input reaches an application's key listeners, whether it starts as an SDL
 * event or is injected. The first two tests hand made-up SDL events straight to the translation
 * functions and look at the code, phase and modifiers that come out. The fixture's tests drive a
 * whole Application, by injection or by pushing to SDL's queue and running it once, and then read
 * what two recording listeners collected. The back key's default action shows in whether the
 * application was asked to quit.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/net/UrlLoader.hpp"
#include "platform/runtime/Application.hpp"
#include "platform/runtime/Keyboard.hpp"
#include "support/ManualTime.hpp"

namespace {

using platform::runtime::Application;
using platform::runtime::KeyEvent;
using platform::runtime::KeyPhase;
namespace KeyCode = platform::runtime::KeyCode;

// Zeroing the union first leaves the fields not set here, such as the timestamp and the repeat
// count, at 0 instead of garbage.
SDL_Event sdlKey(Uint32 type, SDL_Keycode key, Uint16 mod) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
}

KeyEvent key(KeyPhase phase, std::uint32_t code, bool shift = false) {
    KeyEvent event;
    event.phase = phase;
    event.keyCode = code;
    event.shift = shift;
    return event;
}

TEST(KeyCodes, SdlKeysMapToTheirKeyCodes) {
    // Letters get the code of their capital: SDLK_a is 97 and must give 65. Keypad digits count up
    // from 96, so 9 gives 105, and function keys from 112, so F12 gives 123. F3 is the exception
    // and acts as the search key. A 0 stands for a key that has no code.
    const struct {
        SDL_Keycode sdl;
        std::uint32_t code;
    } cases[] = {
        {SDLK_a, 65},
        {SDLK_z, 90},
        {SDLK_0, 48},
        {SDLK_9, 57},
        {SDLK_SPACE, 32},
        {SDLK_LEFT, 37},
        {SDLK_UP, 38},
        {SDLK_RIGHT, 39},
        {SDLK_DOWN, 40},
        {SDLK_KP_PLUS, 107},
        {SDLK_KP_MINUS, 109},
        {SDLK_KP_0, 96},
        {SDLK_KP_1, 97},
        {SDLK_KP_9, 105},
        {SDLK_F1, 112},
        {SDLK_F4, 115},
        {SDLK_F12, 123},
        {SDLK_ESCAPE, KeyCode::Back},
        {SDLK_AC_BACK, KeyCode::Back},
        {SDLK_F3, KeyCode::Search},
        {SDLK_AC_SEARCH, KeyCode::Search},
        {SDLK_MENU, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::runtime::keyCodeFromSdl(c.sdl), c.code) << SDL_GetKeyName(c.sdl);
    // The table compares against these same constants and would not notice if their values
    // changed, so the numbers are fixed here.
    EXPECT_EQ(KeyCode::Back, 16777238u);
    EXPECT_EQ(KeyCode::Search, 16777247u);
}

TEST(KeyCodes, SdlEventsCarryPhaseAndModifiers) {
    const auto down = platform::runtime::keyEventFromSdl(sdlKey(SDL_KEYDOWN, SDLK_5, KMOD_LSHIFT));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->phase, KeyPhase::Down);
    EXPECT_EQ(down->keyCode, 53u);
    EXPECT_TRUE(down->shift);
    EXPECT_FALSE(down->ctrl);
    EXPECT_FALSE(down->alt);

    // Right control and left alt are used here and left shift above: either side's bit has to set
    // the plain flag.
    const auto up =
        platform::runtime::keyEventFromSdl(sdlKey(SDL_KEYUP, SDLK_b, KMOD_RCTRL | KMOD_LALT));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->phase, KeyPhase::Up);
    EXPECT_FALSE(up->shift);
    EXPECT_TRUE(up->ctrl);
    EXPECT_TRUE(up->alt);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(platform::runtime::keyEventFromSdl(motion));
    EXPECT_FALSE(platform::runtime::keyEventFromSdl(sdlKey(SDL_KEYDOWN, SDLK_MENU, 0)))
        << "a key without a code is not delivered";
}

class ApplicationKeysTest : public ::testing::Test {
  protected:
    support::ManualTime time;
    platform::net::NetEngine engine;
    // Takes engine in its constructor, so engine must stay declared above it: members are built in
    // order and destroyed in reverse.
    Application app{engine};
    std::vector<KeyEvent> downs;
    std::vector<KeyEvent> ups;

    void SetUp() override {
        app.keys.onKeyDown.add([this](KeyEvent& e) { downs.push_back(e); });
        app.keys.onKeyUp.add([this](KeyEvent& e) { ups.push_back(e); });
    }
};

TEST_F(ApplicationKeysTest, InjectedKeysReachListenersWithShiftState) {
    app.injectKey(key(KeyPhase::Down, 55, true));
    app.injectKey(key(KeyPhase::Up, 55, false));
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(downs[0].keyCode, 55u);
    EXPECT_TRUE(downs[0].shift);
    EXPECT_FALSE(ups[0].shift);
    EXPECT_FALSE(app.quitRequested());
}

TEST_F(ApplicationKeysTest, BackKeyLeavesTheApplicationUnlessAListenerPreventsIt) {
    app.injectKey(key(KeyPhase::Down, KeyCode::Search));
    app.injectKey(key(KeyPhase::Up, KeyCode::Back));
    EXPECT_FALSE(app.quitRequested()) << "only a back key down has a default action";

    // The id is kept so that the listener can be removed again; the same back key down then has to
    // make the application quit.
    auto id = app.keys.onKeyDown.add([](KeyEvent& e) {
        if (e.isBack())
            e.preventDefault();
    });
    app.injectKey(key(KeyPhase::Down, KeyCode::Back));
    EXPECT_FALSE(app.quitRequested());

    app.keys.onKeyDown.remove(id);
    app.injectKey(key(KeyPhase::Down, KeyCode::Back));
    EXPECT_TRUE(app.quitRequested());
    // Search, the prevented back and the last back make three. The back key up went to the other
    // list.
    EXPECT_EQ(downs.size(), 3u);
}

TEST_F(ApplicationKeysTest, SdlKeyEventsArriveThroughTheEventPoll) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Events left in the queue from before would be delivered too and upset the counts below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event down = sdlKey(SDL_KEYDOWN, SDLK_3, KMOD_LSHIFT);
    SDL_Event up = sdlKey(SDL_KEYUP, SDLK_3, KMOD_NONE);
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    ASSERT_EQ(SDL_PushEvent(&up), 1);
    // A single run has to deliver both queued events.
    app.runOnce();
    // Shut down before the assertions, because a failing ASSERT returns at once and would leave
    // the subsystem running.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(downs[0].keyCode, 51u);
    EXPECT_TRUE(downs[0].shift);
    EXPECT_EQ(ups[0].keyCode, 51u);
}

}  // namespace
