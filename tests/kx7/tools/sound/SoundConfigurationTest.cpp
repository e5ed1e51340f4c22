/*
 * Feeds configuration texts to a manager and checks what it binds, what it skips and which errors
 * end the reading. Each row of the table brings a text, the expected error and an optional check,
 * and the loop at the end of the test runs them all against a fresh Host and Rig. The checks look
 * up the sounds read, or dispatch a signal and count what follows. A last test covers two managers
 * in one context.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kx7/tools/sound/KorvaRig.hpp"
#include "platform/core/Errors.hpp"

namespace {

using namespace korva_test;

// A fragment without outer braces, which config() puts in front of the sounds. "bonus" is left out
// on purpose: a case below needs a component that has no package.
constexpr const char* kComponents =
    R"("components": {"game": "test.game", "slotReels": "test.reels"})";

std::string config(const std::string& sounds, const std::string& mutes = "{}") {
    return std::string("{") + kComponents + R"(, "sounds": )" + sounds + R"(, "mutes": )" + mutes +
           "}";
}

// Without a check, a row tests the error alone.
struct Case {
    const char* what;
    std::string json;
    const char* error;  // a part of the error the reading ends with; none when empty
    std::function<void(Host&, Rig&)> check;
};

TEST(SoundConfiguration, ReadsEntriesAndRefusesWhatItCannotRead) {
    const Case cases[] = {
        {"a path from ':' joins its package without a dot, and two paths bind both",
         config(R"({"intro": {"component": "game", "onSignal": "::Started,spin::Spin"}})"), "",
         [](Host& h, Rig& r) {
             auto vo = h.manager->getSoundVOfromID("intro");
             ASSERT_TRUE(vo);
             // "::Started" is appended to "test.game" as it stands, while "spin::Spin" gets a dot
             // in between.
             EXPECT_EQ("test.game::Started,test.game.spin::Spin", vo->signalClassName());
             h.manager->activateSound("intro", r.clip(100));
             h.signal<Started>()->dispatch();
             h.signal<Spin>()->dispatch();
             // One play for each of the two signals, both bound to the same id.
             EXPECT_EQ(2, r.plays());
         }},
        {"texts and numbers both count; absent values default; an empty stop list is none",
         config(R"({"spin": {"component": "game", "onSignal": "spin::Spin", "loops": "999",
                             "startTime": "12.7", "mutes": ""},
                    "tick": {"component": "game", "onSignal": "sounds::Stopped", "loops": 2},
                    "odd": {"component": "game", "onSignal": "sounds::Stopped", "loops": "x"}})"),
         "",
         [](Host& h, Rig&) {
             auto spin = h.manager->getSoundVOfromID("spin");
             ASSERT_TRUE(spin);
             EXPECT_EQ(999, spin->loops());
             // The text "12.7" is cut to 12, not rounded to 13.
             EXPECT_EQ(12, spin->startTime());
             EXPECT_FALSE(spin->mutesVector());
             EXPECT_EQ(2, h.manager->getSoundVOfromID("tick")->loops());
             EXPECT_EQ(0, h.manager->getSoundVOfromID("tick")->startTime());
             // A text that is no number counts as 0 without an error, whereas a list in the same
             // place, as in a later case, ends the reading.
             EXPECT_EQ(0, h.manager->getSoundVOfromID("odd")->loops());
         }},
        {"a key written twice counts with its later value",
         R"({"components": {"game": "test.game"}, "mutes": {
              "stop": {"component": "game", "onSignal": "spin::Spin", "mutes": "a"},
              "stop": {"component": "game", "onSignal": "spin::Spin", "mutes": "b,c"}}})",
         "",
         [](Host& h, Rig&) {
             std::vector<std::string> stopped;
             auto heard = h.manager->context()
                              ->injector()
                              .getInstance<kx7::tools::sound::api::signal::StopPlayingSoundSignal>()
                              ->add([&](const std::string& id) { stopped.push_back(id); });
             h.signal<Spin>()->dispatch();
             // The list "b,c" is sent as one stop per id, in its order. An "a" here would mean
             // that the earlier entry had been bound as well.
             EXPECT_EQ((std::vector<std::string>{"b", "c"}), stopped);
         }},
        {"an unknown class is skipped by name and the entry's other names still bind",
         config(R"({"spin": {"component": "game", "onSignal": "spin::Nothing,spin::Spin"},
                    "plain": {"component": "game", "onSignal": "::NotASignal"}})"),
         "",
         [](Host& h, Rig& r) {
             h.manager->activateSound("spin", r.clip(100));
             h.signal<Spin>()->dispatch();
             // "spin::Nothing" comes first in the list, so this play shows that an unknown name
             // does not end the binding of those after it.
             EXPECT_EQ(1, r.plays());
         }},
        {"entries of another component wait for that child; an unlisted one has no package",
         config(R"({"tick": {"component": "slotReels", "onSignal": "sounds::Tick"},
                    "bonus": {"component": "bonus", "onSignal": "korva::Won"}})"),
         "",
         [](Host& h, Rig&) {
             // The parent does not answer for an entry of another component; the child does once
             // it has been added.
             EXPECT_FALSE(h.manager->getSoundVOfromID("tick"));
             Host reels("slotReels");
             h.manager->addChild(reels.manager);
             EXPECT_TRUE(reels.manager->getSoundVOfromID("tick"));
             // Its names name no class: joined, with the warning and nothing bound.
             Host bonus("bonus");
             h.manager->addChild(bonus.manager);
             // The entry held for "bonus" is enough to let the child join, even though its signal
             // cannot be found.
             EXPECT_TRUE(bonus.manager->inTree());
             EXPECT_FALSE(bonus.manager->getSoundVOfromID("bonus"));
         }},
        {"no sounds and no mutes read as empty ones", R"({"components": {}})", "", {}},
        {"a configuration that is no object", "[1, 2]", "is not a JSON object", {}},
        {"sounds that are no object", R"({"sounds": ["spin"]})", "\"sounds\" is not an object", {}},
        {"a reserved id ends the reading; what came before stays",
         config(R"({"spin": {"component": "game", "onSignal": "spin::Spin"},
                    "self": {"component": "game", "onSignal": "spin::Spin"}})"),
         "you are using reserved wordself for Sound IDreserved words are 'self' and 'all'",
         [](Host& h, Rig&) { EXPECT_TRUE(h.manager->getSoundVOfromID("spin")); }},
        {"a stop without its list",
         config("{}", R"({"quit": {"component": "game", "onSignal": "::Started"}})"),
         "the mute parameter passed on the [MuteVO] constructor is null!",
         {}},
        {"an entry without signals",
         config(R"({"spin": {"component": "game"}})"),
         "the sound entry [spin] has no \"onSignal\"",
         {}},
        {"a count that is neither text nor number",
         config(R"({"spin": {"component": "game", "onSignal": "spin::Spin", "loops": [1]}})"),
         "the sound entry [spin]: \"loops\" is not a number",
         {}},
        {"an entry that is no object",
         config(R"({"spin": "spin::Spin"})"),
         "the sound entry [spin] is not an object",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rig is declared before the host, so the engine outlives the manager that plays on
        // it.
        Rig rig;
        Host host("game");
        std::string error;
        // Only ArgumentError is an expected refusal. Another exception type leaves the loop and
        // fails the test, and the remaining rows do not run.
        try {
            host.manager->addConfig(Rig::json(c.json));
        } catch (const platform::core::ArgumentError& e) {
            error = e.what();
        }
        // An empty text demands that no error came at all; otherwise a matching part of the
        // message is enough.
        if (*c.error == '\0')
            EXPECT_EQ("", error);
        else
            EXPECT_NE(std::string::npos, error.find(c.error)) << error;
        // Runs after an expected error too, which the reserved id case needs to see what was kept.
        if (c.check)
            c.check(host, rig);
    }
}

// Host has already put a manager in its context, so the constructor itself must throw here.
TEST(SoundConfiguration, ASecondManagerInOneContextIsRefused) {
    Host host("game");
    EXPECT_THROW(KORVAManager second(host.context), platform::core::IllegalOperationError);
}

}  // namespace
