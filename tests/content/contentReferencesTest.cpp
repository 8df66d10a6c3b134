// The demo adventure as it is packed: every document loads through the game's reader, every
// reference in it resolves (ids to elements of the kind they need, file names to archive
// members, text keys to the string table), every game button reports a name the game acts on,
// and every font's glyph strip decodes and holds its glyphs. A failure names the member, the
// line and the attribute.
#include "ContentArchive.h"

#include "game/hiddenobject/kelSceneLoader.h"

#include "game/kelXMLExtension.h"
#include "xui/game/kelButtonNames.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xmlStringParser.h"
#include "xui/xmlStringTable.h"
#include "xui/xuiAudioStream.h"
#include "xui/xuiDocument.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"
#include "xui/xuiTexture.h"
#include "xui/xuiTypes.h"
#include "xui/xuiXMLParser.h"
#include "xui/xuicmnXMLExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kel {
namespace {

using test::ContentArchive;
using test::ScannedDocument;
using test::ScannedElement;

// ---- What an attribute may refer to ---------------------------------------------------------

constexpr int32_t kAnyNode = 0;

// An attribute whose value is the id of another element of the same document, and the kind of
// node that element must make. An empty element name stands for every element; a row for the
// element itself comes before it.
struct Reference {
    // Qualified element name as the scanner reports it, prefix included, such as vnr:listbox.
    std::string_view element;
    std::string_view attribute;
    // Kind the referenced element's node must be of; kAnyNode accepts any element a factory can
    // build.
    int32_t kind;
};

// Order matters: referenceOf takes the first matching row, so an element's own row for an
// attribute wins over a general one. An attribute with neither kind of row, such as generic on an
// element other than vnr:listbox or vnr:mainmenu, is not checked at all.
constexpr Reference kReferences[] = {
    {"vnr:leavedialog", "frame", XUI_TYPE_FRAME},
    {"vnr:imagefader", "image", XUI_TYPE_IMAGE},
    {"vnr:imagefader", "label", XUI_TYPE_LABEL},
    {"vnr:listbox", "generic", XUI_TYPE_TEXTURE},
    {"vnr:listbox", "male", XUI_TYPE_TEXTURE},
    {"vnr:listbox", "female", XUI_TYPE_TEXTURE},
    {"vnr:listbox", "uparrow", KEL_TYPE_ALLBUTTON},
    {"vnr:listbox", "downarrow", KEL_TYPE_ALLBUTTON},
    {"vnr:radiobutton", "gencheck", XUI_TYPE_CHECKBOX},
    {"vnr:radiobutton", "malecheck", XUI_TYPE_CHECKBOX},
    {"vnr:radiobutton", "femalecheck", XUI_TYPE_CHECKBOX},
    {"vnr:mainmenu", "generic", XUI_TYPE_IMAGE},
    {"vnr:mainmenu", "male", XUI_TYPE_IMAGE},
    {"vnr:mainmenu", "female", XUI_TYPE_IMAGE},
    {"vnr:mainmenu", "certified", XUI_TYPE_IMAGE},
    {"vnr:mainmenu", "imagelockunlimited", XUI_TYPE_IMAGE},
    {"vnr:mainmenu", "imagelockbonusgame", XUI_TYPE_IMAGE},
    {"vnr:mainmenu", "anim", XUI_TYPE_IMAGE},
    {"vnr:mainmenu", "mmlink", XUI_TYPE_IMAGE},
    {"vnr:mainmenu", "unlimitedbtn", KEL_TYPE_ALLBUTTON},
    {"vnr:mainmenu", "disunlimitedbtn", KEL_TYPE_ALLBUTTON},
    {"vnr:mainmenu", "unlimitedbonusbtn", KEL_TYPE_ALLBUTTON},
    {"vnr:mainmenu", "disunlimitedbonusbtn", KEL_TYPE_ALLBUTTON},
    {"vnr:mainmenu", "levelsstart", KEL_TYPE_IMAGEFADER},
    {"vnr:mainmenu", "levelsplayed", KEL_TYPE_IMAGEFADER},
    {"vnr:mainmenu", "unlimitedlocked", KEL_TYPE_IMAGEFADER},
    {"vnr:mainmenu", "unlimitedstart", KEL_TYPE_IMAGEFADER},
    {"vnr:mainmenu", "unlimitedbonuslocked", KEL_TYPE_IMAGEFADER},
    {"vnr:mainmenu", "unlimitedbonusstart", KEL_TYPE_IMAGEFADER},
    {"vnr:mainmenu", "playername", XUI_TYPE_LABEL},
    {"vnr:hscoretable", "maleic", XUI_TYPE_TEXTURE},
    {"vnr:hscoretable", "femaleic", XUI_TYPE_TEXTURE},
    {"vnr:hscoretable", "genic", XUI_TYPE_TEXTURE},
    {"vnr:hscoretable", "labelname", XUI_TYPE_LABEL},
    {"vnr:hscoretable", "labelscore", XUI_TYPE_LABEL},
    {"vnr:hscoretable", "labelrank", XUI_TYPE_LABEL},
    {"vnr:hscoretable", "labeltime", XUI_TYPE_LABEL},
    {"vnr:hscoretable", "labelspecialitem1", XUI_TYPE_LABEL},
    {"vnr:hscoretable", "labelspecialitem2", XUI_TYPE_LABEL},
    {"vnr:hscoretable", "labelhiddenitem", XUI_TYPE_LABEL},
    {"vnr:hscoretable", "imagegender", XUI_TYPE_IMAGE},
    {"vnr:hscoretable", "uparrowbutton", XUI_TYPE_BUTTON},
    {"vnr:hscoretable", "downarrowbutton", XUI_TYPE_BUTTON},
    {"vnr:wincontainer", "imageunderline1", XUI_TYPE_IMAGE},
    {"vnr:wincontainer", "imageunderline2", XUI_TYPE_IMAGE},
    {"vnr:score", "points", KEL_TYPE_FLOATINGPOINTS},

    // Attributes that name the same kind wherever they stand.
    {"", "tex", XUI_TYPE_TEXTURE},
    {"", "font", XUI_TYPE_FONT},
    {"", "texnormal", XUI_TYPE_TEXTURE},
    {"", "texhover", XUI_TYPE_TEXTURE},
    {"", "texpushed", XUI_TYPE_TEXTURE},
    {"", "texdisabled", XUI_TYPE_TEXTURE},
    {"", "fontnormal", XUI_TYPE_FONT},
    {"", "fonthover", XUI_TYPE_FONT},
    {"", "fontpushed", XUI_TYPE_FONT},
    {"", "fontdisabled", XUI_TYPE_FONT},
    {"", "texoff", XUI_TYPE_TEXTURE},
    {"", "texoffover", XUI_TYPE_TEXTURE},
    {"", "texonover", XUI_TYPE_TEXTURE},
    {"", "texon", XUI_TYPE_TEXTURE},
    {"", "texback", XUI_TYPE_TEXTURE},
    {"", "texnob", XUI_TYPE_TEXTURE},
    {"", "texnobover", XUI_TYPE_TEXTURE},
    {"", "texnobtrack", XUI_TYPE_TEXTURE},
    {"", "caretcursor", XUI_TYPE_TEXTURE},
    {"", "highlight", XUI_TYPE_TEXTURE},
    {"", "sfx", XUI_TYPE_SFX},
    {"", "sfxrollover", XUI_TYPE_SFX},
    {"", "sfxon", XUI_TYPE_SFX},
    {"", "clicknobsfx", XUI_TYPE_SFX},
    {"", "opendialogsfx", XUI_TYPE_SFX},
    {"", "closedialogsfx", XUI_TYPE_SFX},
    {"", "specialsfx1", XUI_TYPE_SFX},
    {"", "specialsfx2", XUI_TYPE_SFX},
    {"", "specialsfx3", XUI_TYPE_SFX},
    {"", "specialsfx4", XUI_TYPE_SFX},
    {"", "penaltysfx", XUI_TYPE_SFX},
    {"", "bonussfx", XUI_TYPE_SFX},
    {"", "audiostream", XUI_TYPE_AUDIOSTREAM},
    {"", "control", XUI_TYPE_CONTROL},
    {"", "underlay", kAnyNode},
    {"", "overlay", kAnyNode},
    {"", "overlay2", kAnyNode},
};

// Linear search for the first row whose attribute matches and whose element matches or is empty.
// For example (vnr:listbox, generic) finds the texture row, (vnr:mainmenu, generic) the image row,
// and (button, tex) the general texture row; null means the attribute is not an id reference.
const Reference* referenceOf(std::string_view element, std::string_view attribute)
{
    const auto found = std::find_if(std::begin(kReferences), std::end(kReferences), [&](const Reference& row) {
        return row.attribute == attribute && (row.element == element || row.element.empty());
    });
    return found != std::end(kReferences) ? found : nullptr;
}

// Words for a kind in fault messages; a kind absent from the map prints as its number, so 123
// becomes "kind 123". The map is built on the first call only.
std::string kindName(int32_t kind)
{
    static const std::map<int32_t, std::string> names = {
        {XUI_TYPE_TEXTURE, "texture"},
        {XUI_TYPE_FONT, "font"},
        {XUI_TYPE_SFX, "sound effect"},
        {XUI_TYPE_AUDIOSTREAM, "audio stream"},
        {XUI_TYPE_IMAGE, "image"},
        {XUI_TYPE_LABEL, "label"},
        {XUI_TYPE_FRAME, "frame"},
        {XUI_TYPE_BUTTON, "button"},
        {XUI_TYPE_CHECKBOX, "check box"},
        {XUI_TYPE_CONTROL, "control"},
        {KEL_TYPE_ALLBUTTON, "game button"},
        {KEL_TYPE_IMAGEFADER, "image fader"},
        {KEL_TYPE_FLOATINGPOINTS, "floating points template"},
    };
    const auto found = names.find(kind);
    return found != names.end() ? found->second : "kind " + std::to_string(kind);
}

// The node an element makes, through the same factories as the game's reader; null for an
// element no factory knows.
std::unique_ptr<xuiNode> makeNode(const std::string& qualifiedName)
{
    // A name with no colon goes whole to the common extension; a name whose prefix equals the game
    // extension's goes to that extension without prefix and colon; any other prefix makes no node.
    const std::size_t colon = qualifiedName.find(':');
    if (colon == std::string::npos)
        return xuicmnXMLExtension().createElement(qualifiedName);
    if (std::string_view(qualifiedName).substr(0, colon) == kelXMLExtension::kPrefix)
        return kelXMLExtension().createElement(qualifiedName.substr(colon + 1));
    return nullptr;
}

// Builds a throwaway node only to ask its kind, so the check follows the factories rather than the
// element name. An element no factory knows never passes, not even for kAnyNode.
bool makesKind(const std::string& qualifiedName, int32_t kind)
{
    const std::unique_ptr<xuiNode> node = makeNode(qualifiedName);
    return node && (kind == kAnyNode || node->isKindOf(kind));
}

// ---- The names the game's buttons report ----------------------------------------------------

// The game's button names and the page turners: the instructions' three pages (a fourth close
// button exists) and the nineteen help pages.
std::set<std::string> knownButtonNames()
{
    // Starts from the game's own names; being a set, it drops any duplicates among the numbered
    // names added below.
    std::set<std::string> names(std::begin(kButtonNames), std::end(kButtonNames));
    // One loop adds mainOverlayDoneBtn1 to 4, prevInstructionsBtn1 to 3 and nextInstructionsBtn1
    // to 2.
    for (int page = 1; page <= 4; ++page) {
        names.insert("mainOverlayDoneBtn" + std::to_string(page));
        if (page <= 3)
            names.insert("prevInstructionsBtn" + std::to_string(page));
        if (page <= 2)
            names.insert("nextInstructionsBtn" + std::to_string(page));
    }
    // Each help page from 1 to 19 gets all three turners, 57 names in all, such as nextHelpBtn7,
    // prevHelpBtn7 and helpDoneBtn7.
    for (int page = 1; page <= 19; ++page) {
        for (const char* turner : {"nextHelpBtn", "prevHelpBtn", "helpDoneBtn"})
            names.insert(turner + std::to_string(page));
    }
    return names;
}

// ---- Faults, one line each ------------------------------------------------------------------

class Faults {
public:
    // One line per fault in the form member:line: <element> message, for example envs.mse:40:
    // <vnr:listbox> tex="x": no element has this id.
    void add(const ScannedDocument& document, const ScannedElement& element, const std::string& what)
    {
        lines_ << document.member << ":" << element.line << ": <" << element.name << "> " << what << "\n";
        ++count_;
    }
    // For faults with no element to point at, such as a document the reader rejects; the caller
    // supplies the location text itself.
    void add(const std::string& where, const std::string& what)
    {
        lines_ << where << ": " << what << "\n";
        ++count_;
    }
    // Emptiness is kept by the counter, so a fault added with an empty message still counts.
    bool empty() const { return count_ == 0; }
    std::string text() const { return lines_.str(); }

private:
    std::ostringstream lines_;
    int count_ = 0;
};

// Renders an attribute as it is written in the document, name="value", for fault messages.
std::string quoted(const std::string& name, const std::string& value)
{
    return name + "=\"" + value + "\"";
}

// ---- The archive, read once for every test --------------------------------------------------

class ContentReferencesTest : public ::testing::Test {
protected:
    // Every XML member is scanned once and the scans are kept for all tests; a scan that fails
    // keeps its message in error, which the first test lists. Nothing is read if the archive
    // failed, and SetUp then fails every test.
    static void SetUpTestSuite()
    {
        archive_ = new ContentArchive;
        if (!archive_->error().empty())
            return;
        for (const std::string& member : archive_->xmlMembers())
            scanned_.push_back(test::scanDocument(member, archive_->read(member)));
        xmlStringParser(strings_).loadSection("strings.xml", "main");
    }
    // Also clears the scene tables, which textsOf fills lazily during the tests rather than here.
    static void TearDownTestSuite()
    {
        scanned_.clear();
        strings_.clear();
        sceneTexts_.clear();
        delete archive_;
        archive_ = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(archive_->error().empty())
            << "cannot open the demo's archive " << ContentArchive::path() << ": " << archive_->error();
    }

