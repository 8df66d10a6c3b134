// The controls read from a document through the engine's element factory: buttons, check boxes,
// sliders, the cursor and its shapes, each with every attribute of its element, references by id
// resolved in the second pass, and sizes taken from the state textures when "w" or "h" is absent.
#include "support/InProcessGraphics.h"
#include "xmlParserTestFolder.h"
#include "xui/xuiButton.h"
#include "xui/xuiCheckbox.h"
#include "xui/xuiCursor.h"
#include "xui/xuiDocument.h"
#include "xui/xuiFont.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"
#include "xui/xuiSlider.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLParser.h"
#include "xui/xuicmnXMLExtension.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace kel {
namespace {

// Loads controls from a generated document. Each test's XML body is appended to fixed textures,
// sounds and fonts, written to the scratch folder and parsed with the common extension registered.
class ControlDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SDL is initialized first because the cursor builds hardware shapes. The test stops if
        // the call returns anything but 1.
        ASSERT_EQ(SDLInitialize("BESTPERF"), 1); // for the cursor's hardware shapes
        // Host files through stdio: the test needs no mounted file systems.
        gfSDLSetCallBacksForRWOps(
            [](const char* path, const char* mode) -> void* { return std::fopen(path, mode); },
            [](void* stream, long offset, int whence) { return std::fseek(static_cast<FILE*>(stream), offset, whence); },
            [](void* buffer, std::size_t size, std::size_t count, void* stream) {
                return std::fread(buffer, size, count, static_cast<FILE*>(stream));
            },
            [](const void* buffer, std::size_t size, std::size_t count, void* stream) {
                return std::fwrite(buffer, size, count, static_cast<FILE*>(stream));
            },
            [](void* stream) { return std::fclose(static_cast<FILE*>(stream)); });
    }
    // Clears the stdio callbacks so that no later test reads files through them.
    void TearDown() override { gfSDLSetCallBacksForRWOps(nullptr, nullptr, nullptr, nullptr, nullptr); }

    // A texture element for a new w x h picture.
    std::string texture(const std::string& id, int w, int h)
    {
        // Creates a blank 32-bit ARGB picture of the given size and saves it as a PNG. The
        // document refers to it by absolute path, and only its size matters to the tests.
        GfTexture* picture = gfSDLCreateTexture(w, h, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                                                kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
        const std::string path = folder.path(id + ".png");
        EXPECT_NE(gfSDLSaveTexture(picture, path.c_str()), 0);
        gfSDLFreeTexture(picture);
        return "<texture id=\"" + id + "\" uri=\"" + path + "\"/>";
    }

    std::unique_ptr<xuiDocument> load(const std::string& body)
    {
        // The texture sizes let each size rule be told apart: n is 60x20, h 70x10, p 50x40, back
        // 120x20 and knob 20x20.
        const std::string text = "<xui>" + texture("n", 60, 20) + texture("h", 70, 10) + texture("p", 50, 40)
                                 + texture("back", 120, 20) + texture("knob", 20, 20)
                                 + "<sfx id=\"click\"/><sfx id=\"roll\"/><font id=\"f\"/><font id=\"g\"/>" + body
                                 + "</xui>";
        xuiXMLParser parser;
        parser.registerExtension(std::make_unique<xuicmnXMLExtension>());
        auto document = parser.loadDocument(folder.write("controls.xui", text));
        EXPECT_NE(document, nullptr);
        return document;
    }

    template <typename Node>
    static Node* find(xuiDocument& document, const std::string& id, int32_t kind)
    {
        // Looks up a node of the given kind by id anywhere under the document and casts it to the
        // wanted class.
        return static_cast<Node*>(findNodeById(&document, id, kind));
    }

    test::InProcessGraphics graphics;
    test::ScratchFolder folder;
};

