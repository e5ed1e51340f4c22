/*
 * Checks what the framework's events carry: the exact type text, the payload when none is given,
 * and what a clone keeps.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/events/BetEvent.hpp"
#include "vuvizodizav/events/LoadAssetsEvent.hpp"
#include "vuvizodizav/events/OptionsEvent.hpp"
#include "vuvizodizav/events/PlayerInfoEvent.hpp"
#include "vuvizodizav/events/SoundEvent.hpp"
#include "vuvizodizav/game/events/BonusGameEvent.hpp"

using namespace vuvizodizav::events;
using platform::core::EventDispatcher;

TEST(FrameworkEvents, FitToHeightTypeKeepsItsTrailingBlank) {
    EventDispatcher model;
    int exact = 0, trimmed = 0;
    auto a = model.addEventListener(OptionsEvent::GAME_FIT_TO_HEIGHT, [&](auto&) { ++exact; });
    // The same text without the blank at the end; types are compared in full, so this listener
    // must stay silent.
    auto b = model.addEventListener("game aspect ratio fit to height", [&](auto&) { ++trimmed; });
    OptionsEvent event(OptionsEvent::GAME_FIT_TO_HEIGHT);
    model.dispatchEvent(event);
    EXPECT_EQ(exact, 1);
    EXPECT_EQ(trimmed, 0);
}

TEST(FrameworkEvents, PayloadDefaults) {
    BetEvent bet(BetEvent::UPDATE_BET_GUI);
    // Both numbers default to -1, not 0, so index 0 stays distinct from no index.
    EXPECT_EQ(bet.betValue, -1);
    EXPECT_EQ(bet.index, -1);
    EXPECT_FALSE(PlayerInfoEvent(PlayerInfoEvent::BROKEN_GAME_UPDATE).brokenGame);
    SoundEvent sound(SoundEvent::COMPLETE);
    EXPECT_FALSE(sound.soundTransform.has_value());
    EXPECT_EQ(sound.key, "");
    EXPECT_EQ(LoadAssetsEvent(LoadAssetsEvent::COMPLETE).xml, nullptr);
}

// A listener may re-dispatch a copy; the copy must keep the subclass and its payload.
TEST(FrameworkEvents, CloneKeepsTypeFlagsAndPayload) {
    auto doc = std::make_shared<pugi::xml_document>();
    doc->append_child("config");

    LoadAssetsEvent loaded(LoadAssetsEvent::CONFIG_LOADED, true, false, doc);
    auto copy = loaded.clone();
    // A clone() that made a plain base event would give null here, which ASSERT_NE catches before
    // typed is used.
    auto* typed = dynamic_cast<LoadAssetsEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->type(), "Load CONFIG COMPLETE");
    EXPECT_TRUE(typed->bubbles());
    // Compares pointers: the clone shares the document and does not copy it.
    EXPECT_EQ(typed->xml, doc);

    // The two flags are the other way round from the event above, so between them the checks cover
    // both bubbles and cancelable being set.
    BetEvent bet(BetEvent::UPDATE_BET_GUI, false, true, 2.5, 3);
    auto betCopy = bet.clone();
    auto* typedBet = dynamic_cast<BetEvent*>(betCopy.get());
    ASSERT_NE(typedBet, nullptr);
    EXPECT_TRUE(typedBet->cancelable());
    EXPECT_EQ(typedBet->betValue, 2.5);
    EXPECT_EQ(typedBet->index, 3);

    SoundEvent sound(SoundEvent::COMPLETE, false, false, {}, "Sound_spin");
    auto soundCopy = sound.clone();
    // The cast to a reference throws std::bad_cast on a wrong type, so it needs no null check and
    // fails the test by itself.
    EXPECT_EQ(dynamic_cast<SoundEvent&>(*soundCopy).key, "Sound_spin");

    vuvizodizav::game::events::BonusGameEvent bonus(
        vuvizodizav::game::events::BonusGameEvent::START, false, false, doc);
    auto bonusCopy = bonus.clone();
    EXPECT_EQ(dynamic_cast<vuvizodizav::game::events::BonusGameEvent&>(*bonusCopy).xml, doc);
}
