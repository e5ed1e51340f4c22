/*
 * Carries a bet change through the event dispatcher as a type text plus two numbers, an amount and
 * an index. Its clone is a full BetEvent, so both numbers survive the copy.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::events {

// Bet changes; UPDATE_BET_GUI follows the game model's total bet.
class BetEvent : public platform::core::Event {
  public:
    static constexpr const char* UPDATE_BET_GUI = "update bet gui";
    static constexpr const char* UNDO = "undo";
    static constexpr const char* REDO = "redo";
    static constexpr const char* UPDATE_BET = "update bet";
    static constexpr const char* CLEAR_ALL_BETS = "clear all bets";
    static constexpr const char* BETTING_STATE_CHANGED = "betting state changed";

    // The two numbers come last, so a sender who sets them must also spell out bubbles and
    // cancelable; left out, both hold -1.
    explicit BetEvent(std::string type, bool bubbles = false, bool cancelable = false,
                      double betValue = -1, std::int32_t index = -1)
        : Event(std::move(type), bubbles, cancelable), betValue(betValue), index(index) {}

    double betValue;
    std::int32_t index;

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<BetEvent>(*this);
    }
};

}  // namespace vuvizodizav::events
