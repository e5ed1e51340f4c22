#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <pugixml.hpp>

#include "devserver/Actions.hpp"
#include "devserver/GameActions.hpp"
#include "devserver/Peer.hpp"
#include "devserver/Server.hpp"

namespace devserver::test {
namespace {

// A start-up request as the client writes it: envelope, action attributes and one body.
std::string startUp(const std::string& root, const std::string& actionType,
                    const std::string& actionAttributes, const std::string& body) {
    return "<" + root + "><xmlElement><action actionType=\"" + actionType + "\"" +
           actionAttributes + " vers=\"1.11.1\"><messages><message type=\"Main\">" + body +
           "</message></messages><error HasError=\"false\"/><creditBalance>0</creditBalance>"
           "</action></xmlElement></" +
           root + ">";
}

class GameActions : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("game-actions-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        write("Demo.en-GB.xml", "<gameConfig gameId=\"7\"><plain/></gameConfig>");
        write("Demo.9.en-GB.xml", "<gameConfig gameId=\"7\"><tablet/></gameConfig>");
        write("Other.en-GB.xml", "<gameConfig gameId=\"8\"/>");
        registerDefaultActions(server);
        registerGameActions(server, options());
        server.start();
    }
    void TearDown() override {
        server.stop();
        std::filesystem::remove_all(folder);
    }
    virtual GameActionOptions options() { return {folder, 2500, false}; }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
    }

    // Posts and gives the reply's action element (kept alive in reply).
    pugi::xml_node exchange(const std::string& path, const std::string& body) {
        auto res = post(server, path, body);
        EXPECT_TRUE(res);
        if (!res)
            return {};
        EXPECT_EQ(200, res->status);
        EXPECT_TRUE(reply.load_string(res->body.c_str())) << res->body;
        return reply.document_element().child("action");
    }
    static bool hasError(pugi::xml_node action) {
        return std::string(action.child("clientMessage").attribute("hasError").value()) == "true";
    }

    std::filesystem::path folder;
    Server server;
    pugi::xml_document reply;
};

TEST_F(GameActions, GetConfigServesTheFileOfTheIdSufixAndCulture) {
    struct Case {
        std::string id, sufix, culture, expectedChild;
    };
    for (const Case& c : {Case{"7", "", "en-GB", "plain"}, Case{"7", "9", "en-GB", "tablet"},
                          Case{"7", "4", "en-GB", "plain"}, Case{"7", "", "de-DE", ""},
                          Case{"9", "", "en-GB", ""}}) {
        SCOPED_TRACE(c.id + "/" + c.sufix + "/" + c.culture);
        auto action =
            exchange("/PreExecuteXml", startUp("PreExecuteXml", "GetConfig", "",
                                               "<config id=\"" + c.id + "\" sufix=\"" + c.sufix +
                                                   "\" culture=\"" + c.culture + "\"/>"));
        if (c.expectedChild.empty()) {
            EXPECT_TRUE(hasError(action));
            EXPECT_FALSE(action.child("text"));
            continue;
        }
        EXPECT_FALSE(hasError(action));
        pugi::xml_document config;
        ASSERT_TRUE(config.load_string(action.child("text").text().get()));
        EXPECT_TRUE(config.document_element().child(c.expectedChild.c_str()));
    }
}

