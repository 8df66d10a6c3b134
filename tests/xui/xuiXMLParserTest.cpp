/*
 * Loads XML documents end to end: each test writes text into a scratch folder, loads it through a
 * parser with the common extension registered, and checks the tree through the parser's node cache
 * by id. A logging probe extension shows the order in which factories read attributes over the two
 * passes, and what the cache holds at each step. Failed loads must return null, and reader
 * exceptions must pass out while leaving the parser usable.
 */
#include "xui/xuiXMLParser.h"

#include "platform/Exception.h"
#include "xmlParserTestFolder.h"
#include "xui/xuiContainer.h"
#include "xui/xuiDocument.h"
#include "xui/xuiTexture.h"
#include "xui/xuiUse.h"
#include "xui/xuicmnXMLExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel {
namespace {

using Log = std::vector<std::string>;

// A game-like class that counts as a use, so the engine's factory reads it first.
class ProbeNode : public xuiUse {
public:
    static constexpr int32_t kTypeId = 150;
    ProbeNode() : xuiUse(kTypeId) {}
    bool isKindOf(int32_t kind) const override
    {
        // Answering to the use and control kinds makes the engine's factory treat a probe as a use
        // and set its target.
        return kind == kTypeId || kind == XUI_TYPE_USE || kind == XUI_TYPE_CONTROL || xuiUse::isKindOf(kind);
    }
};

// Makes "probe" nodes and logs every read: the pass, the use target the engine's factory has
// set by then, and what the attribute "ref" finds in the cache at that moment.
class ProbeExtension : public xuiXMLExtension {
public:
    ProbeExtension(std::string prefix, std::string base, Log& log)
        : xuiXMLExtension(std::move(prefix), std::move(base)), log_(log)
    {
    }
    std::unique_ptr<xuiNode> createElement(const std::string& name) override
    {
        return name == "probe" ? std::make_unique<ProbeNode>() : nullptr;
    }
    // In pass 0 the cache holds only nodes whose start tags came earlier, while pass 1 finds later
    // ones too. "boom" makes pass 0 throw so the tests can check that an exception leaves the
    // loader.
    void readAttributes(xuiNode*, xuiNode* node, const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache,
                        int pass) override
    {
        if (pass == 0 && attributes.hasAttribute("boom"))
            KEL_THROW(ArgumentException, "probe refuses");
        // The cast holds because createElement makes only ProbeNode, which derives from xuiUse.
        const xuiControl* target = static_cast<xuiUse*>(node)->target();
        const xuiNode* ref = cache.lookup(attributes.getAttribute("ref"));
        log_.push_back(prefix() + ":" + node->id() + " pass" + std::to_string(pass) + " target="
                       + (target ? target->id() : "null") + " ref=" + (ref ? ref->id() : "null"));
    }

private:
    Log& log_;
};

class xuiXMLParserTest : public ::testing::Test {
protected:
    xuiXMLParserTest() { parser.registerExtension(std::make_unique<xuicmnXMLExtension>()); }

    // Each load writes a fresh name, doc1.xui, doc2.xui and so on, so loads within a test never
    // share a file.
    std::unique_ptr<xuiDocument> load(const std::string& text)
    {
        return parser.loadDocument(folder.write("doc" + std::to_string(++count) + ".xui", text));
    }
    // The cast is unchecked, so callers must name the type the id really has; an unknown id gives
    // null.
    template <typename Node = xuiNode>
    Node* byId(const std::string& id) const
    {
        return static_cast<Node*>(parser.cache().lookup(id));
    }

