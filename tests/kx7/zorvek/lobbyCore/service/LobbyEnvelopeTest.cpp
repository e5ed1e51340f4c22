/*
 * Checks the functions that build lobby requests, judge replies and prepare text for the log, all
 * on plain strings and parsed documents with no server. The reply checks read values from the
 * whole document and join them, so repeated elements change the result. Requests are compared as
 * serialised text, which makes the order of attributes and children part of what is tested. Log
 * text is first masked and then cut.
 */
#include <gtest/gtest.h>

#include <string>

#include "kx7/zorvek/lobbyCore/service/LobbyEnvelope.hpp"
#include "platform/core/Log.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore::service;

// A text that does not parse is reported and printed, but the test goes on with whatever document
// resulted.
pugi::xml_document parse(const std::string& text) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str())) << text;
    return doc;
}

// One reply with the results expected from the two error checks and from the joined code.
struct ReplyShape {
    const char* what;
    const char* xml;
    bool fullError;
    bool shortError;
    const char* code;
};

TEST(LobbyReplyChecks, ReplyShapes) {
    // The short check looks only for hasError with the exact value "true". The full check also
    // wants the joined infoType to be exactly "Success", so no notice, "success" and two Success
    // notices all count as errors. "TRUE" is not "true", so with one Success notice it passes
    // both. Codes are joined without a separator: "1" and "2" give "12".
    const ReplyShape shapes[] = {
        {"one Success notice",
         R"(<r><action actionType="GetPlayerInfo"/><clientMessage hasError="false"><message infoType="Success" code="10000"/></clientMessage></r>)",
         false, false, "10000"},
        {"one Error notice",
         R"(<r><clientMessage hasError="false"><message infoType="Error" code="10014"/></clientMessage></r>)",
         true, false, "10014"},
        {"no clientMessage", R"(<r><action actionType="LobbyGameList"/></r>)", true, false, ""},
        {"clientMessage without infoType", R"(<r><clientMessage hasError="false"/></r>)", true,
         false, ""},
        {"two Success notices",
         R"(<r><clientMessage hasError="false"><message infoType="Success" code="1"/><message infoType="Success" code="2"/></clientMessage></r>)",
         true, false, "12"},
        {"hasError true",
         R"(<r><clientMessage hasError="true"><message infoType="Success"/></clientMessage></r>)",
         true, true, ""},
        {"hasError TRUE with Success",
         R"(<r><clientMessage hasError="TRUE"><message infoType="Success"/></clientMessage></r>)",
         false, false, ""},
        {"hasError TRUE with Error",
         R"(<r><clientMessage hasError="TRUE"><message infoType="Error" code="7"/></clientMessage></r>)",
         true, false, "7"},
        {"infoType letter case",
         R"(<r><clientMessage hasError="false"><message infoType="success"/></clientMessage></r>)",
         true, false, ""},
        {"two clientMessages, each false",
         R"(<r><clientMessage hasError="false"><message infoType="Success"/></clientMessage><clientMessage hasError="false"/></r>)",
         false, false, ""},
        {"nested notice codes joined",
         R"(<r><clientMessage hasError="true"><message code="60501"/><message code="60503"/></clientMessage></r>)",
         true, true, "6050160503"},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.what);
        const auto doc = parse(shape.xml);
        EXPECT_EQ(reply::hasErrorFull(doc), shape.fullError);
        EXPECT_EQ(reply::hasErrorShort(doc), shape.shortError);
        EXPECT_EQ(reply::errorCode(doc), shape.code);
    }
}

TEST(LobbyReplyChecks, ActionTypesOfEveryActionAreJoined) {
    EXPECT_EQ(reply::actionTypes(parse(R"(<r><x><action actionType="KeepAlive"/></x></r>)")),
              "KeepAlive");
    // Two actions never match a single service's name.
    EXPECT_EQ(
        reply::actionTypes(parse(
            R"(<r><action actionType="GetPlayerInfo"/><action actionType="GetPlayerInfo"/></r>)")),
        "GetPlayerInfoGetPlayerInfo");
    // Without any action the joined text is empty rather than an error.
    EXPECT_EQ(reply::actionTypes(parse("<r/>")), "");
}

