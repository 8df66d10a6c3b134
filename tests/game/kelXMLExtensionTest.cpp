// The game's element factory inside the document reader: game nodes take the engine's attributes
// through the base factory, unknown game elements vanish, and the pause overlay link follows the
// document order.
#include "game/kelXMLExtension.h"

#include "xui/game/kelTypeIds.h"
#include "xui/xmlParserTestFolder.h"
#include "xui/xuiButton.h"
#include "xui/xuiContainer.h"
#include "xui/xuiDialog.h"
#include "xui/xuiDocument.h"
#include "xui/xuiImage.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLParser.h"
#include "xui/xuicmnXMLExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace kel {
namespace {

// Records every overlay the factory attaches, standing in for the pause button's own hook.
class RecordingExtension : public kelXMLExtension {
public:
    // One entry per overlay the factory hands to its hook, in the order the hook was called.
    std::vector<std::pair<std::string, std::string>> links; // button id, overlay id

protected:
    void attachPauseOverlay(xuiNode* button, xuiContainer& overlay) override
    {
        // Records the link in place of the real hook, so the tests see only which button and
        // overlay were paired.
        links.emplace_back(button->id(), overlay.id());
    }
};

class kelXMLExtensionTest : public ::testing::Test {
protected:
    // Each body goes to a new numbered file, wrapped in an xui root that declares the vnr prefix,
    // so earlier files are never overwritten.
    std::unique_ptr<xuiDocument> load(const std::string& body)
    {
        const std::string path = folder.write("doc" + std::to_string(++count) + ".xui",
                                              "<xui xmlns:vnr=\"urn:quillmoor\">" + body + "</xui>");
        return parser.loadDocument(path);
    }
    template <typename Node = xuiNode>
    Node* byId(const std::string& id) const
    {
        // Looks up the parser's cache without checking the type, so the caller must name the
        // node's real kind.
        return static_cast<Node*>(parser.cache().lookup(id));
    }
    xuiControl* child(const char* containerId, int index) const
    {
        // Assumes the container exists; the cast gives null when the child is not a control.
        return xuiControl::cast(byId<xuiContainer>(containerId)->childAt(index));
    }

