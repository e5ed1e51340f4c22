/*
 * Covers two things: maskSecrets, which replaces sensitive values in XML, JSON and escaped text
 * with ***, and the log functions trace and console. A line goes to the installed sink, or to
 * stderr when there is none, and control characters are escaped on the way. The sink and the two
 * enable switches are global to the process, so every test that changes them puts them back before
 * it ends.
 */
#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using platform::core::maskSecrets;

namespace {

struct MaskCase {
    const char* input;
    // The whole output, not just the masked part. A JSON string value keeps its quotes, but an
    // object value is replaced as a whole, so {"v":[1,2]} becomes a bare ***.
    const char* expected;
};

// Both tables below run through the one Masks test. Outside the masked values input and output are
// equal, so spacing, quote style and attribute order have to survive.
class MaskSecretsTable : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskSecretsTable, Masks) {
    EXPECT_EQ(maskSecrets(GetParam().input), GetParam().expected);
}

// Names match without regard to case, but only as a whole: UTOKEN is masked, while xuToken, my-pwd
// and pwd2 stay. The mask has a fixed length, and an empty value gets it too, so neither length
// nor emptiness shows. An element without content, <password/>, has nothing to mask and stays,
// whereas <password></password> gets the mask. Quotes may also be written as &quot;, &#34; or a
// backslash and a quote, as happens when XML is logged inside another document or string.
INSTANTIATE_TEST_SUITE_P(
    Forms, MaskSecretsTable,
    ::testing::Values(
        // attribute quoting and spacing
        MaskCase{R"(<a uToken="abc123"/>)", R"(<a uToken="***"/>)"},
        MaskCase{R"(<a uToken='abc123'/>)", R"(<a uToken='***'/>)"},
        MaskCase{"<a pwd = \"s3cret\" x=\"1\"/>", "<a pwd = \"***\" x=\"1\"/>"},
        MaskCase{"<a pwd\n=\t's3cret'/>", "<a pwd\n=\t'***'/>"},
        MaskCase{R"(<a UTOKEN="abc" UgiToken="def"/>)", R"(<a UTOKEN="***" UgiToken="***"/>)"},
        MaskCase{R"(<login fbToken="EAAB" />)", R"(<login fbToken="***" />)"},
        // every secret in one element, either order, no space between attributes
        MaskCase{R"(<r ugiToken="g1" uToken="u1" pwd="p1"/>)",
                 R"(<r ugiToken="***" uToken="***" pwd="***"/>)"},
        MaskCase{R"(<r uToken="u1"ugiToken="g1"/>)", R"(<r uToken="***"ugiToken="***"/>)"},
        MaskCase{R"(<a uToken=""/>)", R"(<a uToken="***"/>)"},
        // password elements
        MaskCase{"<password>hunter2</password>", "<password>***</password>"},
        MaskCase{R"(<password type="md5">hunter2</password>)",
                 R"(<password type="md5">***</password>)"},
        MaskCase{"<Password><![CDATA[hunter2]]></Password>", "<Password>***</Password>"},
        MaskCase{"<password/><password></password>", "<password/><password>***</password>"},
        MaskCase{"<u><password>a</password><name>bob</name><password>b</password></u>",
                 "<u><password>***</password><name>bob</name><password>***</password></u>"},
        // text that is escaped inside another document or string
        MaskCase{"&lt;a uToken=&quot;abc&quot;/&gt;", "&lt;a uToken=&quot;***&quot;/&gt;"},
        MaskCase{"&lt;password&gt;hunter2&lt;/password&gt;",
                 "&lt;password&gt;***&lt;/password&gt;"},
        MaskCase{R"({"xml":"<a pwd=\"s3\"/>"})", R"({"xml":"<a pwd=\"***\"/>"})"},
        MaskCase{"&lt;a pwd=&#34;s3&#34;/&gt;", "&lt;a pwd=&#34;***&#34;/&gt;"},
        // names that only look like the secret ones stay
        MaskCase{R"(<a xuToken="keep" uTokenX="keep" my-pwd="keep" pwd2="keep"/>)",
                 R"(<a xuToken="keep" uTokenX="keep" my-pwd="keep" pwd2="keep"/>)"},
        MaskCase{"<passwords>keep</passwords><password-hint>keep</password-hint>",
                 "<passwords>keep</passwords><password-hint>keep</password-hint>"},
        MaskCase{"<userLogin vendor=\"dev-42@VENDOR\"/><UserName>dev-42@VENDOR</UserName>",
                 "<userLogin vendor=\"***\"/><UserName>***</UserName>"},
        MaskCase{R"(<game gsid="g-77" gameName="Statuan"/>)",
                 R"(<game gsid="***" gameName="Statuan"/>)"},
        MaskCase{"no secrets here", "no secrets here"}));

