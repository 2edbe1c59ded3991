#include "platform/xml/Xml.h"

#include <gmock/gmock.h>

namespace nl {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Xml, WhatWasWrittenComesBackByteForByte) {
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
    EXPECT_EQ(root.integer("huge"), std::numeric_limits<int>::max());
}

TEST(Xml, BrokenDocumentsAreRefusedWithTheLine) {
    EXPECT_THAT([] { parseXml("<a>\n<b>\n</a>"); }, ThrowsMessage<XmlError>(HasSubstr("line 3")));
    EXPECT_THROW(parseXml(""), XmlError);
    EXPECT_THROW(parseXml("<a b='"), XmlError);

    std::string deep;
    for (const char* tag : {"<a>", "</a>"}) {
        for (int level = 0; level < 100'000; ++level) {
            deep += tag;
        }
    }
    EXPECT_THAT([&] { parseXml(deep); }, ThrowsMessage<XmlError>(HasSubstr("nested too deeply")));
}

} // namespace
} // namespace nl
