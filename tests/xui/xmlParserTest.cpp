/*
 * Checks parseFile, which reads a file by path and drives an xmlParser subclass through element
 * and text callbacks. RecordingParser logs each callback as one line and can throw or call
 * stopParse at a chosen element, so each test compares the log with the expected call order. Text
 * callbacks come only with XML_PARSE_CHARACTERS. The tests cover declared encodings, malformed
 * input, external entities read from their own files under a nesting limit, exponential expansion,
 * exceptions from callbacks, stopParse, and files inside a mounted archive.
 */
#include "xui/xmlParser.h"

#include "platform/Exception.h"
#include "platform/vfs/VfsArchiveWriter.h"
#include "platform/vfs/gfvfs.h"
#include "xmlParserTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel {
namespace {

// Writes every call as one line: "<name a=v>", "</name>", "'text'".
class RecordingParser : public xmlParser {
public:
    void startElement(const std::string& name, const xuiXMLAttributes& attributes) override
    {
        std::string line = "<" + name;
        for (const xuiXMLAttribute& pair : attributes.pairs())
            line += " " + pair.name + "=" + pair.value;
        log.push_back(line + ">");
        // A throw here must pass through the parse and reach the test that called parseFile.
        if (name == throwAt)
            KEL_THROW(ArgumentException, "thrown inside a callback");
        // stopParse ends the parse with failure, and the log shows which callbacks still ran.
        if (name == stopAt)
            stopParse("stopped by the reader");
    }
    void endElement(const std::string& name) override { log.push_back("</" + name + ">"); }
    void characters(std::string_view text) override { log.push_back("'" + std::string(text) + "'"); }

    std::vector<std::string> log;
    std::string throwAt;
    std::string stopAt;
};

using Log = std::vector<std::string>;

class xmlParserTest : public ::testing::Test {
protected:
    test::ScratchFolder folder;
    RecordingParser parser;
};

TEST_F(xmlParserTest, ForwardsElementsAndCharacterDataOnRequest)
{
    const std::string path = folder.write("a.xml", "<a x=\"1\" y=\"&amp;\"><b/>hi</a>");
    ASSERT_TRUE(parseFile(path, parser, 0));
    EXPECT_EQ(parser.log, (Log{"<a x=1 y=&>", "<b>", "</b>", "</a>"}));
    parser.log.clear();
    // Parsing the same file with XML_PARSE_CHARACTERS adds the text callback, and parser.text()
    // then holds the collected text.
    ASSERT_TRUE(parseFile(path, parser, XML_PARSE_CHARACTERS));
    EXPECT_EQ(parser.log, (Log{"<a x=1 y=&>", "<b>", "</b>", "'hi'", "</a>"}));
    EXPECT_EQ(parser.text(), "hi");
}

TEST_F(xmlParserTest, DecodesUtf8WhateverTheDeclarationSaysAndAcceptsAByteOrderMark)
{
    const std::string e = "\xC3\xA9"; // é
    // Every case holds the same é as UTF-8 bytes, either behind a byte order mark or after a
    // declaration naming another encoding. Each must give the same attribute.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"bom.xml", "\xEF\xBB\xBF<a v=\"" + e + "\"/>"},
        {"latin.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"" + e + "\"/>"},
        {"utf16.xml", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a v=\"" + e + "\"/>"},
        {"unknown.xml", "<?xml version=\"1.0\" encoding=\"x-unheard-of\"?><a v=\"" + e + "\"/>"},
    };
    for (const auto& c : cases) {
        parser.log.clear();
        EXPECT_TRUE(parseFile(folder.write(c.name, c.text), parser, 0)) << c.name;
        EXPECT_EQ(parser.log, (Log{"<a v=" + e + ">", "</a>"})) << c.name;
    }
}

