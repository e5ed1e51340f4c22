/*
 * Checks the XML helpers, which work on pugixml documents, by parsing short literals, calling a
 * helper and comparing ids or exact serialized text. Tests that parse keep the Parsed value in a
 * local for their whole body, because the nodes they pass around are handles into the document it
 * holds. Most of them reach that document through one small accessor that also records a failed
 * parse. The failure and entity tests look at the Parsed value themselves, since there the outcome
 * of parsing is the point.
 */
#include "platform/core/Xml.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using platform::core::Xml;

namespace {

// Takes the result by non-const reference, so a temporary cannot be passed and the returned
// document stays tied to a Parsed that the caller keeps. The parser's message is printed when the
// check fails.
pugi::xml_document& doc(Xml::Parsed& parsed) {
    EXPECT_TRUE(parsed) << parsed.error;
    return *parsed.document;
}

TEST(XmlTest, FirstElementIsInDocumentOrderAndIncludesTheStart) {
    auto parsed = Xml::parse(
        R"(<root><a><item id="deep"/></a><item id="shallow"/><root id="inner"/></root>)");
    auto& d = doc(parsed);
    // The search goes depth first: "deep" lies inside the first child and is met before "shallow",
    // though "shallow" is nearer the root.
    EXPECT_STREQ(Xml::firstElement(d, "item").attribute("id").value(), "deep");
    const pugi::xml_node root = d.document_element();
    // Node equality in pugixml compares identity, not content, so this tells the outer root from
    // the inner element of the same name.
    EXPECT_EQ(Xml::firstElement(root, "root"), root);
    EXPECT_TRUE(Xml::firstElement(d, "missing").empty());
}

TEST(XmlTest, DescendantsInDocumentOrderWithoutTheStart) {
    auto parsed = Xml::parse(R"(<g n="0"><g n="1"><g n="2"/></g><x><g n="3"/></x><g n="4"/></g>)");
    auto& d = doc(parsed);
    // The start, n="0", matches the name but is left out. The x element does not match, yet the
    // search still goes into it and finds n="3".
    const auto found = Xml::descendants(d.document_element(), "g");
    EXPECT_EQ(Xml::joinAttributes(found, "n", ","), "1,2,3,4");
    EXPECT_TRUE(Xml::descendants(d.document_element(), "none").empty());
}

TEST(XmlTest, JoinAttributesSkipsElementsWithoutIt) {
    auto parsed = Xml::parse(R"(<r><s v="a"/><s/><s v="b"/><s v=""/></r>)");
    const auto found = Xml::descendants(doc(parsed), "s");
    EXPECT_EQ(Xml::joinAttributes(found, "v"), "ab");
    // The second element has no v and adds neither text nor separator. The last one has an empty
    // v, which counts as an entry, hence the closing bar.
    EXPECT_EQ(Xml::joinAttributes(found, "v", "|"), "a|b|");
}

TEST(XmlTest, SetAttributeKeepsItsPlaceOrAppends) {
    auto parsed = Xml::parse(R"(<a x="1" y="2" z="3"/>)");
    auto& d = doc(parsed);
    pugi::xml_node a = d.document_element();
    // The value goes in unescaped and is escaped on output: & and < become entities, while > may
    // stand as it is in an attribute.
    Xml::setAttribute(a, "y", "changed & <quoted>");
    Xml::setAttribute(a, "w", "new");
    EXPECT_EQ(Xml::serialize(d), R"(<a x="1" y="changed &amp; &lt;quoted>" z="3" w="new"/>)");
}

TEST(XmlTest, NamesNeedNotBeTerminated) {
    auto parsed = Xml::parse(R"(<r><it n="1"/><item n="2" y="old"/></r>)");
    auto& d = doc(parsed);
    // One run of characters holds three names with no terminator between them. A helper that read
    // on to the end of the string would look for "itemyw" and find nothing.
    const std::string_view names = "itemyw";
    pugi::xml_node item = Xml::firstElement(d, names.substr(0, 4));
    EXPECT_STREQ(item.attribute("n").value(), "2");
    // The view covers three characters of "newer", so the stored value must be "new".
    Xml::setAttribute(item, names.substr(4, 1), std::string_view("newer", 3));
    Xml::setAttribute(item, names.substr(5, 1), "w");
    EXPECT_EQ(Xml::serialize(item), R"(<item n="2" y="new" w="w"/>)");
    // The name "it" must match in full: "item" starts with it and is not counted.
    EXPECT_EQ(Xml::descendants(d, names.substr(0, 2)).size(), 1u);
}

TEST(XmlTest, CopyTextGivesTheTextWhateverTheLengthBefore) {
    const std::string longer(40, 'x');
    struct Case {
        std::string before;
        std::string text;
    };
    // The pairs grow, shrink and keep the length. The 15 and 16 character ones lie around the size
    // at which common string implementations move from their inline buffer to the heap.
    for (const Case& c : std::vector<Case>{{"10", "25"},
                                           {"10", "2"},
                                           {"1", "250"},
                                           {"", "7"},
                                           {"abc", ""},
                                           {"", ""},
                                           {"short", longer},
                                           {longer, "short"},
                                           {longer, std::string(40, 'y')},
                                           {std::string(15, 'a'), std::string(15, 'b')},
                                           {std::string(15, 'a'), std::string(16, 'b')}}) {
        SCOPED_TRACE(c.before + " -> " + c.text);
        std::string to = c.before;
        Xml::copyText(to, c.text.c_str());
        EXPECT_EQ(c.text, to);
        // Comparing strings goes by size and would not notice a missing terminator, so it is
        // checked separately.
        EXPECT_EQ('\0', to.c_str()[to.size()]);
    }
}

TEST(XmlTest, SerializeIsCompact) {
    auto parsed = Xml::parse("<?xml version=\"1.0\"?>\n<a>\n  <b>t</b>\n  <c/>\n</a>\n");
    auto& d = doc(parsed);
    // pugixml drops whitespace-only text by default, so nothing indents the output.
    EXPECT_EQ(Xml::serialize(d), "<a><b>t</b><c/></a>");
    EXPECT_EQ(Xml::serialize(d.document_element().child("b")), "<b>t</b>");
}

TEST(XmlTest, ParseFailureGivesAnErrorText) {
    // Among these are a wrongly nested closing tag, an unquoted attribute value and a bare opening
    // bracket at the end of text.
    for (const char* bad : {"<a><b></a>", "", "<a x=1/>", "plain text<"}) {
        auto parsed = Xml::parse(bad);
        EXPECT_FALSE(parsed) << bad;
        EXPECT_NE(parsed.error.find("XML parse error"), std::string::npos) << parsed.error;
    }
}

TEST(XmlTest, ExternalEntitiesAreNeverFetchedOrExpanded) {
    // The file really exists with known content, so a parser that did fetch it would show the text
    // in the output.
    const auto path = std::filesystem::temp_directory_path() / "xml_external_entity_probe.txt";
    { std::ofstream(path) << "LEAKED-FILE-CONTENT"; }
    const std::string text = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY ext SYSTEM \"file://" +
                             path.string() + "\"><!ENTITY inner \"INNER\">]><r a=\"&ext;\">&ext;" +
                             "&inner;</r>";
    auto parsed = Xml::parse(text);
    // Removed before the ASSERT, which leaves the test at once on failure and would otherwise
    // leave the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(parsed) << parsed.error;
    const std::string out = Xml::serialize(*parsed.document);
    EXPECT_EQ(out.find("LEAKED"), std::string::npos) << out;
    EXPECT_EQ(out.find("INNER"), std::string::npos) << out;
    EXPECT_NE(out.find("&amp;ext;"), std::string::npos) << out;  // left as written
}

}  // namespace