// The social access token and purchase receipts, in the forms the lobby logs them.
INSTANTIATE_TEST_SUITE_P(
    TokensAndReceipts, MaskSecretsTable,
    ::testing::Values(
        MaskCase{R"(<a accessToken="EAAB1"/>)", R"(<a accessToken="***"/>)"},
        MaskCase{"<accessToken>EAAB1</accessToken>", "<accessToken>***</accessToken>"},
        MaskCase{R"({"id":"7","accessToken":"EAAB1","name":"Ann"})",
                 R"({"id":"7","accessToken":"***","name":"Ann"})"},
        MaskCase{R"({"accessToken" : "EA\"AB"})", R"({"accessToken" : "***"})"},
        MaskCase{R"({"xml":"{\"accessToken\":\"EAAB1\"}"})",
                 R"({"xml":"{\"accessToken\":\"***\"}"})"},
        MaskCase{R"({"accessToken":{"v":[1,2]},"n":1})", R"({"accessToken":***,"n":1})"},
        MaskCase{R"(<p receipt_data="r1" receiptData="r2" purchaseData="r3"/>)",
                 R"(<p receipt_data="***" receiptData="***" purchaseData="***"/>)"},
        MaskCase{R"(<p dataSignature="s1" signature='s2'/>)",
                 R"(<p dataSignature="***" signature='***'/>)"},
        MaskCase{"<receiptData>r1</receiptData><signature>s1</signature>",
                 "<receiptData>***</receiptData><signature>***</signature>"},
        MaskCase{"<purchaseData><x>r1</x></purchaseData><dataSignature>s</dataSignature>",
                 "<purchaseData>***</purchaseData><dataSignature>***</dataSignature>"},
        MaskCase{"&lt;receipt_data&gt;r1&lt;/receipt_data&gt;",
                 "&lt;receipt_data&gt;***&lt;/receipt_data&gt;"},
        // look-alikes stay
        MaskCase{R"(<a accessTokenExpiry="9" signatures="keep" mysignature="keep"/>)",
                 R"(<a accessTokenExpiry="9" signatures="keep" mysignature="keep"/>)"},
        MaskCase{R"({"note":"accessToken","x":1})", R"({"note":"accessToken","x":1})"}));

// Each case carries a secret that must not survive in any form.
struct Adversarial {
    std::string input;
    // Pieces of the value that may not occur anywhere in the output. Some include neighbouring
    // markup, such as "a<", because a lone "a" would also match the tag name.
    std::vector<std::string> secrets;
};

