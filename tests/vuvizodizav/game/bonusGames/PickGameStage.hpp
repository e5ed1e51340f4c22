#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Xml.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/slots/bonus/SignalBusBonus.hpp"

namespace pick_test {

// A pick game's adapter on a bonus layer of its own, on the manual clock, without a host: the
// test reads the requests it sends and hands it replies.
template <class Adapter>
class PickGameStage {
  public:
    PickGameStage() {
        // The pick games' own files ship with the application.
        previousAppFolder_ = platform::runtime::AppFiles::applicationFolder();
        platform::runtime::AppFiles::setApplicationFolder(ML_ASSETS_DIR);
        adapter = std::make_shared<Adapter>();
        root->addChild(adapter);
        adapter->sendGameRequest()->add([this](pugi::xml_node r) {
            requests.push_back(std::string(r.attribute("objectId").value()) + "/" +
                               r.attribute("bonLevel").value());
        });
        adapter->bonusGameEnded()->add([this] { ++ended; });
    }
    ~PickGameStage() {
        if (auto view = adapter->game())
            view->removeFromParent();
        root->removeFromParent();
        platform::runtime::AppFiles::setApplicationFolder(previousAppFolder_);
    }
    // Shows the game view, as the host does once the bonus is ready.
    void show() {
        layer->start();
        adapter->setDisplayFramework(layer);
        layer->stage().addChild(adapter->game());
    }
    // Moves the clock on in frames, the bonus layer's clips with it.
    void step(std::int64_t ms) {
        for (std::int64_t t = 0; t < ms; t += 20) {
            time.advance(20);
            layer->nextFrame();
        }
    }
    // A reply of the server: the response's attributes, "name=value" separated by "|".
    void reply(const std::string& attributes, const std::string& actionType = "PlayGame",
               const std::string& creditBalance = "100000") {
        pugi::xml_document doc;
        pugi::xml_node action = doc.append_child("action");
        action.append_attribute("actionType") = actionType.c_str();
        pugi::xml_node response = action.append_child("messages")
                                      .append_child("message")
                                      .append_child("slotGame")
                                      .append_child("response");
        std::size_t from = 0;
        while (from < attributes.size()) {
            std::size_t to = attributes.find('|', from);
            const std::string pair = attributes.substr(from, to - from);
            const std::size_t eq = pair.find('=');
            response.append_attribute(pair.substr(0, eq).c_str()) = pair.substr(eq + 1).c_str();
            if (to == std::string::npos)
                break;
            from = to + 1;
        }
        action.append_child("creditBalance").text().set(creditBalance.c_str());
        adapter->serverUpdate(action);
    }

    support::ManualTime time{1'000'000};
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<platform::display::Layer> layer = std::make_shared<platform::display::Layer>(
        painter, platform::display::Rect{0, 0, 1136, 640});
    // Where the host puts the adapter.
    std::shared_ptr<platform::display::Stage> hostStage =
        std::make_shared<platform::display::Stage>(1136.f, 640.f);
    std::shared_ptr<platform::display::Sprite> root = [this] {
        auto r = std::make_shared<platform::display::Sprite>();
        hostStage->addChild(r);
        return r;
    }();
    std::shared_ptr<Adapter> adapter;
    std::vector<std::string> requests;
    int ended = 0;

  private:
    std::filesystem::path previousAppFolder_;
};

}  // namespace pick_test
