#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/signals/Signal.hpp"
#include "support/ManualTime.hpp"
#include "support/ReelsStandIn.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelClickedAPI.hpp"

namespace on_reels_test {

// Stops of three rows of seven, "s0" to "s20", and whether entry i reads s<i>.
inline std::string numberedStops(int n = 21) {
    std::string stops;
    for (int i = 0; i < n; ++i)
        stops += (i ? ";" : "") + std::string("s") + std::to_string(i);
    return stops;
}

// An on-reel bonus as the host equips it, on a stand-in for the reels, with what it sends
// recorded as "objectId:bonLevel".
template <class Bonus>
class OnReelsBonus : public ::testing::Test {
  protected:
    void equip(const char* bonusConfig) {
        reels.manager().setReelClicked(
            std::make_shared<vuvizodizav::slotreels::api::impl::ReelClickedAPI>());
        reels.manager().setReelTapped(
            std::make_shared<vuvizodizav::slotreels::api::impl::ReelTappedAPI>());
        config.load_string(bonusConfig);
        bonus = std::make_shared<Bonus>();
        sent.clear();
        readies = ends = 0;
        bonus->setReelManager(reels.shared());
        bonus->setBonusXML(config.document_element());
        ready = bonus->readyToAdd()->add([this] { ++readies; });
        ended = bonus->bonusGameEnded()->add([this] { ++ends; });
        requests = bonus->sendGameRequest()->add([this](pugi::xml_node r) {
            sent.push_back(std::string(r.attribute("objectId").value()) + ":" +
                           r.attribute("bonLevel").value());
        });
    }
    // A reply as the host hands it: the action element, the response and what goes beside it.
    void reply(const std::string& response, const std::string& beside = "",
               const std::string& actionType = "PlayGame") {
        pugi::xml_document doc;
        doc.load_string(("<action actionType=\"" + actionType + "\"><slotGame>" + beside +
                         "<response " + response + "/></slotGame></action>")
                            .c_str());
        bonus->serverUpdate(doc.document_element());
    }

    support::ManualTime time;
    support::ReelsStandIn reels;
    pugi::xml_document config;
    std::shared_ptr<Bonus> bonus;
    std::vector<std::string> sent;
    int readies = 0, ends = 0;
    platform::signals::ScopedConnection ready, ended, requests;
};

}  // namespace on_reels_test
