/*
 * Announces a loaded configuration or asset, with an optional parsed XML document attached. The
 * document is shared and read-only: a clone points to the same tree instead of copying it.
 */
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::events {

// A game configuration arrived, or an asset finished loading.
class LoadAssetsEvent : public platform::core::Event {
  public:
    static constexpr const char* CONFIG_LOADED = "Load CONFIG COMPLETE";
    static constexpr const char* COMPLETE = "Load Asset COMPLETE";

    explicit LoadAssetsEvent(std::string type, bool bubbles = false, bool cancelable = false,
                             std::shared_ptr<const pugi::xml_document> xml = nullptr)
        : Event(std::move(type), bubbles, cancelable), xml(std::move(xml)) {}

    // Null unless the sender passes a document. Nodes taken from it stay valid only while some
    // owner keeps it.
    std::shared_ptr<const pugi::xml_document> xml;

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<LoadAssetsEvent>(*this);
    }
};

}  // namespace vuvizodizav::events
