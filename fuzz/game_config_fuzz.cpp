// Any bytes as the configuration text of a GetConfig reply: no crash, and what the model keeps
// agrees with the document it was given.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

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

// Reads one configuration text as a GetConfig reply and checks the model against what it keeps:
// the last configuration that parsed (an unreadable one changes nothing).
void readAndCheck(Game& g, const std::string& text) {
    const auto before = g.model->gameConfig();
    auto reply = std::make_shared<pugi::xml_document>();
    pugi::xml_node action = reply->append_child("root").append_child("action");
    action.append_attribute("actionType") = "GetConfig";
    action.append_child("text").append_child(pugi::node_pcdata).set_value(text.c_str());
    g.controller->handle_ServerResponse(reply);

    auto config = g.model->gameConfig();
    if (!platform::core::Xml::parse(text.c_str()))
        check(config == before);
    else
        check(config != nullptr);
    if (!config)
        return;
    std::vector<std::string> listed;
    for (pugi::xml_node item : platform::core::Xml::descendants(*config, "denominationItem"))
        listed.emplace_back(item.attribute("value").value());
    check(g.model->denominations() == listed);
    // An array's count comes from the first asset of its name; later ones of that name are not
    // looked at.
    std::set<std::string> seen;
    for (pugi::xml_node asset : platform::core::Xml::descendants(*config, "asset")) {
        const std::string name = asset.attribute("name").value();
        if (!seen.insert(name).second)
            continue;
        int items = g.controller->numItemsInAssetArray(name);
        check(items == -1 || std::string(asset.attribute("subtype").value()) == "Array");
    }
    check(g.model->minGameWidth().has_value() == (g.model->minGameHeight().has_value()));
}

}  // namespace

// The first byte picks the client kind, so both the split and the whole document are read. A NUL
// byte splits the rest into two texts read one after the other, as two replies to one game.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Game& g = game();
    // Each input starts without a configuration, so that none depends on the inputs before it.
    g.model->setGameConfig(nullptr);
    g.model->setClient(nullptr, size > 0 && (data[0] & 1) ? "Game" : "");
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    readAndCheck(g, input.substr(0, split));
    if (split != std::string::npos)
        readAndCheck(g, input.substr(split + 1));
    return 0;
}
