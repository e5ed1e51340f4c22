// The event-based pick games' base playing by itself against the loopback server on the manual
// clock: it logs in, starts the game and its play, spins once and sends its demo spin.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "devserver/Actions.hpp"
#include "devserver/GameActions.hpp"
#include "devserver/Server.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "support/NetPump.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Model.hpp"
#include "vuvizodizav/mvc/FrameworkFixture.hpp"

namespace {

namespace sg = vuvizodizav::game::bonusGames::slotGames;

class EventBaseStandalone : public ::testing::Test {
  protected:
    // The server is started and its address put in the local store before the model and controller
    // are made, so the address is in place whenever they look for it.
    void SetUp() override {
        devserver::registerDefaultActions(server);
        devserver::GameActionOptions options;
        options.configFolder = std::filesystem::path(ML_ASSETS_DIR) / "game";
        options.play.testMode = true;
        devserver::registerGameActions(server, options);
        server.start();
        pump.watch(server);
        platform::runtime::LocalStore::get("serverURL")->set("serverURL", server.rootUrl());
        model = sg::Model::create<sg::Model>();
        controller = sg::Controller::create<sg::Controller>(model);
    }
    // The controller is released before the model it was created with, and the shared framework is
    // cleared after both.
    void TearDown() override {
        sg::Controller::releaseInstance();
        sg::Model::releaseInstance();
        framework_test::clearFramework();
    }
    // "actionType action" of each request the server received.
    std::vector<std::string> received() const {
        // The action is added just when the body has a request element. A login has none and reads
        // "/PreExecuteXml UserLogin", while a spin reads "/PreExecuteXml PlayGame SPIN".
        std::vector<std::string> out;
        for (const auto& r : server.requests()) {
            pugi::xml_document doc;
            doc.load_string(r.body.c_str());
            const auto request = doc.select_node("//request").node();
            out.push_back(r.path + " " + r.actionType +
                          (request ? std::string(" ") + request.attribute("action").value() : ""));
        }
        return out;
    }

    // Must stay above the pump, which is constructed from this clock; members are initialised in
    // the order of their declaration.
    support::ManualTime time{1'000'000};
    support::NetPump pump{time};
    devserver::Server server;
    std::shared_ptr<sg::Model> model;
    std::shared_ptr<sg::Controller> controller;
};

TEST_F(EventBaseStandalone, ALoginLeadsToTheGameItsPlayASpinAndOneDemoSpin) {
    model->gi = "14";
    controller->startGameStandalone();
    EXPECT_TRUE(model->isStandalone);
    controller->sendLogin("shelly", "secret");
    EXPECT_TRUE(model->waitingForResponse);
    // The login alone sets off the other four requests, so the test just pumps until five have
    // arrived, giving up after 30 s of manual time.
    ASSERT_TRUE(pump.within(30'000, [&] { return server.requests().size() >= 5; }));
    // Lets the last reply come back, which clears the waiting flag. As the whole list is compared
    // below, a sixth request sent in these 2 s would fail the test too.
    pump.advance(2'000);
    EXPECT_EQ(
        (std::vector<std::string>{"/PreExecuteXml UserLogin", "/PreExecuteXml StartGame",
                                  "/PreExecuteXml StartPlayGame START",
                                  "/PreExecuteXml PlayGame SPIN", "/PreExecuteXml PlayGame DEMO"}),
        received());
    pugi::xml_document login;
    login.load_string(server.requests()[0].body.c_str());
    EXPECT_STRNE("secret", login.select_node("//userLogin").node().attribute("pwd").value())
        << "the password goes as its digest";
    pugi::xml_document demo;
    demo.load_string(server.requests()[4].body.c_str());
    // Index 4 is the demo spin, the last of the five requests.
    EXPECT_STREQ("6", demo.select_node("//request").node().attribute("bonLevel").value());
    // pugixml reads a missing attribute as an empty string, so this rejects a request without a
    // session as well as one with an empty session.
    EXPECT_STRNE("", demo.select_node("//slotGame").node().attribute("gsid").value())
        << "the session the start of play gave";
    EXPECT_EQ("ut-shelly", model->uToken()) << "the login's token";
    EXPECT_EQ("PlayGame", model->actionType());
    EXPECT_FALSE(model->waitingForResponse);
}

}  // namespace