    test::ScratchFolder folder;
    xuiXMLParser parser;
    int count = 0;
};

TEST_F(kelXMLExtensionTest, IsTheVnrFactoryOverTheEngineFactory)
{
    const kelXMLExtension factory;
    EXPECT_EQ(factory.prefix(), "vnr");
    // An empty base prefix means the engine's own factory handles the attributes that the game
    // nodes share with it.
    EXPECT_EQ(factory.basePrefix(), "");
}

TEST_F(kelXMLExtensionTest, OnlyTheImageFaderHasATypeIdByName)
{
    // The name lookup is case-sensitive: only the lowercase spelling has an id, and every other
    // name gives 0.
    const kelXMLExtension factory;
    const std::pair<const char*, int32_t> cases[] = {
        {"imagefader", 162}, {"eyespyarea", 0}, {"ImageFader", 0}, {"container", 0}, {"", 0}, {"nothing", 0},
    };
    for (const auto& [name, id] : cases)
        EXPECT_EQ(factory.typeIdOf(name), id) << name;
}

TEST_F(kelXMLExtensionTest, GameNodesTakeTheEngineAttributesOfTheirKinds)
{
    registerGameExtensions(parser);
    const auto document = load(R"(
  <texture id="sheet"/>
  <container id="screen" x="0" y="0" w="1024" h="768">
    <image id="background" tex="sheet" x="0" y="0" w="1024" h="768"/>
    <vnr:eyespyarea id="area" x="10" y="20" w="300" h="200">
      <vnr:eyespyobjects id="objects">
        <vnr:eyespyimage id="key" tex="sheet" x="5" y="6" w="7" h="8" clip="false"/>
      </vnr:eyespyobjects>
    </vnr:eyespyarea>
    <vnr:score id="score" x="1" y="2" w="3" h="4"/>
    <vnr:haimage id="title" tex="sheet" x="40" y="50" w="60" h="70" flags="render"/>
    <vnr:leavedialog id="quitDlg">
      <vnr:allbutton id="quitYesBtn" x="11" y="12" w="13" h="14"/>
    </vnr:leavedialog>
    <vnr:nosuchelement id="ghost"><image id="orphan"/></vnr:nosuchelement>
    <vnr:EyeSpyArea id="wrongcase"/>
  </container>
  <vnr:missions id="missions"><vnr:mission id="first"><vnr:level id="one"/></vnr:mission></vnr:missions>)");
    ASSERT_NE(document, nullptr);

    auto* screen = byId<xuiContainer>("screen");
    // The unknown vnr element and the wrongly capitalised one are dropped. The child of the
    // dropped element stays in the screen, in the dropped element's place.
    ASSERT_EQ(screen->childCount(), 6);
    const char* order[] = {"background", "area", "score", "title", "quitDlg", "orphan"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(screen->childAt(i)->id(), order[i]);
    EXPECT_EQ(byId("ghost"), nullptr);
    EXPECT_EQ(byId("wrongcase"), nullptr);

    const xuiTexture* sheet = byId<xuiTexture>("sheet");
    xuiContainer* area = xuiContainer::cast(byId("area"));
    ASSERT_NE(area, nullptr);
    // The game area keeps its own type id and reads the engine's rectangle attributes.
    EXPECT_EQ(area->typeId(), KEL_TYPE_EYESPYAREA);
    EXPECT_EQ(area->storedRect(), (xuiRect{10, 20, 300, 200}));
    ASSERT_EQ(child("area", 0)->id(), "objects");
    xuiImage* key = xuiImage::cast(child("objects", 0));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->typeId(), KEL_TYPE_EYESPYIMAGE);
    EXPECT_EQ(key->texture(), sheet);
    EXPECT_EQ(key->storedRect(), (xuiRect{5, 6, 7, 8}));
    // clip="false" is read as it is for an engine image.
    EXPECT_FALSE(key->clip());

    EXPECT_EQ(byId<xuiControl>("score")->storedRect(), (xuiRect{1, 2, 3, 4}));
    xuiImage* title = xuiImage::cast(byId("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->texture(), sheet);
    // flags="render" gives exactly XUI_FLAG_RENDER.
    EXPECT_EQ(title->flags(), XUI_FLAG_RENDER);

    xuiDialog* dialog = xuiDialog::cast(byId("quitDlg"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->childCount(), 1);
    xuiButton* yes = xuiButton::cast(dialog->childAt(0));
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->id(), "quitYesBtn");
    EXPECT_EQ(yes->storedRect(), (xuiRect{11, 12, 13, 14}));

    // Missions and levels are data holders: they nest, but are not drawn as controls.
    xuiContainer* missions = xuiContainer::cast(byId("missions"));
    ASSERT_NE(missions, nullptr);
    // Missions sit directly under the document root, outside any control.
    EXPECT_EQ(missions->parent(), document.get());
    ASSERT_EQ(missions->childCount(), 1);
    ASSERT_EQ(xuiContainer::cast(missions->childAt(0))->childCount(), 1);
    // The nesting mission, level is kept: "one" hangs under the mission, not under missions.
    EXPECT_EQ(byId("one")->parent(), missions->childAt(0));
}

TEST_F(kelXMLExtensionTest, AGameContainerIsAPlainContainerWithTheCommonAttributes)
{
    registerGameExtensions(parser);
    const auto document = load(R"(<vnr:container id="box" x="10" flags="traverse,render">
      <vnr:score x="5" y="5" w="20" h="20"/></vnr:container>)");
    ASSERT_NE(document, nullptr);
    xuiContainer* box = xuiContainer::cast(byId("box"));
    ASSERT_NE(box, nullptr);
    // The game container builds the engine's own class, not a subclass.
    EXPECT_EQ(typeid(*box), typeid(xuiContainer));
    EXPECT_EQ(box->typeId(), XUI_TYPE_CONTAINER);
    EXPECT_EQ(box->flags(), XUI_FLAG_TRAVERSE | XUI_FLAG_RENDER);
    // Only x was written, so x is fixed while w is laid out automatically.
    EXPECT_EQ(box->autoLayout(xuiContainer::AUTO_X), 0);
    EXPECT_EQ(box->autoLayout(xuiContainer::AUTO_W), 1);
    // The width and height come from the child: 5 + 20 = 25. y was not written and is 0.
    EXPECT_EQ(box->getRect(false), (xuiRect{10, 0, 25, 25}));
}

class PauseOverlayTest : public kelXMLExtensionTest {
protected:
    // The common extension is registered first, and the recording factory second.
    PauseOverlayTest()
    {
        parser.registerExtension(std::make_unique<xuicmnXMLExtension>());
        auto extension = std::make_unique<RecordingExtension>();
        // The raw pointer stays usable because the parser owns the extension for the fixture's
        // lifetime.
        factory = extension.get();
        parser.registerExtension(std::move(extension));
    }

    RecordingExtension* factory = nullptr;
};

TEST_F(PauseOverlayTest, LinksOnlyOverlaysWrittenAfterTheirPauseButton)
{
    const auto document = load(R"(
  <vnr:container id="pauseoverlay"/>
  <vnr:pausebutton id="pauseBtn"/>
  <container><vnr:container id="eyespypauseoverlay"/></container>
  <vnr:container id="menuoverlay"/>
  <container id="pauseoverlay"/>
  <vnr:eyespyobjects id="pauseoverlay"/>)");
    ASSERT_NE(document, nullptr);
    using Link = std::pair<std::string, std::string>;
    // The engine's own container is no game element; a game container without a reader of its
    // own is linked by its id like a plain one.
    EXPECT_EQ(factory->links, (std::vector<Link>{{"pauseBtn", "eyespypauseoverlay"}, {"pauseBtn", "pauseoverlay"}}));
    // The factory keeps the last button it read.
    EXPECT_EQ(factory->pauseButton(), byId("pauseBtn"));
}

TEST_F(PauseOverlayTest, TheLatestPauseButtonTakesTheOverlay)
{
    const auto document = load(R"(<vnr:pausebutton id="first"/><vnr:pausebutton id="second"/>
      <vnr:container id="pauseoverlay"/>)");
    ASSERT_NE(document, nullptr);
    // A second pause button replaces the first, so only the later one is linked.
    EXPECT_EQ(factory->links, (std::vector<std::pair<std::string, std::string>>{{"second", "pauseoverlay"}}));
}

TEST_F(PauseOverlayTest, APauseButtonOfAnEarlierDocumentIsForgotten)
{
    auto first = load(R"(<vnr:pausebutton id="pauseBtn"/>)");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(factory->pauseButton(), nullptr);
    // The first document is freed before the second load, and the factory no longer holds its
    // button.
    first.reset();
    const auto second = load(R"(<vnr:container id="pauseoverlay"/>)");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(factory->links.empty());
    EXPECT_EQ(factory->pauseButton(), nullptr);
}

TEST_F(PauseOverlayTest, ThePauseButtonIsRecordedInTheSecondPassOnly)
{
    auto button = factory->createElement("pausebutton");
    const xuiXMLAttributes none;
    const xuiXMLNodeCache cache;
    // Pass 0 reads attributes but does not record the button; pass 1 does.
    factory->readAttributes(nullptr, button.get(), none, cache, 0);
    EXPECT_EQ(factory->pauseButton(), nullptr);
    factory->readAttributes(nullptr, button.get(), none, cache, 1);
    EXPECT_EQ(factory->pauseButton(), button.get());

    xuiContainer overlay;
    overlay.setId("pauseoverlay");
    // Linking returns the recorded button and matches the id exactly, so "PauseOverlay" gives
    // null.
    EXPECT_EQ(factory->linkPauseOverlay(overlay), button.get());
    overlay.setId("PauseOverlay");
    EXPECT_EQ(factory->linkPauseOverlay(overlay), nullptr);
}

} // namespace
} // namespace kel
