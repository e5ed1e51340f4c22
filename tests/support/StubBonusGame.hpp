/*
 * Test doubles for a bonus game: calls from the host are written to a list of texts and the
 * replies it passes on are kept, while the signals are plain members that a test can dispatch. Two
 * flags decide when the stub reports ready by itself, either on getting the display layer or on
 * the first server reply. The reels variant swaps these flags and adds the calls of the reels and
 * XML interfaces.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/display/DisplayObjectContainer.hpp"
#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"

namespace support {

// A bonus game that records what its host calls, in order, and whose signals a test fires.
class StubBonusGame : public virtual vuvizodizav::slots::bonus::ISlotBonusGame,
                      public platform::display::Sprite {
  public:
    using Signal = vuvizodizav::slots::bonus::BonusSignal;
    using Requests = vuvizodizav::slots::bonus::BonusRequestSignal;

    std::shared_ptr<Signal> readyToAdd() override {
        calls.push_back("readyToAdd");
        return ready;
    }
    std::shared_ptr<Signal> bonusGameEnded() override { return ended; }
    void serverUpdate(pugi::xml_node reply) override {
        // Takes either a whole document or an element. For a document it picks the first element
        // child, passing over a declaration or comment; without one the action is a null node and
        // the call is written as "serverUpdate " with no type.
        pugi::xml_node action =
            reply.type() != pugi::node_document
                ? reply
                : reply.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
        calls.push_back(std::string("serverUpdate ") + action.attribute("actionType").value());
        // Copied into a document of its own, because a node is only a handle and the sender's
        // document may be gone when the test looks.
        replies.emplace_back(std::make_shared<pugi::xml_document>())->append_copy(action);
        if (readyOnFirstReply && replies.size() == 1)
            ready->dispatch();
    }
    std::shared_ptr<Requests> sendGameRequest() override { return requests; }
    void setDisplayFramework(std::shared_ptr<platform::display::Layer> layer) override {
        calls.push_back(layer ? "displayFramework" : "displayFramework none");
        if (readyOnDisplayFramework)
            ready->dispatch();
    }
    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas>) override {
        calls.push_back("textureAtlas");
    }
    std::shared_ptr<platform::display::Sprite> game() override { return view; }

    // Sends one request as a bonus game does.
    void request(const std::string& objectId, const std::string& bonLevel) {
        // The document lives only for this call, so a listener that needs the request later has to
        // copy it. request("7", "2") gives objectId 7, bonLevel 2 and action BONUS.
        pugi::xml_document doc;
        pugi::xml_node r = doc.append_child("request");
        r.append_attribute("objectId") = objectId.c_str();
        r.append_attribute("bonLevel") = bonLevel.c_str();
        r.append_attribute("action") = "BONUS";
        requests->dispatch(r);
    }

    std::vector<std::string> calls;
    std::vector<std::shared_ptr<pugi::xml_document>> replies;
    bool readyOnDisplayFramework = true;
    bool readyOnFirstReply = false;
    std::shared_ptr<Signal> ready = std::make_shared<Signal>();
    std::shared_ptr<Signal> ended = std::make_shared<Signal>();
    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    std::shared_ptr<platform::display::Sprite> view = std::make_shared<platform::display::Sprite>();
};

// The same, played on the reels: ready on its first reply.
class StubReelsBonusGame : public StubBonusGame,
                           public vuvizodizav::slots::bonus::ISlotBonusGameReels,
                           public vuvizodizav::slots::bonus::ISlotBonusGameXML {
  public:
    StubReelsBonusGame() {
        // Handing over the display layer must not make this one ready; the first reply does, and
        // later replies do not repeat it.
        readyOnDisplayFramework = false;
        readyOnFirstReply = true;
    }
    void setReelManager(
        std::shared_ptr<vuvizodizav::slotreels::api::impl::ReelsManager> reels) override {
        calls.push_back(reels ? "setReelManager" : "setReelManager none");
    }
    bool delayLastWinline() const override { return true; }
    void setBonusXML(pugi::xml_node config) override {
        calls.push_back(std::string("bonusXML ") + config.name());
    }
};

}  // namespace support
