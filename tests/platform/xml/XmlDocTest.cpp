/*
 * Checks what XmlDoc::parse accepts and refuses, and how the XmlNode handles taken from a document
 * behave. Good input goes through parsed, bad input through refusal, which returns the error
 * message for a closer look. The tests cover selection by XPath and walking by position or
 * sibling, decoded text against markup written back, the limits on encoding, size and DOCTYPE, and
 * how long a node stays usable once its document is moved or destroyed.
 */
#include "platform/xml/XmlDoc.h"

#include "platform/core/Fault.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

// Holds what must not shift positions or be mistaken for a match: a comment and a processing
// instruction between the children of the first game, and a third game outside data. The entity
// and the CDATA section serve the decoding tests.
const char* kFeed = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <data>
    <game>
      <name>Hair Salon</name>
      <!-- a comment takes no position -->
      <url>https://example.com/a?x=1&amp;y=2</url>
      <?pi takes no position?>
      <icon><![CDATA[<b>bold</b>]]></icon>
    </game>
    <game>
      <name>Cake Shop</name>
    </game>
  </data>
  <other><game><name>not selected</name></game></other>
</root>
)";

// Reports a failed parse as a test failure and hands back an empty document, so the caller can go
// on without reading an empty optional.
XmlDoc parsed(std::string_view text) {
    std::string error;
    auto doc = XmlDoc::parse(text, &error);
    if (!doc) ADD_FAILURE() << "parse failed: " << error;
    return doc ? std::move(*doc) : std::move(*XmlDoc::parse("<empty/>"));
}

// Fails the test if the text is accepted or no message is given, then returns the message. Only
// the first 80 bytes are quoted, as one of the inputs is just over the size limit.
std::string refusal(std::string_view text) {
    std::string error;
    auto doc = XmlDoc::parse(text, &error);
    EXPECT_FALSE(doc) << text.substr(0, 80);
    EXPECT_FALSE(error.empty());
    return error;
}

} // namespace

TEST(XmlDoc, SelectsInDocumentOrderAndSkipsWhitespaceCommentsAndPis) {
    XmlDoc doc = parsed(kFeed);
    auto games = doc.selectNodes("//data/game");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].name(), "game");
    EXPECT_EQ(games[0].childCount(), 3);
    EXPECT_EQ(games[0].child(0).name(), "name");
    EXPECT_EQ(games[0].child(0).text(), "Hair Salon");
    EXPECT_EQ(games[0].child(1).name(), "url");
    EXPECT_EQ(games[0].child(2).name(), "icon");
    EXPECT_FALSE(games[0].child(3).valid());
    EXPECT_FALSE(games[0].child(-1).valid());
    EXPECT_EQ(games[1].child(0).text(), "Cake Shop");

    // Walking by siblings visits the same nodes as positions.
    XmlNode n = games[0].firstChild();
    EXPECT_EQ(n, games[0].child(0));
    n = n.nextSibling();
    EXPECT_EQ(n, games[0].child(1));
    n = n.nextSibling();
    EXPECT_EQ(n, games[0].child(2));
    EXPECT_FALSE(n.nextSibling().valid());
    EXPECT_EQ(games[0].nextSibling(), games[1]);

    // CDATA counts as a child; text has no name.
    XmlNode cdata = games[0].child(2).child(0);
    ASSERT_TRUE(cdata.valid());
    EXPECT_EQ(cdata.name(), "");
    EXPECT_EQ(cdata.text(), "<b>bold</b>");
    EXPECT_EQ(games[0].child(0).child(0).text(), "Hair Salon");
    EXPECT_EQ(games[0].child(0).childCount(), 1);

    EXPECT_EQ(doc.root().name(), "root");
    EXPECT_EQ(doc.selectNodes("/root/data/game/name").size(), 2u);
    EXPECT_TRUE(doc.selectNodes("//nothing").empty());
}

TEST(XmlDoc, InnerXmlKeepsMarkupAndTextDecodes) {
    XmlDoc doc = parsed(kFeed);
    XmlNode url = doc.selectNodes("//game/url")[0];
    EXPECT_EQ(url.innerXml(), "https://example.com/a?x=1&amp;y=2");
    EXPECT_EQ(url.text(), "https://example.com/a?x=1&y=2");
    EXPECT_EQ(doc.selectNodes("//icon")[0].innerXml(), "<![CDATA[<b>bold</b>]]>");

    XmlDoc mixed = parsed("<a>\n  <b x=\"1 &amp; 2\">Tom &amp; Jerry</b>\n  <c/> tail &lt;3 </a>");
    // Whitespace between elements is dropped, but the text after c keeps the spaces at both its
    // ends.
    EXPECT_EQ(mixed.root().innerXml(), "<b x=\"1 &amp; 2\">Tom &amp; Jerry</b><c/> tail &lt;3 ");
    // Here the text of the whole subtree is joined and decoded, and the trailing space that
    // innerXml keeps is dropped.
    EXPECT_EQ(mixed.root().text(), "Tom & Jerry tail <3");
    EXPECT_EQ(mixed.root().childCount(), 3); // b, c and the text after c
}

