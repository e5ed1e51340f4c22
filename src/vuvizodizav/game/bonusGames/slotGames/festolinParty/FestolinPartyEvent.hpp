/*
 * Gives the balloon party's events their names and the data they carry. An event is built with the
 * constructors taken over from GameEvent, has its payload fields filled in afterwards, and goes by
 * one of the name constants. A field that is not filled keeps its zero or empty start value.
 */
#pragma once

#include <cstdint>
#include <string>

#include "vuvizodizav/game/bonusGames/slotGames/GameEvent.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::festolinParty {

// The events of the balloon party game. Of them only the bonus win's update is heard, by the
// credits panel.
class FestolinPartyEvent : public GameEvent {
  public:
    static const std::string CREATE_OBJECT;
    static const std::string SHOW_WELCOME_SCREEN;
    static const std::string START_GAME;
    static const std::string SLOW_SPEED;
    static const std::string FAST_SPEED;
    static const std::string NORMAL_SPEED;
    static const std::string EXPLODE_ALL;
    static const std::string PAUSE_START;
    static const std::string PAUSE_END;
    static const std::string UPDATE_BONUS_WIN;
    static const std::string TIME_PLUS;
    static const std::string TIME_MINUS;
    static const std::string TIME_UPDATE;
    static const std::string HAPPY_HOUR_START;
    static const std::string HAPPY_HOUR_END;
    static const std::string START_LAUNCHING_OBJECTS;
    static const std::string MULTIPLIER_START;
    static const std::string MULTIPLIER_END;
    static const std::string STEP;
    static const std::string SET_BALLOONS_COLOR;
    static const std::string DOUBLE;

    using GameEvent::GameEvent;

    std::int32_t mouseX = 0, mouseY = 0;
    double amount = 0;
    std::string objectType, outcomeType, group;
    std::uint32_t color = 0;

    // Copies through the protected copy constructor, so the clone keeps this class's payload
    // fields; make_unique could not reach that constructor, hence the plain new.
    std::unique_ptr<platform::core::Event> clone() const override {
        return std::unique_ptr<platform::core::Event>(new FestolinPartyEvent(*this));
    }

  protected:
    // Protected so that outside code has to copy through clone.
    FestolinPartyEvent(const FestolinPartyEvent&) = default;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::festolinParty