    test::ScratchFolder folder;
    xuiXMLParser parser;
    int count = 0;
};

// Container "c" gives x but not y, w or h, so AUTO_X reads 0 and AUTO_Y reads 1. Its size covers
// the child, 5 + 20 = 25 each way, giving 10, 0, 25, 25. The group's child keeps its stored rect.
TEST_F(xuiXMLParserTest, BuildsTheTreeWithAutoLayoutContainers)
{
    const auto doc = load("<xui id=\"doc\"><container id=\"c\" x=\"10\">"
                          "<container id=\"box\" x=\"5\" y=\"5\" w=\"20\" h=\"20\"/></container>"
                          "<group id=\"g\" flags=\"update, render\"><container id=\"inner\" x=\"1\" y=\"2\" w=\"3\" h=\"4\"/></group>"
                          "</xui>");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->id(), "doc");
    ASSERT_EQ(doc->childCount(), 2);
    auto* c = byId<xuiContainer>("c");
    EXPECT_EQ(doc->childAt(0), c);
    EXPECT_EQ(c->autoLayout(xuiContainer::AUTO_X), 0);
    EXPECT_EQ(c->autoLayout(xuiContainer::AUTO_Y), 1);
    const xuiRect r = c->getRect(false);
    EXPECT_EQ((std::vector<int32_t>{r.x, r.y, r.w, r.h}), (std::vector<int32_t>{10, 0, 25, 25}));
    EXPECT_EQ(c->childAt(0), byId("box"));
    EXPECT_EQ(byId("g")->flags(), XUI_FLAG_UPDATE | XUI_FLAG_RENDER);
    EXPECT_EQ(byId("c")->flags(), XUI_FLAGS_DEFAULT);
    EXPECT_EQ(byId("inner")->parent(), byId("g"));
    const xuiRect inner = byId<xuiContainer>("inner")->storedRect();
    EXPECT_EQ((std::vector<int32_t>{inner.x, inner.y, inner.w, inner.h}), (std::vector<int32_t>{1, 2, 3, 4}));
}

// Clipping is on when the attribute is absent, and only exact "true" reads true, so "TRUE" turns
// it off.
TEST_F(xuiXMLParserTest, ClipValues)
{
    const auto doc = load("<xui><container id=\"a\" clip=\"false\"/><container id=\"b\" clip=\"TRUE\"/>"
                          "<container id=\"c\" clip=\"true\"/><container id=\"d\"/></xui>");
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(byId<xuiControl>("a")->clip());
    EXPECT_FALSE(byId<xuiControl>("b")->clip());
    EXPECT_TRUE(byId<xuiControl>("c")->clip());
    EXPECT_TRUE(byId<xuiControl>("d")->clip());
}

// None of these yields a document; every node they built is freed (the sanitizer build checks).
TEST_F(xuiXMLParserTest, FailedLoadsGiveNothing)
{
    // Each case fails for its own reason: a root that is not "xui", unclosed or mismatched tags,
    // content after the root, an empty file, and then a file that does not exist.
    const char* cases[] = {
        "<container><container id=\"x\"/><texture id=\"t\"/></container>", // root is no document
        "<group><container/></group>",
        "<xui><container><texture id=\"t\"/><group><container/>",          // truncated
        "<xui><container></xui>",
        "<xui><container x=\"1\"></container></xui><extra/>",
        "",
    };
    for (const char* text : cases)
        EXPECT_EQ(load(text), nullptr) << text;
    EXPECT_EQ(parser.loadDocument(folder.path("missing.xui")), nullptr);
}

// Elements no factory makes are skipped, but their children still attach to the nearest built
// ancestor. "clock" adds no child either.
TEST_F(xuiXMLParserTest, UnknownElementsKeepTheirContentUnderTheEnclosingParent)
{
    const auto doc = load("<xui><container id=\"c\"><unknown><zz:thing><container id=\"inner\"/></zz:thing>"
                          "</unknown><clock/></container></xui>");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(byId("inner")->parent(), byId("c"));
    EXPECT_EQ(byId<xuiContainer>("c")->childCount(), 1);
}

// "later" is found although it comes after the use. A use aimed at itself, an ancestor, a
// non-control or an unknown id gets no target, and the load still succeeds.
TEST_F(xuiXMLParserTest, UseResolvesForwardReferencesAndRefusesLoops)
{
    const auto doc = load("<xui><container id=\"outer\">"
                          "<use id=\"forward\" control=\"later\"/>"
                          "<use id=\"self\" control=\"self\"/>"
                          "<use id=\"up\" control=\"outer\"/>"
                          "<use id=\"notcontrol\" control=\"tex\"/>"
                          "<use id=\"unknown\" control=\"nobody\"/>"
                          "<container id=\"later\"/></container>"
                          "<texture id=\"tex\"/></xui>");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(byId<xuiUse>("forward")->target(), byId("later"));
    for (const char* id : {"self", "up", "notcontrol", "unknown"})
        EXPECT_EQ(byId<xuiUse>(id)->target(), nullptr) << id;
}