TEST_F(xmlParserTest, MalformedOrMissingInputFails)
{
    // Each document breaks one rule: an unclosed element, no content, two roots, an invalid UTF-8
    // sequence, a cut-off attribute or an undeclared entity.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"unclosed.xml", "<a><b></a>"},
        {"empty.xml", ""},
        {"two-roots.xml", "<a/><b/>"},
        {"bad-utf8.xml", "<a v=\"\xC3\x28\"/>"},
        {"truncated.xml", "<a><b x=\"1"},
        {"undeclared-entity.xml", "<a>&nothing;</a>"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(parseFile(folder.write(c.name, c.text), parser, 0)) << c.name;
    EXPECT_FALSE(parseFile(folder.path("missing.xml"), parser, 0));
    EXPECT_FALSE(parseFile(folder.path(""), parser, 0)); // a folder
    EXPECT_FALSE(parseFile("", parser, 0));
}

TEST_F(xmlParserTest, ExternalEntitiesAreReadInPlace)
{
    // The entity file holds two sibling elements with no root. Its content replaces the reference,
    // so the log reads as one tree.
    const std::string part = folder.write("part.xml", "<b n=\"2\"/><c/>");
    const std::string path = folder.write(
        "doc.xml", "<!DOCTYPE a [<!ENTITY part SYSTEM \"" + part + "\">]><a>&part;<d/></a>");
    ASSERT_TRUE(parseFile(path, parser, 0));
    EXPECT_EQ(parser.log, (Log{"<a>", "<b n=2>", "</b>", "<c>", "</c>", "<d>", "</d>", "</a>"}));
}

TEST_F(xmlParserTest, BrokenExternalEntitiesFailTheDocument)
{
    const std::string broken = folder.write("broken.xml", "<b><c></b>");
    // Entities see the declarations of the document that includes them, so these refer back.
    const std::string self = folder.write("self.xml", "<b/>&e;");
    const std::string first = folder.write("first.xml", "<b/>&f;");
    const std::string second = folder.write("second.xml", "<c/>&e;");
    // Writes a document that declares e as the given target and f as second.xml, then refers to e.
    // Targets that refer back to e or f form the cycles.
    const auto including = [&](const std::string& name, const std::string& target) {
        return folder.write(name, "<!DOCTYPE a [<!ENTITY e SYSTEM \"" + target + "\"><!ENTITY f SYSTEM \"" + second
                                      + "\">]><a>&e;</a>");
    };
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing entity file", including("m.xml", folder.path("nowhere.xml"))},
        {"malformed entity", including("x.xml", broken)},
        {"an entity including itself", including("s.xml", self)},
        {"two entities including each other", including("c.xml", first)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(parseFile(c.path, parser, 0)) << c.what;
}

// Expat refuses a cycle of entities by itself; a long chain of distinct ones stops at the depth
// limit.
TEST_F(xmlParserTest, EntityNestingIsLimited)
{
    const auto chain = [&](int length) {
        std::string declarations;
        for (int i = 0; i < length; ++i) {
            // File names carry the chain length, so the two chains written by this test do not
            // overwrite each other.
            const std::string name = std::to_string(length) + "-" + std::to_string(i) + ".xml";
            // Each file holds one <b/> and a reference to the next entity; the last file has no
            // reference.
            const std::string next = i + 1 < length ? "&e" + std::to_string(i + 1) + ";" : "";
            declarations += "<!ENTITY e" + std::to_string(i) + " SYSTEM \"" + folder.write(name, "<b/>" + next) + "\">";
        }
        return folder.write("chain" + std::to_string(length) + ".xml", "<!DOCTYPE a [" + declarations + "]><a>&e0;</a>");
    };
    EXPECT_TRUE(parseFile(chain(kXmlMaxEntityDepth), parser, 0));
    // One open and one close for a, plus an open and close of b for each file in the chain.
    EXPECT_EQ(parser.log.size(), 2u + 2u * kXmlMaxEntityDepth);
    EXPECT_FALSE(parseFile(chain(kXmlMaxEntityDepth + 1), parser, 0));
}

// Expat's amplification limit stops exponential entity expansion long before memory runs out.
TEST_F(xmlParserTest, EntityExpansionAttackFails)
{
    // Each level refers ten times to the one below, so l12 would expand to 20 characters times 10
    // to the 12th.
    std::string doc = "<!DOCTYPE a [<!ENTITY l0 \"laughlaughlaughlaugh\">";
    for (int i = 1; i <= 12; ++i) {
        std::string refs;
        for (int j = 0; j < 10; ++j)
            refs += "&l" + std::to_string(i - 1) + ";";
        doc += "<!ENTITY l" + std::to_string(i) + " \"" + refs + "\">";
    }
    doc += "]><a>&l12;</a>";
    EXPECT_FALSE(parseFile(folder.write("laughs.xml", doc), parser, XML_PARSE_CHARACTERS));
}

TEST_F(xmlParserTest, ExceptionsFromTheReaderArriveAfterExpatReturned)
{
    const std::string part = folder.write("part.xml", "<boom/>");
    const std::string path = folder.write(
        "doc.xml", "<!DOCTYPE a [<!ENTITY part SYSTEM \"" + part + "\">]><a><b/>&part;<c/></a>");
    parser.throwAt = "boom";
    EXPECT_THROW(parseFile(path, parser, 0), ArgumentException);
    EXPECT_EQ(parser.log.back(), "<boom>"); // nothing ran after the throw
    parser.throwAt.clear();
    parser.log.clear();
    EXPECT_TRUE(parseFile(path, parser, 0)); // the parser is usable again
}

TEST_F(xmlParserTest, StopParseFailsTheParse)
{
    parser.stopAt = "b";
    EXPECT_FALSE(parseFile(folder.write("doc.xml", "<a><b/><c/></a>"), parser, 0));
    EXPECT_EQ(parser.log, (Log{"<a>", "<b>", "</b>"})); // Expat ends an empty tag before it stops
    parser.stopAt.clear();
    EXPECT_TRUE(parseFile(folder.path("doc.xml"), parser, 0));
}

TEST_F(xmlParserTest, MissingArchiveMembersFailQuietly)
{
    // Builds an archive in memory holding only doc.xml, writes it to disk and mounts it under a
    // name. Paths without a folder are then read from the selected archive.
    VfsArchiveWriter writer;
    const std::string doc = "<!DOCTYPE a [<!ENTITY e SYSTEM \"gone.xml\">]><a>&e;</a>";
    writer.add("doc.xml", std::vector<uint8_t>(doc.begin(), doc.end()));
    const std::vector<uint8_t> archive = writer.build();
    folder.write("data.z", std::string(archive.begin(), archive.end()));
    vfsMountArchive(folder.path("data.z"), "xmltest");
    vfsSelect("xmltest");
    EXPECT_FALSE(parseFile("doc.xml", parser, 0)); // its entity is no member
    EXPECT_FALSE(parseFile("absent.xml", parser, 0));
    // The document got as far as <a> before its entity failed, and the absent file added nothing
    // to the log.
    EXPECT_EQ(parser.log, (Log{"<a>"}));
    // Unmounts the archive so that later tests do not read from it.
    vfsUnmount("xmltest");
}

} // namespace
} // namespace kel