    // Every document the game reads as a node tree.
    static std::vector<const ScannedDocument*> nodeDocuments()
    {
        // Pointers into scanned_ stay valid because the vector changes only in SetUpTestSuite and
        // TearDownTestSuite.
        std::vector<const ScannedDocument*> documents;
        for (const ScannedDocument& document : scanned_) {
            if (document.isNodeDocument())
                documents.push_back(&document);
        }
        return documents;
    }

    // The texts a document's "@" keys are looked up in: a scene's own table
    // ("scene_" + name + ".xml") for its document, strings.xml for every other.
    static const xmlStringTable& textsOf(const std::string& member)
    {
        // A member that is not a scene's document has an empty scene name and uses the main table.
        const std::string scene = kelSceneLoader::sceneNameOf(member);
        if (scene.empty())
            return strings_;
        // try_emplace inserts an empty table only on a scene's first lookup, and that call loads
        // it; later lookups for the same scene reuse it. std::map entries never move, so the
        // returned reference stays valid as more scenes are added, which matters because the load
        // test keeps it as the parser's string table.
        auto [texts, added] = sceneTexts_.try_emplace(scene);
        if (added)
            xmlStringParser(texts->second).loadSection(kelSceneLoader::textsName(scene), kelSceneLoader::textsSection(scene));
        return texts->second;
    }