// Here the exact output is left open, since for malformed input more than the value may be
// swallowed. What counts is that no listed piece is left, even if a quote is missing, a close tag
// sits inside CDATA or password elements are nested.
TEST(MaskSecretsTest, LeavesNoPartOfAdversarialSecrets) {
    const std::vector<Adversarial> cases = {
        // quotes and entities inside the value
        {R"(<a pwd="se&quot;cr'et"/>)", {"se", "cr", "et"}},
        {R"(<a pwd='se"cret'/>)", {"se", "cret"}},
        // nested password elements and a close tag hidden in CDATA
        {"<password><password>inner</password>outer</password>", {"inner", "outer"}},
        {"<password><![CDATA[ab</password>cd]]></password>", {"ab", "cd"}},
        {"<password>a<password/>b</password>", {"a<", "/>b"}},
        // cut short or malformed
        {R"(<a uToken="abcdef)", {"abcdef", "abc"}},
        {"<password>abcdef", {"abcdef", "abc"}},
        {"<password><![CDATA[abcdef", {"abcdef"}},
        {"<a pwd=abcdef>", {"abcdef"}},
        {"login?user=bob&pwd=abcdef&x=1", {"abcdef"}},
        {R"(<password a='x>abcdef</password>)", {"abcdef"}},
        {R"(<password hint="a>b">abcdef</password>)", {"abcdef"}},
        // a secret attribute inside the password start tag, a password inside an attribute
        {R"(<password pwd="first">second</password>)", {"first", "second"}},
        {R"(<a uToken="<password>x</password>"/>)", {"<password>x"}},
        // decoys before the real attribute
        {R"(<a xuToken="keep" uToken="abcdef"/>)", {"abcdef"}},
        {R"(<a ugiToken="g-secret" uToken="u-secret"/>)", {"g-secret", "u-secret"}},
        {R"(<a uToken="u-secret" ugiToken="g-secret"/>)", {"g-secret", "u-secret"}},
        // cut short, nested or with the closing quote escaped
        {R"({"accessToken":"abcdef)", {"abcdef"}},
        {R"({"accessToken":"ab\"cd\"ef"})", {"ab", "cd", "ef"}},
        {"<signature><signature>in</signature>out</signature>", {"in", "out"}},
        {"<receiptData><![CDATA[ab</receiptData>cd]]></receiptData>", {"ab", "cd"}},
        {"<accessToken>abcdef", {"abcdef"}},
    };
    for (const auto& c : cases) {
        const std::string masked = maskSecrets(c.input);
        for (const auto& s : c.secrets) {
            EXPECT_EQ(masked.find(s), std::string::npos)
                << "'" << s << "' survives in " << masked << " (from " << c.input << ")";
        }
        // Without this check, a function that returned an empty string would pass the search
        // above.
        EXPECT_NE(masked.find("***"), std::string::npos) << c.input;
    }
}

TEST(LogTest, SinkReceivesChannelAndLineAndCanBeReset) {
    std::vector<std::pair<std::string, std::string>> got;
    // The views are copied into strings, as they may not stay valid after the call. Trace lines
    // arrive with an empty channel name.
    platform::core::setLogSink(
        [&](std::string_view channel, std::string_view line) { got.emplace_back(channel, line); });
    platform::core::trace("hello");
    platform::core::console("DEBUG", "world");
    // An empty function brings back stderr. The sink refers to the local vector, so it has to be
    // gone before this test returns.
    platform::core::setLogSink({});
    testing::internal::CaptureStderr();
    platform::core::trace("to stderr");
    platform::core::console("DEBUG", "also");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(
        got, (std::vector<std::pair<std::string, std::string>>{{"", "hello"}, {"DEBUG", "world"}}));
    // On stderr a console line gets its channel in brackets, while a trace line has no prefix.
    EXPECT_EQ(err, "to stderr\n[DEBUG] also\n");
}

TEST(LogTest, DisabledTraceDropsTraceLinesButNotConsoleLines) {
    std::vector<std::pair<std::string, std::string>> got;
    platform::core::setLogSink(
        [&](std::string_view channel, std::string_view line) { got.emplace_back(channel, line); });
    // Trace is expected to be on at the start, which holds as long as the other tests restore the
    // switch.
    EXPECT_TRUE(platform::core::traceEnabled());
    platform::core::setTraceEnabled(false);
    EXPECT_FALSE(platform::core::traceEnabled());
    platform::core::trace("dropped");
    platform::core::console("DEBUG", "kept");
    platform::core::setLogSink({});
    testing::internal::CaptureStderr();
    // Said once more without a sink, because the switch has to silence stderr as well.
    platform::core::trace("dropped too");
    const std::string err = testing::internal::GetCapturedStderr();
    // Left off, this would silence the trace lines of later tests in the same process.
    platform::core::setTraceEnabled(true);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"DEBUG", "kept"}}));
    EXPECT_EQ(err, "");
}