TEST(XmlDoc, BadXPathLogsAndSelectsNothing) {
    XmlDoc doc = parsed(kFeed);
    clearLog();
    EXPECT_TRUE(doc.selectNodes("//data/[").empty());
    // This is well-formed XPath, but it yields a number; hence a different message from the syntax
    // error above.
    EXPECT_TRUE(doc.selectNodes("count(//game)").empty());
    auto lines = logLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("bad XPath"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("does not select nodes"), std::string::npos) << lines[1];
    // Attribute results have no node to give.
    EXPECT_TRUE(parsed("<a x='1'/>").selectNodes("//@x").empty());
}

TEST(XmlDoc, MalformedDocumentsAreRefusedWithAMessage) {
    const std::string_view bad[] = {
        "",         "   ",        "<a>",  "<a></b>",      "<a x=1/>", "<a/><b/>", "text<a/>",
        "<a/>tail", "<a><b></a>", "<<>>", "\xEF\xBB\xBF", "<a",       "</a>",
    };
    for (auto text : bad) refusal(text);
    EXPECT_NE(refusal("<a></b>").find("offset"), std::string::npos);
    // A NUL byte would otherwise end the document early.
    refusal(std::string("<a/>\0<b>", 8));
    // The length is passed because the NUL would cut the literal short: 8 bytes of document and
    // the NUL make 9.
    refusal(std::string("<a>x</a>\0", 9));
}

TEST(XmlDoc, BytesThatAreNotUtf8AreRefusedUnlessAnotherEncodingIsNamed) {
    const std::string_view bad[] = {
        "<a>caf\xE9</a>",          // a Latin-1 byte with no declaration
        "<a>\xC3</a>",             // cut short
        "<a>\xC0\xAF</a>",         // overlong '/'
        "<a>\xED\xA0\x80</a>",     // a surrogate
        "<a>\xF4\x90\x80\x80</a>", // past U+10FFFF
        "<a x='\xFF'/>",           // in an attribute
        "<a><!-- \x80 --></a>",    // in a comment
        "<?xml version='1.0' encoding='UTF-8'?><a>\xFE</a>",
    };
    for (auto text : bad) EXPECT_NE(refusal(text).find("not valid UTF-8"), std::string::npos) << text;
    // The offset counts bytes from 0: the six bytes before the Latin-1 one are good.
    EXPECT_EQ(refusal("<a>caf\xE9</a>"), "XML parse error at offset 6: not valid UTF-8");
    EXPECT_EQ(parsed("<a>caf\xC3\xA9 \xF0\x9F\x8D\xB0</a>").root().text(), "caf\xC3\xA9 \xF0\x9F\x8D\xB0");
}

TEST(XmlDoc, LogLinesQuoteALongXPathCutShort) {
    XmlDoc doc = parsed(kFeed);
    clearLog();
    EXPECT_TRUE(doc.selectNodes("//data/[" + std::string(100000, 'x')).empty());
    EXPECT_TRUE(doc.selectNodes("count(//" + std::string(100000, 'y') + ")").empty());
    // The expressions run past 100,000 characters, so a line under 400 can hold only a part.
    for (const auto& line : logLines()) EXPECT_LT(line.size(), 400u) << line.substr(0, 100);
    EXPECT_EQ(logLines().size(), 2u);
}

TEST(XmlDoc, EntityBombIsRefused) {
    const char* bomb = R"(<?xml version="1.0"?>
<!DOCTYPE lolz [
 <!ENTITY lol "lol">
 <!ENTITY lol1 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
 <!ENTITY lol2 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">
 <!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
 <!ENTITY lol4 "&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;">
 <!ENTITY lol5 "&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;">
 <!ENTITY lol6 "&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;">
 <!ENTITY lol7 "&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;">
 <!ENTITY lol8 "&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;">
 <!ENTITY lol9 "&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;">
]>
<lolz>&lol9;</lolz>)";
    // Expanded, lol9 would be 10^9 copies of a 3-byte string, about 3 GB. The message has to name
    // the DOCTYPE, so the refusal comes from the declaration and not from running into a size
    // limit.
    EXPECT_NE(refusal(bomb).find("DOCTYPE"), std::string::npos);
}