    static ContentArchive* archive_;
    static std::vector<ScannedDocument> scanned_;
    static xmlStringTable strings_;
    static std::map<std::string, xmlStringTable> sceneTexts_;
};

ContentArchive* ContentReferencesTest::archive_ = nullptr;
std::vector<ScannedDocument> ContentReferencesTest::scanned_;
xmlStringTable ContentReferencesTest::strings_;
std::map<std::string, xmlStringTable> ContentReferencesTest::sceneTexts_;

// ---- The tests ------------------------------------------------------------------------------

TEST_F(ContentReferencesTest, TheDemoHoldsItsDocumentsAndEveryOneIsWellFormed)
{
    // These members are opened by name, so their presence is checked directly rather than inferred
    // from the scan.
    for (const char* member : {"splashscreens.xui", "envs.mse", "strings.xml", "scoring.xml", "rankings.xml",
                               "highscore.mse"})
        EXPECT_TRUE(archive_->hasMember(member)) << member << " is not in " << ContentArchive::path();
    Faults faults;
    // Collects every scan error before asserting, so one run lists every document that fails to
    // parse.
    for (const ScannedDocument& document : scanned_) {
        if (!document.error.empty())
            faults.add(document.member, document.error);
    }
    EXPECT_TRUE(faults.empty()) << faults.text();
    // An empty main table after loading means the section was absent or held nothing.
    EXPECT_FALSE(strings_.empty()) << "strings.xml has no section \"main\"";
}

TEST_F(ContentReferencesTest, EveryIdReferenceNamesOneElementOfTheKindItNeeds)
{
    Faults faults;
    // Ids are resolved per document: an element in another document never satisfies a reference.
    for (const ScannedDocument* document : nodeDocuments()) {
        std::map<std::string, std::vector<const ScannedElement*>> definitions;
        for (const ScannedElement& element : document->elements) {
            // Only elements with a non-empty id define anything; every element carrying the same
            // id is kept so the check below can count them.
            if (const std::string* id = element.attribute("id"); id && !id->empty())
                definitions[*id].push_back(&element);
        }
        for (const ScannedElement& element : document->elements) {
            for (const auto& [name, value] : element.attributes) {
                const Reference* reference = referenceOf(element.name, name);
                // An attribute that is not a reference, or a reference left empty, is skipped, so
                // an unset reference is never a fault.
                if (!reference || value.empty())
                    continue;
                // Three faults in order: the id is undefined, defined more than once (two elements
                // with id panel give "2 elements have this id"), or defined once by an element
                // whose node is not of the needed kind.
                const auto found = definitions.find(value);
                if (found == definitions.end())
                    faults.add(*document, element, quoted(name, value) + ": no element has this id");
                else if (found->second.size() > 1)
                    faults.add(*document, element, quoted(name, value) + ": " + std::to_string(found->second.size()) +
                                                       " elements have this id");
                else if (!makesKind(found->second.front()->name, reference->kind))
                    faults.add(*document, element, quoted(name, value) + ": <" + found->second.front()->name +
                                                       "> is no " + kindName(reference->kind));
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.text();
}

TEST_F(ContentReferencesTest, EveryUriNamesAnArchiveMemberByItsLowerCaseName)
{
    Faults faults;
    for (const ScannedDocument* document : nodeDocuments()) {
        for (const ScannedElement& element : document->elements) {
            const std::string* uri = element.attribute("uri");
            if (!uri)
                continue;
            // The lookup uses the lower-cased name, so Music/Theme.OGG is checked as
            // music/theme.ogg: if that member is missing the fault is a missing member, and if it
            // exists only the casing is reported.
            std::string lower = *uri;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (!archive_->hasMember(lower))
                faults.add(*document, element, quoted("uri", *uri) + ": no such member");
            else if (lower != *uri)
                faults.add(*document, element, quoted("uri", *uri) + ": member names are lower-case");
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.text();
}

TEST_F(ContentReferencesTest, EveryTextKeyIsInTheStringTable)
{
    Faults faults;
    for (const ScannedDocument* document : nodeDocuments()) {
        for (const ScannedElement& element : document->elements) {
            for (const auto& [name, value] : element.attributes) {
                std::string text;
                // Only values longer than one character that start with @ are keys, so a lone @ is
                // left alone; the key is looked up without the @ in the table textsOf picks for
                // this document, and the text found is discarded.
                if (value.size() > 1 && value.front() == '@' && !textsOf(document->member).findText(value.substr(1), text))
                    faults.add(*document, element, quoted(name, value) + ": its string table has no such text");
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.text();
}

TEST_F(ContentReferencesTest, EveryGameButtonReportsANameTheGameActsOn)
{
    const std::set<std::string> known = knownButtonNames();
    Faults faults;
    int buttons = 0;
    for (const ScannedDocument* document : nodeDocuments()) {
        for (const ScannedElement& element : document->elements) {
            // Buttons are recognised by building each element's node and asking its kind, so every
            // element name a factory maps to the game button kind is checked.
            if (!makesKind(element.name, KEL_TYPE_ALLBUTTON))
                continue;
            ++buttons;
            const std::string* value = element.attribute("value");
            // A missing and an empty value are the same fault.
            if (!value || value->empty())
                faults.add(*document, element, "has no value: pressing it does nothing");
            else if (known.count(*value) == 0)
                faults.add(*document, element, quoted("value", *value) + ": no button of the game has this name");
        }
    }
    // Keeps the test from passing with nothing checked, as it would if no element name mapped to
    // the game button kind.
    EXPECT_GT(buttons, 0);
    EXPECT_TRUE(faults.empty()) << faults.text();
}

TEST_F(ContentReferencesTest, EveryDocumentLoadsThroughTheGameReaderWithItsPicturesAndSounds)
{
    Faults faults;
    for (const ScannedDocument* document : nodeDocuments()) {
        // A new parser per document, given the same text table textsOf gives the key test, so the
        // load sees the texts the keys were checked against.
        xuiXMLParser parser;
        registerGameExtensions(parser);
        parser.setStringTable(&textsOf(document->member));
        const std::unique_ptr<xuiDocument> tree = parser.loadDocument(document->member);
        // A document that does not load is reported and skipped, since its resources cannot be
        // checked without a tree.
        if (!tree) {
            faults.add(document->member, "the game's reader does not load it");
            continue;
        }
        // After a load each texture must hold pixels, each sound effect a nonzero sample and each
        // audio stream a nonzero handle, wherever the node sits in the tree.
        for (xuiNode* node : findAllNodes(tree.get(), XUI_TYPE_TEXTURE)) {
            if (!static_cast<xuiTexture*>(node)->hasPixels())
                faults.add(document->member, "texture \"" + node->id() + "\" has no picture");
        }
        for (xuiNode* node : findAllNodes(tree.get(), XUI_TYPE_SFX)) {
            if (static_cast<xuiSFX*>(node)->sample() == 0)
                faults.add(document->member, "sound \"" + node->id() + "\" did not load");
        }
        for (xuiNode* node : findAllNodes(tree.get(), XUI_TYPE_AUDIOSTREAM)) {
            if (static_cast<xuiAudioStream*>(node)->handle() == 0)
                faults.add(document->member, "music \"" + node->id() + "\" did not load");
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.text();
}

// ---- Fonts ----------------------------------------------------------------------------------

struct Glyph {
    std::string character; // as written: one character in UTF-8
    // Left edge of the glyph's cell in the strip, in pixels.
    int offset = 0;
    // Cell width in pixels; zero when the attribute is missing or not a number.
    int width = 0;
    // Source line of the charinfo element, used to place the fault.
    int line = 0;
};

// One glyph per charinfo element in document order. std::atoi reads a missing or non-numeric
// offset or width as 0 and a missing char becomes an empty string; checkGlyphStrip then reports a
// zero width as outside the strip.
std::vector<Glyph> glyphsOf(const ScannedDocument& fontDocument)
{
    std::vector<Glyph> glyphs;
    for (const ScannedElement& element : fontDocument.elements) {
        if (element.name != "charinfo")
            continue;
        const auto number = [&](const char* name) {
            const std::string* value = element.attribute(name);
            return value ? std::atoi(value->c_str()) : 0;
        };
        const std::string* character = element.attribute("char");
        glyphs.push_back({character ? *character : "", number("offset"), number("width"), element.line});
    }
    return glyphs;
}

// True when any pixel in columns offset to offset + width - 1, over every row, has nonzero alpha;
// offset 10 and width 3 scan columns 10, 11 and 12. The caller has already kept those columns
// inside the strip.
bool cellHasInk(const GfTexture& strip, int offset, int width)
{
    for (int y = 0; y < strip.height; ++y) {
        // pitch is in bytes and each pixel is 32 bits, so rows lie pitch / 4 pixels apart; a pitch
        // of 1024 puts row y at pixel y * 256.
        const uint32_t* row = strip.pixels + static_cast<std::size_t>(y) * (strip.pitch / 4);
        for (int x = offset; x < offset + width; ++x) {
            if ((row[x] & strip.format.amask) != 0)
                return true;
        }
    }
    return false;
}

// One font's metrics against its strip: every glyph inside the strip, no letter or digit blank,
// and a glyph for every printable ASCII character.
void checkGlyphStrip(const ScannedDocument& fontDocument, const xuiTexture& strip, Faults& faults)
{
    std::set<std::string> characters;
    for (const Glyph& glyph : glyphsOf(fontDocument)) {
        characters.insert(glyph.character);
        const std::string where = fontDocument.member + ":" + std::to_string(glyph.line);
        // Only a single-byte letter or digit must show ink; punctuation and multi-byte UTF-8
        // glyphs may be blank.
        const bool alphanumeric =
            glyph.character.size() == 1 && std::isalnum(static_cast<unsigned char>(glyph.character[0]));
        // The bounds check comes first and the ink check is its else, so cellHasInk never reads
        // past the strip. With a 256 pixel strip, offset 250 and width 8 end at 258 and fail here.
        if (glyph.offset < 0 || glyph.width <= 0 || glyph.offset + glyph.width > strip.width())
            faults.add(where, "\"" + glyph.character + "\" lies outside its " + std::to_string(strip.width()) +
                                  " pixel strip");
        else if (alphanumeric && !cellHasInk(*strip.handle(), glyph.offset, glyph.width))
            faults.add(where, "\"" + glyph.character + "\" is blank in the strip");
    }
    // '!' to '~' are the 94 printable ASCII characters other than space, which is not required
    // here.
    for (char c = '!'; c <= '~'; ++c) {
        if (!characters.count(std::string(1, c)))
            faults.add(fontDocument.member, std::string("has no glyph for \"") + c + "\"");
    }
}

TEST_F(ContentReferencesTest, EveryFontStripDecodesAndHoldsEveryGlyphItNames)
{
    // Lets a font's uri find the scanned metrics document it names.
    std::map<std::string, const ScannedDocument*> byMember;
    for (const ScannedDocument& document : scanned_)
        byMember[document.member] = &document;

    Faults faults;
    int fonts = 0;
    for (const ScannedDocument* document : nodeDocuments()) {
        std::map<std::string, std::string> pictures; // texture id -> file
        // Texture ids map to their files within the same document, since a font's tex is resolved
        // only there.
        for (const ScannedElement& element : document->elements) {
            const std::string* id = element.attribute("id");
            const std::string* uri = element.attribute("uri");
            if (element.name == "texture" && id && uri)
                pictures[*id] = *uri;
        }
        for (const ScannedElement& font : document->elements) {
            const std::string* tex = font.attribute("tex");
            const std::string* uri = font.attribute("uri");
            // A font is checked only when its tex names a texture of this document and its uri
            // names a scanned XML member; any other font is skipped without a fault.
            if (font.name != "font" || !tex || !uri || !pictures.count(*tex) || !byMember.count(*uri))
                continue;
            ++fonts;
            xuiTexture strip;
            // The strip is decoded anew from the texture's file, apart from any loaded tree.
            strip.load(pictures[*tex]);
            if (strip.hasPixels())
                checkGlyphStrip(*byMember[*uri], strip, faults);
            else
                faults.add(*document, font, quoted("tex", *tex) + ": the glyph strip does not decode");
        }
    }
    // At least one font must have been checked, or the test would pass with nothing checked.
    EXPECT_GT(fonts, 0);
    EXPECT_TRUE(faults.empty()) << faults.text();
}

} // namespace
} // namespace kel
