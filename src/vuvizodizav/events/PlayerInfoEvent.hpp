/*
 * Tells listeners that the player's credit, a balance or the broken-game state changed. It carries
 * no amount, only the broken-game flag, so balances have to be read elsewhere.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::events {

// Balance and broken-game changes of the player.
class PlayerInfoEvent : public platform::core::Event {
  public:
    static constexpr const char* CREDIT_UPDATE = "player credit update";
    static constexpr const char* BALANCE_UPDATE = "playerInfo balance update";
    static constexpr const char* EASYPAY_BALANCE_UPDATE = "easyPay balance update";
    // After log-in, Game answers this type by sending the start-game request again; it does not
    // look at the flag.
    static constexpr const char* BROKEN_GAME_UPDATE = "playerInfo broken game update";

    explicit PlayerInfoEvent(std::string type, bool bubbles = false, bool cancelable = false,
                             bool brokenGame = false)
        : Event(std::move(type), bubbles, cancelable), brokenGame(brokenGame) {}

    bool brokenGame;

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<PlayerInfoEvent>(*this);
    }
};

}  // namespace vuvizodizav::events