TEST_F(ControlDocumentTest, Buttons)
{
    const auto document = load(R"(<container>
  <button id="auto" x="5" y="6" texnormal="n" texhover="h" texpushed="p" texdisabled="f" sfx="click"
          sfxrollover="roll" caption="OK" font="f" fonthover="g" captionoffsetx="1" captionoffsety="2"
          globalcaptionoffsetx="3" globalcaptionoffsety="4" alphatext="0.25"/>
  <button id="wide" w="100" texnormal="n" texhover="h" disabled="true" alphatext="0.5"/>
  <button id="sized" w="10" h="11" texnormal="n" disabled="yes"/>
  <button id="bare"/>
</container>)");
    ASSERT_NE(document, nullptr);
    auto* button = find<xuiButton>(*document, "auto", XUI_TYPE_BUTTON);
    ASSERT_NE(button, nullptr);
    auto* n = find<xuiTexture>(*document, "n", XUI_TYPE_TEXTURE);
    auto* h = find<xuiTexture>(*document, "h", XUI_TYPE_TEXTURE);
    // The button's texture slots are 0 normal, 1 hover, 2 pushed and 4 disabled. texhover also
    // fills slot 3, and a texdisabled that names a font leaves slot 4 empty.
    EXPECT_EQ(button->texture(0), n);
    EXPECT_EQ(button->texture(1), h);
    EXPECT_EQ(button->texture(3), h);
    EXPECT_EQ(button->texture(2), find<xuiTexture>(*document, "p", XUI_TYPE_TEXTURE));
    EXPECT_EQ(button->texture(4), nullptr) << "a font is no texture";
    EXPECT_EQ(button->clickSound(), find<xuiSFX>(*document, "click", XUI_TYPE_SFX));
    EXPECT_EQ(button->hoverSound(), find<xuiSFX>(*document, "roll", XUI_TYPE_SFX));
    EXPECT_EQ(button->caption(), "OK");
    auto* g = find<xuiFont>(*document, "g", XUI_TYPE_FONT);
    EXPECT_EQ(button->defaultFont(), find<xuiFont>(*document, "f", XUI_TYPE_FONT));
    // font sets only the default and leaves slot 0 empty, while fonthover fills slots 1 and 3.
    EXPECT_EQ(button->font(0), nullptr);
    EXPECT_EQ(button->font(1), g);
    EXPECT_EQ(button->font(3), g);
    // captionoffsetx and captionoffsety apply to the pushed state in slot 2; the other states keep
    // 0,0.
    EXPECT_EQ(button->captionOffset(2), (xuiPoint{1, 2}));
    EXPECT_EQ(button->captionOffset(0), (xuiPoint{0, 0}));
    EXPECT_EQ(button->globalCaptionOffset(), (xuiPoint{3, 4}));
    // An alphatext of 0.25 gives a caption alpha of 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(button->captionAlpha(), 0.75f);
    EXPECT_EQ(button->state(), xuiButton::STATE_NORMAL);
    // With no w or h, each dimension takes the largest among the state textures: width 70 from h
    // and height 40 from p.
    EXPECT_EQ(button->storedRect(), (xuiRect{5, 6, 70, 40})) << "the largest state texture";

    auto* wide = find<xuiButton>(*document, "wide", XUI_TYPE_BUTTON);
    // Only the height comes from the textures here: the larger of n's 20 and h's 10 is 20.
    EXPECT_EQ(wide->storedRect(), (xuiRect{0, 0, 100, 20}));
    EXPECT_EQ(wide->state(), xuiButton::STATE_DISABLED);
    EXPECT_FLOAT_EQ(wide->captionAlpha(), 0.6f) << "disabling comes after alphatext";

    auto* sized = find<xuiButton>(*document, "sized", XUI_TYPE_BUTTON);
    EXPECT_EQ(sized->storedRect(), (xuiRect{0, 0, 10, 11}));
    EXPECT_EQ(sized->state(), xuiButton::STATE_NORMAL) << "only \"true\" disables";

    auto* bare = find<xuiButton>(*document, "bare", XUI_TYPE_BUTTON);
    // With no textures and no size the rect stays empty, and without alphatext the caption is
    // fully opaque.
    EXPECT_EQ(bare->storedRect(), (xuiRect{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(bare->captionAlpha(), 1.0f);
}

TEST_F(ControlDocumentTest, CheckBoxes)
{
    const auto document = load(R"(<container>
  <checkbox id="box" x="2" texoff="n" texoffover="h" texonover="p" texon="back" sfx="click" sfxon="roll"
            onoffsetx="1" onoffsety="2" offoffsetx="3" offoffsety="4"/>
  <checkbox id="sized" w="9" h="8" texon="n"/>
</container>)");
    ASSERT_NE(document, nullptr);
    auto* box = find<xuiCheckbox>(*document, "box", XUI_TYPE_CHECKBOX);
    ASSERT_NE(box, nullptr);
    // The check box's slots are 0 off, 1 off-hover, 2 on-hover and 3 on.
    EXPECT_EQ(box->texture(0), find<xuiTexture>(*document, "n", XUI_TYPE_TEXTURE));
    EXPECT_EQ(box->texture(1), find<xuiTexture>(*document, "h", XUI_TYPE_TEXTURE));
    EXPECT_EQ(box->texture(2), find<xuiTexture>(*document, "p", XUI_TYPE_TEXTURE));
    EXPECT_EQ(box->texture(3), find<xuiTexture>(*document, "back", XUI_TYPE_TEXTURE));
    EXPECT_EQ(box->clickSound(), find<xuiSFX>(*document, "click", XUI_TYPE_SFX));
    EXPECT_EQ(box->switchOnSound(), find<xuiSFX>(*document, "roll", XUI_TYPE_SFX));
    // onoffset goes to the on slot and offoffset to the off slot, while the hover slots keep 0,0.
    EXPECT_EQ(box->stateOffset(3), (xuiPoint{1, 2}));
    EXPECT_EQ(box->stateOffset(0), (xuiPoint{3, 4}));
    EXPECT_EQ(box->stateOffset(1), (xuiPoint{0, 0}));
    EXPECT_EQ(box->stateOffset(2), (xuiPoint{0, 0}));
    // The width is 120 from back and the height 40 from p. x comes from the element and y defaults
    // to 0.
    EXPECT_EQ(box->storedRect(), (xuiRect{2, 0, 120, 40}));
    EXPECT_EQ(box->hitArea(), (xuiRect{0, 0, 120, 40})) << "the hit area follows the size taken";
    EXPECT_FALSE(box->isChecked());

    auto* sized = find<xuiCheckbox>(*document, "sized", XUI_TYPE_CHECKBOX);
    EXPECT_EQ(sized->storedRect(), (xuiRect{0, 0, 9, 8}));
}

TEST_F(ControlDocumentTest, Sliders)
{
    const auto document = load(R"(<container>
  <slider id="s" w="120" h="20" type="discrete" min="0" max="4" texback="back" texnob="knob" texnobover="h"
          texnobtrack="p" value="3" clicknobsfx="click" noboffsetx="1" noboffsety="2" backoffsetx="3"
          backoffsety="4"/>
  <slider id="odd" type="Discrete" max="10" value="20"/>
</container>)");
    ASSERT_NE(document, nullptr);
    auto* slider = find<xuiSlider>(*document, "s", XUI_TYPE_SLIDER);
    ASSERT_NE(slider, nullptr);
    // The 120-pixel width less the 20-pixel knob leaves a 100-pixel track. Value 3 of the range 0
    // to 4 puts the knob at 3/4 of 100, which is 75.
    EXPECT_EQ(slider->kind(), xuiSlider::KIND_DISCRETE);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 4);
    EXPECT_EQ(slider->backTexture(), find<xuiTexture>(*document, "back", XUI_TYPE_TEXTURE));
    EXPECT_EQ(slider->texture(0), find<xuiTexture>(*document, "knob", XUI_TYPE_TEXTURE));
    EXPECT_EQ(slider->texture(1), find<xuiTexture>(*document, "h", XUI_TYPE_TEXTURE));
    EXPECT_EQ(slider->texture(2), find<xuiTexture>(*document, "p", XUI_TYPE_TEXTURE));
    EXPECT_EQ(slider->knobSound(), find<xuiSFX>(*document, "click", XUI_TYPE_SFX));
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(slider->knobPosition(), 75) << "a track of 100 pixels for 4 steps";

    auto* odd = find<xuiSlider>(*document, "odd", XUI_TYPE_SLIDER);
    EXPECT_EQ(odd->kind(), xuiSlider::KIND_SMOOTH) << "only \"discrete\" is discrete";
    // The type check is case-sensitive, so "Discrete" gives a smooth slider. Value 20 clamps to
    // the maximum of 10. With no size and no textures the knob stays at 0.
    EXPECT_EQ(odd->value(), 10);
    EXPECT_EQ(odd->knobPosition(), 0);
}

TEST_F(ControlDocumentTest, TheCursorTakesTheShapesThatFollowItOutsideContainers)
{
    // Only shapes that follow the cursor outside its container attach to it. "before" comes
    // earlier and "inside" shares the cursor's container, while "after" in a group and "second" at
    // the top level are taken.
    const auto document = load(R"(
  <group><cursorshape name="before" tex="n"/></group>
  <container>
    <cursor id="cur" shape="hand"/>
    <cursorshape name="inside" tex="n"/>
  </container>
  <group><cursorshape name="after" tex="p" hotspotx="4" hotspoty="5"/></group>
  <cursorshape name="second" tex="missing"/>)");
    ASSERT_NE(document, nullptr);
    auto* cursor = find<xuiCursor>(*document, "cur", XUI_TYPE_CURSOR);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->hardwareCursorName(), "hand");
    // The hand shape named by the cursor becomes the active SDL cursor.
    ASSERT_NE(cursor->hardwareCursor(xuiHardwareCursor::HAND), nullptr);
    EXPECT_EQ(gfSDLGetCursor(), cursor->hardwareCursor(xuiHardwareCursor::HAND));
    ASSERT_EQ(cursor->shapes().size(), 2u);
    EXPECT_EQ(cursor->shapes()[0].name, "after");
    EXPECT_EQ(cursor->shapes()[0].texture, find<xuiTexture>(*document, "p", XUI_TYPE_TEXTURE));
    EXPECT_EQ(cursor->shapes()[0].hotX, 4);
    EXPECT_EQ(cursor->shapes()[0].hotY, 5);
    EXPECT_EQ(cursor->shapes()[1].name, "second");
    // A shape naming an unknown texture is kept with a null texture.
    EXPECT_EQ(cursor->shapes()[1].texture, nullptr);
}

TEST_F(ControlDocumentTest, ShapesOfADocumentWithoutACursorGoNowhere)
{
    const auto document = load(R"(<cursorshape name="alone" tex="n"/>)");
    ASSERT_NE(document, nullptr);
    // Without a cursor the shape still becomes a node, but nothing takes it up.
    EXPECT_EQ(findNode(document.get(), XUI_TYPE_CURSOR), nullptr);
    EXPECT_NE(findNode(document.get(), XUI_TYPE_CURSORSHAPE), nullptr);
}

} // namespace
} // namespace kel
