/*
 * Defines an event that pairs a bonus game notice, picked by its type string, with an optional XML
 * document.
 */
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::game::events {

// A bonus game started or ended; xml is its part of the reply.
class BonusGameEvent : public platform::core::Event {
  public:
    static constexpr const char* START = "bonus game START";
    static constexpr const char* COMPLETE = "bonus game COMPLETE";
    static constexpr const char* SERVER_REQUEST = "bonus game SERVER REQUEST";
    static constexpr const char* PLAY_SOUND = "bonus game PLAY SOUND";

    explicit BonusGameEvent(std::string type, bool bubbles = false, bool cancelable = false,
                            std::shared_ptr<const pugi::xml_document> xml = nullptr)
        : Event(std::move(type), bubbles, cancelable), xml(std::move(xml)) {}

    // Null when the notice has no document. Listeners and clones share one document through this
    // pointer, and const keeps them from changing it for each other.
    std::shared_ptr<const pugi::xml_document> xml;

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<BonusGameEvent>(*this);
    }
};

}  // namespace vuvizodizav::game::events
