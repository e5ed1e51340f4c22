// Any bytes as the configuration text of a GetConfig reply: no crash, and what the model keeps
// agrees with the document it was given.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/core/Log.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/game/slotGame/SlotGameController.hpp"
#include "vuvizodizav/game/slotGame/SlotGameModel.hpp"
#include "vuvizodizav/mvc/Model.hpp"

namespace {

using vuvizodizav::game::slotGame::SlotGameController;
using vuvizodizav::game::slotGame::SlotGameModel;

void check(bool ok) {
    if (!ok)
        std::abort();
}

struct Game {
    std::shared_ptr<SlotGameModel> model;
    std::shared_ptr<SlotGameController> controller;
};

Game& game() {
    static Game g = [] {
        platform::core::setLogSink([](std::string_view, std::string_view) {});
        platform::core::Timebase::install(std::make_shared<platform::core::ManualClock>(0));
        Game made;
        made.model = vuvizodizav::mvc::Model::create<SlotGameModel>();
        made.model->setServiceURL("http://127.0.0.1:9");
        made.controller = vuvizodizav::mvc::Controller::create<SlotGameController>();
        return made;
    }();
    return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Game& g = game();
    std::string text(reinterpret_cast<const char*>(data), size);
    // The first byte picks the client kind, so both the split and the whole document are read.
    g.model->setClient(nullptr, size > 0 && (data[0] & 1) ? "Game" : "");

    auto reply = std::make_shared<pugi::xml_document>();
    pugi::xml_node action = reply->append_child("root").append_child("action");
    action.append_attribute("actionType") = "GetConfig";
    action.append_child("text").append_child(pugi::node_pcdata).set_value(text.c_str());
    g.controller->handle_ServerResponse(reply);

    auto config = g.model->gameConfig();
    if (!config)
        return 0;
    for (const std::string& value : g.model->denominations())
        check(value.size() <= size);
    for (pugi::xml_node asset : platform::core::Xml::descendants(*config, "asset")) {
        int items = g.controller->numItemsInAssetArray(asset.attribute("name").value());
        check(items == -1 || std::string(asset.attribute("subtype").value()) == "Array" ||
              !asset.attribute("name"));
    }
    check(g.model->minGameWidth().has_value() == (g.model->minGameHeight().has_value()));
    return 0;
}
