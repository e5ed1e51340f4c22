// The settings screens' changes through their commands into the models and out as
// "UserDataManipulation" requests, on a recording transport in the lobby context.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/GameSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/UserDataManipulationService.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "support/RecordingTransport.hpp"

namespace {

namespace lc = kx7::zorvek::lobbyCore;
using lc::model::vo::AppSettingsVO;
using lc::model::vo::GameSettingsVO;
using Options = std::vector<std::string>;

// Runs the settings signals against a real service whose requests end up in a recording transport.
// Tests read what was sent from that transport and feed replies back through it by hand, so
// nothing is answered until a test says so.
class SettingsWriteBackTest : public lobbytest::LobbyContextFixture {
  protected:
    // The transport is mapped before the service is built from the same injector, so the service
    // finds the recording one. The service is then mapped under its interface, which lets the
    // commands and the tests share one object.
    void SetUp() override {
        LobbyContextFixture::SetUp();
        start();
        context->injector().mapValue<vuvizodizav::net::IService>(transport);
        service = std::make_shared<lc::service::UserDataManipulationService>(context->injector());
        context->injector().mapValue<lc::service::IUserDataManipulationService>(service);
    }
    std::shared_ptr<lc::model::GameSettingsModel> game() {
        return get<lc::model::GameSettingsModel>();
    }
    std::shared_ptr<lc::model::AppSettingsModel> app() {
        return get<lc::model::AppSettingsModel>();
    }
    // The options of the last request, "type=value" in order.
    Options lastOptions() const {
        Options out;
        // An empty result can mean either no request or a request without options, so a test that
        // must tell them apart checks the transport as well.
        if (transport->sent.empty()) {
            return out;
        }
        const std::string& body = transport->sent.back().first;
        // The "re" delimiter is needed because the pattern itself contains a parenthesis followed
        // by a quote, which would end a plain raw string. The match relies on type coming directly
        // before value, and values are returned as written in the XML, with entities left
        // undecoded.
        static const std::regex option(R"re(<option type="([^"]*)" value="([^"]*)")re");
        for (std::sregex_iterator it(body.begin(), body.end(), option), end; it != end; ++it) {
            out.push_back((*it)[1].str() + "=" + (*it)[2].str());
        }
        return out;
    }
    // Builds a reply without a msgId, so it can be matched to a request by its action type only.
    // The client text goes in unescaped and has to be well-formed XML.
    std::string reply(const std::string& actionType, const std::string& client) {
        return "<ExecuteXml><xmlElement><action actionType=\"" + actionType + "\"><messages/>" +
               client + "</action></xmlElement></ExecuteXml>";
    }