TEST(XmlDoc, ExternalEntityAndAnyDoctypeAreRefused) {
    EXPECT_NE(refusal("<!DOCTYPE foo [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]><foo>&xxe;</foo>")
                  .find("DOCTYPE"),
              std::string::npos);
    refusal("<!DOCTYPE html><html/>");
    refusal("<!DOCTYPE a SYSTEM \"http://127.0.0.1:1/a.dtd\"><a/>");
    // The place does not matter either: after the root, inside it or behind a byte order mark.
    refusal("<a/><!DOCTYPE a>");
    refusal("<a><!DOCTYPE a></a>");
    refusal("\xEF\xBB\xBF<!DOCTYPE a><a/>");
    // Without a DTD an entity reference is never expanded: it stays as literal text.
    XmlDoc doc = parsed("<foo>&xxe;</foo>");
    EXPECT_EQ(doc.root().text(), "&xxe;");
    // Written back as markup, the literal ampersand has to be escaped again.
    EXPECT_EQ(doc.root().innerXml(), "&amp;xxe;");
    // A DOCTYPE written inside CDATA is only text.
    EXPECT_EQ(parsed("<a><![CDATA[<!DOCTYPE html>]]></a>").root().text(), "<!DOCTYPE html>");
}

TEST(XmlDoc, PredefinedEntitiesAndCharacterReferencesDecode) {
    XmlDoc doc = parsed("<a>&lt;&gt;&amp;&apos;&quot; &#233;&#xE9;</a>");
    // Decimal 233 is E9 in hexadecimal, so both references give the same two UTF-8 bytes.
    EXPECT_EQ(doc.root().text(), "<>&'\" \xC3\xA9\xC3\xA9");
}

TEST(XmlDoc, LeadingBomIsSkipped) {
    XmlDoc doc = parsed("\xEF\xBB\xBF<?xml version=\"1.0\"?><a>x</a>");
    EXPECT_EQ(doc.root().name(), "a");
    EXPECT_EQ(doc.root().text(), "x");
    EXPECT_EQ(parsed("\xEF\xBB\xBF<a>y</a>").root().text(), "y");
}

TEST(XmlDoc, DeclaredLatin1IsReadAsUtf8) {
    XmlDoc doc = parsed("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xE9</a>");
    EXPECT_EQ(doc.root().text(), "caf\xC3\xA9");
}

TEST(XmlDoc, InputOverOneMebibyteIsRefused) {
    // The opening and closing tags take 3 + 4 bytes, so the document lands exactly on the limit;
    // the extra byte added further down tips it over.
    std::string body(XmlDoc::kMaxBytes - 7, 'x');
    std::string fits = "<a>" + body + "</a>";
    ASSERT_EQ(fits.size(), XmlDoc::kMaxBytes);
    auto doc = XmlDoc::parse(fits);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->root().text().size(), body.size());
    std::string over = "<a>" + body + "x</a>";
    EXPECT_NE(refusal(over).find("limit"), std::string::npos);
}

TEST(XmlDoc, DeepNestingDoesNotExhaustTheStack) {
    // 140,000 levels at 7 bytes and the x make 980,001 bytes. Code that recursed once per level
    // would need as many stack frames.
    const int depth = 140000; // 7 bytes a level, under the size cap
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    text += "x";
    for (int i = 0; i < depth; ++i) text += "</a>";
    XmlDoc doc = parsed(text);
    EXPECT_EQ(doc.root().text(), "x");
    EXPECT_EQ(doc.root().innerXml().size(), text.size() - 7);
    EXPECT_EQ(doc.selectNodes("//a").size(), size_t(depth));
}

TEST(XmlDoc, NodesOutliveNothingAndSurviveMoves) {
    std::optional<XmlDoc> doc = XmlDoc::parse("<a><b>1</b></a>");
    ASSERT_TRUE(doc);
    XmlNode b = doc->root().child(0);
    // The node was taken before the move; it must follow the document's content, not the optional
    // that first held it.
    XmlDoc moved = std::move(*doc);
    doc.reset();
    EXPECT_TRUE(b.valid());
    EXPECT_EQ(b.text(), "1");
    EXPECT_EQ(moved.selectNodes("//b")[0], b);
    { XmlDoc gone = std::move(moved); }
    // With the document gone the node can still be asked whether it is valid, but reading it
    // throws, just as for a node that never had a document.
    EXPECT_FALSE(b.valid());
    EXPECT_THROW(b.text(), SceneFault);
    EXPECT_THROW(XmlNode().name(), SceneFault);
    EXPECT_THROW(XmlNode().child(0), SceneFault);
    EXPECT_FALSE(XmlNode().valid());
}