// "t" has an empty base prefix and "v" the base "nowhere". The log shows every pass 0 before any
// pass 1.
TEST_F(xuiXMLParserTest, FactoriesReadInPassesAndBaseFirst)
{
    Log log;
    parser.registerExtension(std::make_unique<ProbeExtension>("t", "", log));
    parser.registerExtension(std::make_unique<ProbeExtension>("v", "nowhere", log));
    const auto doc = load("<xui><container id=\"box\">"
                          "<t:probe id=\"p\" control=\"c\" ref=\"c\"/>"
                          "<v:probe id=\"q\" control=\"c\" ref=\"box\"/>"
                          "<container id=\"c\"/></container></xui>");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(log, (Log{
                       "t:p pass0 target=null ref=null", // "c" is not read yet
                       "v:q pass0 target=null ref=box",
                       "t:p pass1 target=c ref=c",       // the engine's factory ran first
                       "v:q pass1 target=null ref=box",  // no factory under its base prefix
                   }));
}

// The table is consulted at load time, so the load before setStringTable keeps "@name" literally.
// An unknown key in another attribute does not fail the load.
TEST_F(xuiXMLParserTest, StringTableSubstitutionInAttributes)
{
    xmlStringTable table;
    table.setText("name", "main");
    const std::string text = "<xui><container id=\"@name\" x=\"@nokey\"/></xui>";
    auto plain = load(text);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->childAt(0)->id(), "@name");
    parser.setStringTable(&table);
    auto withTable = load(text);
    ASSERT_NE(withTable, nullptr);
    EXPECT_EQ(withTable->childAt(0)->id(), "main");
    EXPECT_EQ(byId("main"), withTable->childAt(0));
}

// A texture is no control: inside a container it joins no child list and the second pass skips
// it, but it is still read at its start tag and the document owns it afterwards.
TEST_F(xuiXMLParserTest, ResourcesInsideContainersBelongToTheDocument)
{
    const auto doc = load("<xui><container id=\"c\"><texture id=\"t\"/><group id=\"g\"/>"
                          "<container id=\"k\"/></container></xui>");
    ASSERT_NE(doc, nullptr);
    auto* c = byId<xuiContainer>("c");
    ASSERT_EQ(c->childCount(), 1);
    EXPECT_EQ(c->childAt(0), byId("k"));
    // The group inside the container also moves to the document, after the container and in
    // document order, giving three children.
    ASSERT_EQ(doc->childCount(), 3);
    EXPECT_EQ(doc->childAt(1), byId("t"));
    EXPECT_EQ(doc->childAt(2), byId("g"));
    EXPECT_EQ(byId("t")->parent(), doc.get());
}

// "part" inserts its container where it is referenced, under the group. "self.xui" pulls in a file
// that references the same entity again, and that load must fail.
TEST_F(xuiXMLParserTest, ExternalEntitiesJoinTheTree)
{
    const std::string part = folder.write("part.xml", "<container id=\"fromPart\"/>");
    const std::string loop = folder.write("loop.xml", "<container/>&me;");
    const std::string self = folder.write("self.xui", "<!DOCTYPE xui [<!ENTITY me SYSTEM \"" + loop + "\">]><xui>&me;</xui>");
    const auto doc = load("<!DOCTYPE xui [<!ENTITY part SYSTEM \"" + part + "\">]><xui><group id=\"g\">&part;</group></xui>");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(byId("fromPart")->parent(), byId("g"));
    EXPECT_EQ(parser.loadDocument(self), nullptr);
}

// The root adds one level to kMaxNesting groups, which is enough to fail, while 100 nested groups
// load.
TEST_F(xuiXMLParserTest, ExcessiveNestingFails)
{
    std::string text = "<xui>";
    for (std::size_t i = 0; i < xuiXMLParser::kMaxNesting; ++i)
        text += "<group>";
    EXPECT_EQ(load(text + "</xui>"), nullptr); // fails before the missing end tags matter
    std::string fine = "<xui>";
    for (int i = 0; i < 100; ++i)
        fine += "<group>";
    for (int i = 0; i < 100; ++i)
        fine += "</group>";
    EXPECT_NE(load(fine + "</xui>"), nullptr);
}

// The probe's exception passes out of loadDocument as ArgumentException, and the next load shows
// the parser still works.
TEST_F(xuiXMLParserTest, ReaderExceptionsPassOutAndFreeTheNodes)
{
    Log log;
    parser.registerExtension(std::make_unique<ProbeExtension>("t", "", log));
    EXPECT_THROW(load("<xui><container><container/><t:probe boom=\"1\"/></container></xui>"), ArgumentException);
    EXPECT_NE(load("<xui/>"), nullptr);
}

} // namespace
} // namespace kel