TEST_F(GameActions, LoginStartAndStartPlayHandTheTokensOn) {
    auto login = exchange("/PreExecuteXml", startUp("PreExecuteXml", "UserLogin", "",
                                                    "<userLogin uid=\"ann\" pwd=\"x==\"/>"));
    EXPECT_FALSE(hasError(login));
    const std::string uToken = login.attribute("uToken").value();
    EXPECT_FALSE(uToken.empty());

    auto start =
        exchange("/ExecuteXml", startUp("ExecuteXml", "StartGame", " uToken=\"" + uToken + "\"",
                                        "<startGame GameInstanceId=\"7\" GameVersion=\"\"/>"));
    EXPECT_FALSE(hasError(start));
    const std::string ugiToken = start.attribute("ugiToken").value();
    EXPECT_FALSE(ugiToken.empty());
    EXPECT_STREQ("Demo", start.child("startGame").attribute("GameTitle").value());

    const std::string play =
        "<slotGame mode=\"Money\" game=\"Demo\" gi=\"7\"><request action=\"START\" "
        "denom=\"0.05\" uToken=\"" +
        uToken + "\" linBet=\"1\" lin=\"5\" betsPerLine=\"true\"/></slotGame>";
    auto started = exchange(
        "/ExecuteXml", startUp("ExecuteXml", "StartPlayGame",
                               " uToken=\"" + uToken + "\" ugiToken=\"" + ugiToken + "\"", play));
    EXPECT_FALSE(hasError(started));
    EXPECT_STREQ("StartPlayGame", started.attribute("actionType").value());
    // The play state is the first element inside the reply's message.
    pugi::xml_node game = started.child("messages").child("message").first_child();
    EXPECT_STREQ("slotGame", game.name());
    EXPECT_FALSE(std::string(game.attribute("gsid").value()).empty());
    EXPECT_STREQ("2500", game.attribute("credits").value());
    EXPECT_STREQ("0.05", game.child("response").attribute("denom").value());
    EXPECT_FALSE(started.child("clientMessage").child("message").first_child());

    // A start play under a token the server never issued is refused.
    auto refused =
        exchange("/ExecuteXml", startUp("ExecuteXml", "StartPlayGame",
                                        " uToken=\"" + uToken + "\" ugiToken=\"forged\"", play));
    EXPECT_TRUE(hasError(refused));
    EXPECT_FALSE(refused.child("messages"));
}

TEST_F(GameActions, UnusableRequestsAreAnsweredWithAnError) {
    struct Case {
        std::string actionType, attributes, body;
    };
    for (const Case& c :
         {Case{"UserLogin", "", "<userLogin uid=\"\" pwd=\"x\"/>"},
          Case{"StartGame", "", "<startGame GameInstanceId=\"7\"/>"},
          Case{"StartPlayGame", " uToken=\"t\"", "<slotGame gi=\"7\"><request/></slotGame>"},
          Case{"PreviewGame", " uToken=\"t\"", "<previewGame gameLogId=\"0\"/>"}}) {
        SCOPED_TRACE(c.actionType);
        auto action =
            exchange("/ExecuteXml", startUp("ExecuteXml", c.actionType, c.attributes, c.body));
        EXPECT_TRUE(hasError(action));
        EXPECT_STREQ("Error",
                     action.child("clientMessage").child("message").attribute("infoType").value());
    }
    auto preview = exchange("/ExecuteXml", startUp("ExecuteXml", "PreviewGame", " uToken=\"t\"",
                                                   "<previewGame gameLogId=\"0\" gsid=\"55\"/>"));
    EXPECT_FALSE(hasError(preview));
    EXPECT_FALSE(std::string(preview.attribute("ugiToken").value()).empty());
}

class ResumingGameActions : public GameActions {
  protected:
    GameActionOptions options() override { return {folder, 100, true}; }
};

TEST_F(ResumingGameActions, StartPlayIsAnsweredAsAResumedGame) {
    auto start = exchange("/ExecuteXml", startUp("ExecuteXml", "StartGame", " uToken=\"t\"",
                                                 "<startGame GameInstanceId=\"7\"/>"));
    std::string ugiToken = start.attribute("ugiToken").value();
    auto resumed = exchange(
        "/ExecuteXml",
        startUp("ExecuteXml", "StartPlayGame", " uToken=\"t\" ugiToken=\"" + ugiToken + "\"",
                "<slotGame gi=\"7\"><request action=\"START\" denom=\"0.01\"/></slotGame>"));
    EXPECT_STREQ("GameResumed", resumed.attribute("actionType").value());
    pugi::xml_node game = resumed.child("messages").child("message").child("slotGame");
    EXPECT_STREQ(resumed.attribute("gsid").value(), game.attribute("gsid").value());
    EXPECT_STREQ("100", game.attribute("credits").value());
}

TEST(GameActionDefaults, TheSampleGameConfigurationIsServedFromTheAssets) {
    const char* assets = std::getenv("ML_ASSETS");
    ASSERT_NE(nullptr, assets);
    auto text = findGameConfig(std::filesystem::path(assets) / "game", "44", "4", "en-GB");
    ASSERT_TRUE(text);
    pugi::xml_document config;
    ASSERT_TRUE(config.load_string(text->c_str()));
    EXPECT_FALSE(config.select_nodes("//config[@type='Game']//asset").empty());
}

}  // namespace
}  // namespace devserver::test