TEST(LogTest, LazyLinesAreBuiltOnlyWhenTheirChannelWrites) {
    std::vector<std::pair<std::string, std::string>> got;
    platform::core::setLogSink(
        [&](std::string_view channel, std::string_view line) { got.emplace_back(channel, line); });
    int built = 0;
    // Passed as a callable instead of a string; the counter tells whether the logger asked for the
    // text.
    const auto line = [&built] {
        ++built;
        return std::string("<a pwd=\"secret\"/>");
    };
    platform::core::setTraceEnabled(false);
    platform::core::setConsoleEnabled(false);
    platform::core::trace(line);
    platform::core::console("DEBUG", line);
    // The switch drops ready-made strings as well as lazy ones, so the sink gets nothing at all.
    platform::core::console("DEBUG", "plain");
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(got.empty());
    platform::core::setTraceEnabled(true);
    platform::core::setConsoleEnabled(true);
    platform::core::trace(line);
    platform::core::console("DEBUG", line);
    platform::core::setLogSink({});
    // Once for trace and once for console. The text arrives just as it was built, so masking is up
    // to the code that builds the line.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                       {"", "<a pwd=\"secret\"/>"}, {"DEBUG", "<a pwd=\"secret\"/>"}}));
}

}  // namespace

namespace {

TEST(LogTest, ControlCharactersOfLoggedTextAreEscapedForEverySink) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"nick \x1b[2J\x1b]0;owned\x07", "nick \\x1B[2J\\x1B]0;owned\\x07"},
        {"line\r\nforged INFO", "line\\r\\nforged INFO"},
        {"del\x7f nul" + std::string(1, '\0'), "del\\x7F nul\\x00"},
        {"c1 \xc2\x9b"
         "31m",
         "c1 \\u009B31m"},                                 // CSI as UTF-8
        {"latin1 Jos\xe9 \x9b", "latin1 Jos\\xE9 \\x9B"},  // not UTF-8
        {"tab\tand \xc3\xbc\xe2\x82\xac\xf0\x9f\x8e\xb0 stay",
         "tab\tand \xc3\xbc\xe2\x82\xac\xf0\x9f\x8e\xb0 stay"},
    };
    std::vector<std::string> got;
    platform::core::setLogSink(
        [&](std::string_view, std::string_view line) { got.emplace_back(line); });
    for (const auto& [raw, escaped] : cases) {
        // Leaves just the two lines of this case, one from trace and one from console.
        got.clear();
        platform::core::trace(raw);
        platform::core::console("DEBUG", raw);
        EXPECT_EQ(got, (std::vector<std::string>{escaped, escaped})) << escaped;
    }
    platform::core::setLogSink({});
    testing::internal::CaptureStderr();
    platform::core::console("DEBUG", "a\x1b[31mb\nc");
    // The line break inside the text is escaped, while the one that ends the line is added
    // afterwards and stays real.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[DEBUG] a\\x1B[31mb\\nc\n");
}

TEST(LogTest, LazyTraceLineIsBuiltOnlyWhenWritten) {
    std::vector<std::string> got;
    platform::core::setLogSink(
        [&](std::string_view, std::string_view line) { got.emplace_back(line); });
    int built = 0;
    // Masks inside the callable, so a line that is never written doesn't cost the masking either.
    auto line = [&] {
        ++built;
        return maskSecrets(R"(<a uToken="t"/>)");
    };
    platform::core::setTraceEnabled(false);
    platform::core::trace(line);
    // Checked before trace is switched on again; the total of 1 below then belongs to the second
    // call alone.
    EXPECT_EQ(built, 0);
    platform::core::setTraceEnabled(true);
    platform::core::trace(line);
    platform::core::setLogSink({});
    EXPECT_EQ(built, 1);
    EXPECT_EQ(got, std::vector<std::string>{R"(<a uToken="***"/>)"});
}

}  // namespace
