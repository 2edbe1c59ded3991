/*
 * Tests reading and writing of XML whose element names may start with a digit, which standard XML
 * does not allow. Documents are parsed, looked up by attribute, child and text, and one is written
 * back and compared byte for byte. Broken ones have to fail alike in parseXml and in
 * parseXmlIfRoot, which gives no tree when the root has another name.
 */
#include "platform/xml/Xml.h"

#include <gmock/gmock.h>

namespace nl {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Xml, WhatWasWrittenComesBackByteForByte) {
    // The text is in the form that the writer uses: breaks and tabs in attributes as character
    // references, ">" escaped in text but plain in attributes.
    const std::string document = R"(<episode name="&quot;Tea&quot; &amp; &lt;3 > 2">
  <1431253932059>
    <42 words="one&#xA;two&#x9;é"/>
  </1431253932059>
  <map tileset="0">3|0 &lt;2|5&gt;</map>
</episode>)";
    const XmlElement root = parseXml(document);
    EXPECT_EQ(root.attribute("name"), "\"Tea\" & <3 > 2");
    EXPECT_EQ(root.childrenOf("1431253932059")[0].attribute("words"), "one\ntwo\té");
    EXPECT_EQ(writeXml(root), document);
}

TEST(Xml, DigitsAfterABracketAreLeftAloneOutsideNames) {
    // A bracket before a digit stands here in a comment, an attribute and a CDATA section, where
    // it starts no element; the last one does.
    const XmlElement root = parseXml("<?xml version='1.0'?><!-- it's <1> --><a b='>' c='<2'><![CDATA[<3>]]><4/></a>");
    EXPECT_EQ(root.attribute("c"), "<2");
    EXPECT_EQ(root.text, "<3>");
    EXPECT_NE(root.child("4"), nullptr);
}

TEST(Xml, NumbersFallBackWhenAbsentOrUnreadable) {
    const XmlElement root = parseXml(R"(<a cut="-2.9" word="many" huge="1e99"/>)");
    EXPECT_EQ(root.integer("cut"), -2);
    EXPECT_EQ(root.integer("word", 7), 7);
    EXPECT_EQ(root.integer("absent", 7), 7);
    // A number too large is still readable, so it stops at the limit and does not fall back.
    EXPECT_EQ(root.integer("huge"), std::numeric_limits<int>::max());
}

// Opens all levels first and closes them afterwards: two levels give "<a><a></a></a>".
std::string nested(int levels) {
    std::string document;
    for (const char* tag : {"<a>", "</a>"}) {
        for (int level = 0; level < levels; ++level) {
            document += tag;
        }
    }
    return document;
}

TEST(Xml, BrokenDocumentsAreRefusedWithTheLineWhetherOrNotTheirTreeIsBuilt) {
    for (const auto& [document, complaint] : {
             std::pair<std::string, std::string>{"<a>\n<b>\n</a>", "line 3"},
             {"", "line 1"},
             {"<a b='", "line 1"},
             {nested(MAX_XML_DEPTH + 1), "nested too deeply"},
             {nested(100'000), "nested too deeply"},
         }) {
        EXPECT_THAT([&] { parseXml(document); }, ThrowsMessage<XmlError>(HasSubstr(complaint))) << complaint;
        // No document here has the root "b", so this takes the way that builds no tree, which
        // still has to find the fault.
        EXPECT_THAT([&] { parseXmlIfRoot(document, "b"); }, ThrowsMessage<XmlError>(HasSubstr(complaint))) << complaint;
    }
    EXPECT_NO_THROW(parseXml(nested(MAX_XML_DEPTH)));
    EXPECT_EQ(parseXmlIfRoot(nested(MAX_XML_DEPTH), "b"), std::nullopt);

    const std::string numbered = "<?xml version='1.0'?><1431253932059 a='<2'><b/></1431253932059>";
    EXPECT_EQ(parseXmlIfRoot(numbered, "1431253932059"), parseXml(numbered));
    EXPECT_EQ(parseXmlIfRoot(numbered, "b"), std::nullopt);
}

} // namespace
} // namespace nl