TEST(LobbyRequestEnvelope, TrailersAndAttributeOrder) {
    struct Case {
        Trailer trailer;
        const char* expected;
    };
    // The trailer follows the messages element. T2 is T1 plus the bonus balance, T3 is T2 without
    // clientMessage, and T4 has an error element, with a capital H in HasError, where T1 has
    // clientMessage.
    const Case cases[] = {
        {Trailer::T1,
         R"(<ExecuteXml><xmlElement><action lang="en-GB" actionType="KeepAlive"><messages><message type="Main"/></messages><clientMessage hasError="false"/><creditBalance>0</creditBalance></action></xmlElement></ExecuteXml>)"},
        {Trailer::T2,
         R"(<ExecuteXml><xmlElement><action lang="en-GB" actionType="KeepAlive"><messages><message type="Main"/></messages><clientMessage hasError="false"/><creditBalance>0</creditBalance><bonusPointsBalance>0</bonusPointsBalance></action></xmlElement></ExecuteXml>)"},
        {Trailer::T3,
         R"(<ExecuteXml><xmlElement><action lang="en-GB" actionType="KeepAlive"><messages><message type="Main"/></messages><creditBalance>0</creditBalance><bonusPointsBalance>0</bonusPointsBalance></action></xmlElement></ExecuteXml>)"},
        {Trailer::T4,
         R"(<ExecuteXml><xmlElement><action lang="en-GB" actionType="KeepAlive"><messages><message type="Main"/></messages><error HasError="false"/><creditBalance>0</creditBalance></action></xmlElement></ExecuteXml>)"},
        {Trailer::None,
         R"(<ExecuteXml><xmlElement><action lang="en-GB" actionType="KeepAlive"><messages><message type="Main"/></messages></action></xmlElement></ExecuteXml>)"},
    };
    for (const auto& c : cases) {
        // The attributes are given as an ordered list, and lang must still come before actionType
        // in the output.
        auto request = makeLobbyRequest(
            "ExecuteXml", {{"lang", "en-GB"}, {"actionType", "KeepAlive"}}, c.trailer);
        EXPECT_EQ(platform::core::Xml::serialize(*request.doc), c.expected);
    }
}

TEST(LobbyRequestEnvelope, LoggedTextIsMasked) {
    const std::string logged = maskedForLog(
        R"(<action uToken="tok-123"><userLogin uid="a@b.c" pwd="c2VjcmV0"/></action>)");
    EXPECT_EQ(logged.find("tok-123"), std::string::npos);
    EXPECT_EQ(logged.find("c2VjcmV0"), std::string::npos);
    // Only the token and the password are hidden; the user id stays readable in the log.
    EXPECT_NE(logged.find("a@b.c"), std::string::npos);
}

// A 100 MB reply was logged as one line of its full length.
TEST(LobbyRequestEnvelope, LoggedTextIsCutToAFewKilobytesWithItsLength) {
    // The first token lies in the part that is kept, so it has to be masked. The second lies
    // beyond the cut.
    const std::string reply =
        R"(<action uToken="tok-123">)" + std::string(1'000'000, 'x') + R"(<t uToken="tok-456"/>)";
    const std::string logged = maskedForLog(reply);
    // The 64 spare bytes leave room for the note at the end, which takes 32 here: 25 of fixed text
    // and 7 digits.
    EXPECT_LE(logged.size(), platform::core::LOG_TEXT_LIMIT + 64);
    EXPECT_EQ(logged.find("tok-123"), std::string::npos);
    // The length in the note is that of the masked text, not of the raw reply, which shows that
    // masking comes before cutting.
    const std::size_t length = platform::core::maskSecrets(reply).size();
    EXPECT_NE(logged.find(" ... [cut, " + std::to_string(length) + " bytes in all]"),
              std::string::npos)
        << logged.substr(logged.size() - 60);
    // Text within the limit and without secrets comes back unchanged, with no note.
    const std::string shortReply = "<action/>";
    EXPECT_EQ(maskedForLog(shortReply), shortReply);
}

}  // namespace