    // Created with the fixture object, before SetUp maps it. GoogleTest builds a new fixture for
    // each test, so the record starts empty every time.
    std::shared_ptr<support::RecordingTransport> transport =
        std::make_shared<support::RecordingTransport>();
    std::shared_ptr<lc::service::UserDataManipulationService> service;
};

// In the cases the first value is the background music, the third the gestures and the fourth
// follow me; the second stays on throughout. {true, true, false, true} therefore differs from the
// loaded values in gestures alone.
TEST_F(SettingsWriteBackTest, AGameSettingsChangeWritesWhatDiffersAndSendsOnlyThat) {
    struct Case {
        const char* what;
        bool muted;
        GameSettingsVO wanted;
        Options sent;
    };
    // The model starts all on.
    const Case cases[] = {
        {"nothing changed", false, {true, true, true, true}, {}},
        {"one", false, {true, true, false, true}, {"gesturesEnabled=false"}},
        {"two, in the table's order",
         false,
         {false, true, true, false},
         {"backgroundMusic=false", "followMeEnabled=false"}},
        // Muted, the music reads off: turning it on stores and sends the player's choice.
        {"music while muted", true, {true, true, true, true}, {"backgroundMusic=true"}},
    };
    // The record is kept across cases, but each case expects options that differ from the previous
    // one's, so an old request left at the back would be noticed.
    for (const Case& c : cases) {
        auto model = game();
        model->loadValues(GameSettingsVO(true, true, true, true));
        // Set in every case, so that the muted state of one case does not carry over into the
        // next.
        model->setIsHardwareMuted(c.muted);
        get<lc::signal::GameSettingsChanged>()->dispatch(
            std::make_shared<GameSettingsVO>(c.wanted));
        // Holds for the first case too: a change in which nothing differs still sends a request,
        // only with no options in it.
        ASSERT_FALSE(transport->sent.empty()) << c.what;
        EXPECT_EQ(transport->sent.back().second, "/ExecuteXML");
        EXPECT_EQ(lastOptions(), c.sent) << c.what;
        EXPECT_EQ(model->gesturesEnabled(), c.wanted.gestures()) << c.what;
        EXPECT_EQ(model->followMeEnabled(), c.wanted.followMe()) << c.what;
        // In the muted case this expects true && !true, which is false: the choice was sent as
        // backgroundMusic=true, yet the getter reads off while the mute lasts.
        EXPECT_EQ(model->backgroundMusic(), c.wanted.backgroundMusic() && !c.muted) << c.what;
    }
}

TEST_F(SettingsWriteBackTest, AnAppSettingsChangeSendsEachChangedSettingAsItsOwnOption) {
    struct Case {
        const char* what;
        AppSettingsVO wanted;
        Options sent;
    };
    // The model: notifications off, the rest on, English.
    const Case cases[] = {
        {"nothing changed", {false, true, true, true, "en-GB", true}, {}},
        {"notifications and the tutorial",
         {true, true, true, true, "en-GB", false},
         {"notificationsEnabled=true", "wofTutorialNotificationsEnabled=false"}},
        {"the culture", {false, true, true, true, "es-ES", true}, {"culture=es-ES"}},
        {"lobby sounds", {false, true, true, false, "en-GB", true}, {"lobbySoundsEnabled=false"}},
        // No culture is no choice of one.
        {"an empty culture", {false, true, true, true, "", true}, {}},
    };
    for (const Case& c : cases) {
        // Reloaded for each case, so every difference is measured from the same start and not from
        // what the previous case stored.
        app()->loadValues(AppSettingsVO(false, true, true, true, "en-GB", true));
        int published = 0;
        // Connected after the load, so only updates caused by the dispatch are counted. It is
        // declared after the counter it captures by reference and is therefore disconnected before
        // the counter goes away at the end of the pass.
        platform::signals::ScopedConnection heard =
            app()->settingsValueUpdated().add([&](const auto&) { ++published; });
        get<lc::signal::AppSettingsChanged>()->dispatch(std::make_shared<AppSettingsVO>(c.wanted));
        EXPECT_EQ(lastOptions(), c.sent) << c.what;
        // Two changed settings, as in the notifications and tutorial case, must publish twice, and
        // an empty culture not at all.
        EXPECT_EQ(published, int(c.sent.size())) << c.what << ": once per changed value";
    }
    // The last case asked for an empty culture, and the loaded one must survive it.
    EXPECT_EQ(app()->culture(), "en-GB");
    // Before any login the request carries an empty token, and the lang of the settings form.
    const std::string& body = transport->sent.back().first;
    EXPECT_NE(body.find("uToken=\"\""), std::string::npos);
    EXPECT_NE(body.find("lang=\"en-GB\" actionType=\"UserDataManipulation\" vers=\"1.11.1\""),
              std::string::npos);
    // This is the last case's request, which has no options, so the envelope is written even then.
    // The match stops at the root tag's name and leaves its attributes open.
    EXPECT_NE(body.find("<userMessage type=\"UpdatePersonalSettings\"><request><personalSettings>"
                        "<root"),
              std::string::npos);
}

TEST_F(SettingsWriteBackTest, RepliesAreMatchedByActionAndTheListenerStopsWhenAllAreAnswered) {
    std::vector<std::string> errors;
    platform::signals::ScopedConnection heard = get<lc::signal::ServiceErrorCodeSignal>()->add(
        [&](const std::shared_ptr<lc::signal::vo::HandleErrorCodeVO>& error) {
            errors.push_back(error->errorCode() + " " + error->sourceName());
        });
    int relogins = 0;
    platform::signals::ScopedConnection relogged =
        get<lc::model::UserModel>()->resetVariablesAfterLogin.add([&] { ++relogins; });

    // Two requests are now open, so it takes two matching replies before the service stops
    // listening.
    service->saveGameSettings(GameSettingsVO(true, false, false, false));
    service->saveNickName();
    EXPECT_TRUE(service->listening());
    transport->reply(reply("KeepAlive",
                           "<clientMessage hasError=\"false\"><message "
                           "infoType=\"Success\" code=\"10000\"/></clientMessage>"));
    EXPECT_EQ(service->received(), 0u) << "another action's reply";
    transport->reply(reply("UserDataManipulation",
                           "<clientMessage hasError=\"true\"><message "
                           "infoType=\"Error\" code=\"10001\"/>"
                           "</clientMessage>"));
    // An error reply is reported with its code and the service's name, and it still counts as the
    // answer to one of the two requests.
    EXPECT_EQ(errors, std::vector<std::string>{"10001 UserDataManipulationService"});
    // Taken as a baseline, so that the check below counts only what the next reply sets off.
    const int afterError = relogins;
    // The server stored the settings elsewhere: the session logs in again.
    transport->reply(reply("UserDataManipulation",
                           "<clientMessage hasError=\"false\"><message "
                           "infoType=\"Success\" code=\"10026\"/>"
                           "</clientMessage>"));
    EXPECT_EQ(relogins, afterError + 1) << afterError;
    EXPECT_FALSE(service->listening());

    // The nickname form has no lang; the access token never reaches the log.
    get<lc::model::UserModel>()->updateNickName("Ann");
    service->saveNickName();
    EXPECT_NE(transport->sent.back().first.find("<userMessage type=\"UpdateNickName\"><request>"
                                                "<NickName>Ann</NickName>"),
              std::string::npos);
    EXPECT_EQ(transport->sent.back().first.find("lang="), std::string::npos);
    // The token has to be in the request itself, while no line logged so far in this test may
    // contain it.
    service->connectToFacebook("fb-1", "secret-token-123");
    EXPECT_NE(transport->sent.back().first.find("<FacebookUserId>fb-1</FacebookUserId>"
                                                "<FacebookAccessToken>secret-token-123"),
              std::string::npos);
    for (const std::string& line : logLines) {
        EXPECT_EQ(line.find("secret-token-123"), std::string::npos) << line;
    }
}

// Ids follow the order of sending: A is M1, the game settings M2, C M3, D M4, E M5, F M6 and G M7.
// B is never sent. The index given to sentNick is one less than the number in the id.
TEST_F(SettingsWriteBackTest, NickNameSavesGoOneAtATimeAndTheLastSavedIsTheOneSentNext) {
    // A transport that stamps ids as the real one does, so that replies can be told apart.
    auto stamped = std::make_shared<support::RecordingTransport>(
        support::RecordingTransport::Mode::StampAndReport);
    context->injector().mapValue<vuvizodizav::net::IService>(stamped);
    // The service from SetUp was built on the other transport, so a second one is made after the
    // new mapping and used from here on.
    auto saves = std::make_shared<lc::service::UserDataManipulationService>(context->injector());
    auto user = get<lc::model::UserModel>();
    // saveNickName takes no name and sends the one held by the user model, so the model has to be
    // updated first.
    const auto save = [&](const char* nick) {
        user->updateNickName(nick);
        saves->saveNickName();
    };
    // The text is copied into a string because pugixml's pointer is valid only as long as the
    // document, which ends with this lambda. A request without a NickName element gives an empty
    // string.
    const auto sentNick = [&](std::size_t i) {
        pugi::xml_document doc;
        doc.load_string(stamped->sent.at(i).first.c_str());
        return std::string(doc.select_node("//NickName").node().child_value());
    };
    // A refused answer changes hasError and infoType but keeps the same code.
    const auto answer = [&](const std::string& msgId, bool refused = false) {
        stamped->reply(
            "<ExecuteXml><xmlElement><action actionType=\"UserDataManipulation\" msgId=\"" + msgId +
            "\"><messages/><clientMessage hasError=\"" + (refused ? "true" : "false") +
            "\"><message infoType=\"" + (refused ? "Error" : "Success") +
            "\" code=\"10000\"/></clientMessage></action></xmlElement></ExecuteXml>");
    };
    using vuvizodizav::events::MessageErrorData;
    using vuvizodizav::events::ServiceErrorEvent;

    save("A");
    save("B");
    save("C");
    ASSERT_EQ(stamped->sent.size(), 1u) << "one save in flight, the others wait";
    EXPECT_TRUE(saves->nickNameWaiting());
    // Another request's reply does not end the wait; the first one's does, refused or not.
    saves->saveGameSettings(GameSettingsVO(true, false, false, false));
    answer("M2");
    // Still two requests, A and the game settings: M2 was not a nickname save, so C goes on
    // waiting.
    EXPECT_EQ(stamped->sent.size(), 2u);
    answer("M1", true);
    ASSERT_EQ(stamped->sent.size(), 3u);
    EXPECT_EQ(sentNick(2), "C") << "the newest waiting save replaced B";
    answer("M3");
    EXPECT_FALSE(saves->nickNameInFlight());

    // A broken transfer is resent by the transport; a save after it goes at once in its place.
    save("D");
    stamped->fail(ServiceErrorEvent::serviceErrorType(), MessageErrorData{0, "M4", ""});
    // The count stays at four because the service adds no request of its own when D's transfer
    // breaks.
    EXPECT_EQ(stamped->sent.size(), 4u);
    // M4 has had no reply, yet E is not held back: with its transfer broken, D no longer blocks
    // the next save.
    save("E");
    ASSERT_EQ(stamped->sent.size(), 5u);
    EXPECT_EQ(sentNick(4), "E");
    // Broken while another waits, or given up: the waiting one goes.
    save("F");
    // F was waiting behind E, so the failure of M5 sends it at once, without a further save.
    stamped->fail(ServiceErrorEvent::serviceErrorType(), MessageErrorData{0, "M5", ""});
    ASSERT_EQ(stamped->sent.size(), 6u);
    EXPECT_EQ(sentNick(5), "F");
    save("G");
    // The other failure type releases the waiting save as well, so G goes out as M7.
    stamped->fail(ServiceErrorEvent::retryErrorType(), MessageErrorData{3, "M6", ""});
    ASSERT_EQ(stamped->sent.size(), 7u);
    EXPECT_EQ(sentNick(6), "G");
    answer("M7");
    EXPECT_FALSE(saves->nickNameInFlight());
    // M4, M5 and M6 never got a reply, so listening can end only if failed or replaced saves are
    // counted as settled too.
    EXPECT_FALSE(saves->listening()) << "every request is accounted for";
}

}  // namespace
