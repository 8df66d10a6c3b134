// The name entry box: the key table (each key code and character, the length limit, Return),
// the one pending caret action carried out by drawing, caret placement and selection with the
// mouse, over-wide text, the blinking caret, and the "editbox" element.
#include "xui/game/kelTypeIds.h"
#include "game/kelXMLExtension.h"
#include "kelGameTestSupport.h"
#include "support/InProcessGraphics.h"
#include "xui/game/kelEditBox.h"
#include "xui/game/kelOwner.h"
#include "xui/xmlParserTestFolder.h"
#include "xui/xuiDocument.h"
#include "xui/xuiEvent.h"
#include "xui/xuiFont.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kel {
namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kShift = kGfModLeftShift;

// Builds a key press with state 1; a character of 0 is used here for keys that type nothing.
xuiEvent key(uint32_t code, uint8_t character = 0, uint32_t modifiers = 0)
{
    xuiEvent event;
    event.type = XUI_EVENT_KEYDOWN;
    event.state = 1;
    event.key = code;
    event.character = character;
    event.modifiers = modifiers;
    return event;
}

// For printable ASCII the test uses the character itself as both the key code and the character.
xuiEvent typed(char c)
{
    return key(static_cast<uint8_t>(c), static_cast<uint8_t>(c));
}

// Only a button press has state 1. For motion events the drag test passes 1 or 0 as the button to
// say whether one is held.
xuiEvent mouse(int32_t type, int32_t x, int32_t y, uint8_t button = kGfButtonLeft)
{
    xuiEvent event;
    event.type = type;
    event.state = type == XUI_EVENT_MOUSEBUTTONDOWN ? 1 : 0;
    event.button = button;
    event.x = x;
    event.y = y;
    return event;
}

// One step of a script: an event, or a drawing when draw is set.
struct Step {
    xuiEvent event;
    bool draw = false;
};

// A step that draws; its default event is ignored.
const Step kDraw{{}, true};

std::vector<Step> typing(const std::string& text)
{
    std::vector<Step> steps;
    for (char c : text)
        steps.push_back({typed(c)});
    return steps;
}

class kelEditBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every character is the same 10 x 20 white glyph, 10 pixels wide.
        strip = test::solidTexture(10, 20, kWhite);
        // The 400 x 100 screen covers the box's rectangle, x 100 to 300 and y 50 to 80.
        screen = test::solidTexture(400, 100, kBlack);
        font.setTexture(strip.get());
        font.setSpaceWidth(10);
        for (char32_t c = 33; c <= 122; ++c)
            font.addCharInfo(c, {0, 10, 0});
        box.setFont(&font);
        // The mouse positions and pixel checks below all rely on this rectangle.
        box.setRect(100, 50, 200, 30, false);
    }

    void draw()
    {
        // Each drawing also carries out the box's pending caret action, so the tests draw between
        // steps to make caret moves take effect.
        xuiRenderContext context(*screen);
        box.render(context);
    }

    // Answers whether the last event was consumed; drawing steps do not change that answer.
    bool run(const std::vector<Step>& steps)
    {
        bool consumed = false;
        for (const Step& step : steps) {
            if (step.draw)
                draw();
            else
                consumed = box.handleEvent(step.event);
        }
        return consumed;
    }

    // The pitch is in bytes, so dividing it by 4 gives the length of a row in 32-bit pixels.
    uint32_t pixel(int x, int y) const { return screen->handle()->pixels[y * (screen->handle()->pitch / 4) + x]; }

    test::InProcessGraphics graphics;
    std::unique_ptr<xuiTexture> strip;
    std::unique_ptr<xuiTexture> screen;
    xuiFont font;
    kelEditBox box;
};

TEST_F(kelEditBoxTest, IsAFocusedEmptyControl)
{
    EXPECT_EQ(box.typeId(), KEL_TYPE_EDITBOX);
    for (int32_t kind : {2, 104})
        EXPECT_TRUE(box.isKindOf(kind)) << kind;
    for (int32_t kind : {3, 5, 9, 185})
        EXPECT_FALSE(box.isKindOf(kind)) << kind;
    // A new box starts focused with no text and an anchor of -1, the value the cases below show
    // whenever there is no selection.
    EXPECT_EQ(box.focus(), kelEditBox::FOCUS_FOCUSED);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(box.anchor(), -1);
}

TEST_F(kelEditBoxTest, KeyTable)
{
    struct Case {
        const char* name;
        std::string caption;
        std::vector<Step> steps;
        std::string text;
        int32_t caret;
        int32_t anchor;
    };
    auto then = [](std::vector<Step> a, const std::vector<Step>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // End followed by a drawing puts the caret after the last character.
    const std::vector<Step> atEnd{{key(kGfKeyEnd)}, kDraw};
    // From the end of "abcd", two shift+left presses, each followed by a drawing, leave the caret
    // at 2 with the anchor at 4, where the caret started.
    const std::vector<Step> shiftLeftTwice{{key(kGfKeyArrowLeft, 0, kShift)}, kDraw, {key(kGfKeyArrowLeft, 0, kShift)}, kDraw};
    // Some traces: thirteen letters keep only twelve, with the caret at 12. A letter over the
    // selection c..d gives "abx" with the caret at 3. Two backspaces from the end of "abc" leave
    // "a" without any drawing, so backspace does not wait. End then Right before one drawing
    // leaves the caret at 1, from Right alone. A twelve-letter box keeps its selection and text
    // when a letter is typed.
    const std::vector<Case> cases{
        {"typing keeps the first twelve", "", then(typing("abcdefghijklm"), {kDraw}), "abcdefghijkl", 12, -1},
        {"space, digits, 'z' and capitals", "", then(typing(" 09zAZ"), {kDraw}), " 09zAZ", 6, -1},
        {"'{' and beyond are refused", "", then(typing("{~"), {kDraw}), "", 0, -1},
        {"accented letters are refused", "", {{key(233, 233)}, kDraw}, "", 0, -1},
        {"keypad digits", "", {{key(kGfKeyPad0)}, {key(kGfKeyPad0 + 9)}, kDraw}, "09", 2, -1},
        {"typing inserts at the caret", "abc", then({{key(kGfKeyArrowRight)}, kDraw}, typing("x")), "axbc", 2, -1},
        {"backspace at the start", "abc", {{key(kGfKeyBackspace)}, kDraw}, "abc", 0, -1},
        {"backspace at the end", "abc", then(atEnd, {{key(kGfKeyBackspace)}, kDraw}), "ab", 2, -1},
        {"backspace acts at once", "abc", then(atEnd, {{key(kGfKeyBackspace)}, {key(kGfKeyBackspace)}}), "a", 1, -1},
        {"delete at the end", "abc", then(atEnd, {{key(kGfKeyDelete)}, kDraw}), "abc", 3, -1},
        {"delete at the start", "abc", {{key(kGfKeyDelete)}, kDraw}, "bc", 0, -1},
        {"left and right", "abcd", then(atEnd, {{key(kGfKeyArrowLeft)}, kDraw, {key(kGfKeyArrowLeft)}, kDraw,
                                                {key(kGfKeyArrowRight)}, kDraw}), "abcd", 3, -1},
        {"left stops at the start", "ab", {{key(kGfKeyArrowLeft)}, kDraw}, "ab", 0, -1},
        {"right stops at the end", "ab", then(atEnd, {{key(kGfKeyArrowRight)}, kDraw}), "ab", 2, -1},
        {"home", "abcd", then(atEnd, {{key(kGfKeyHome)}, kDraw}), "abcd", 0, -1},
        {"up and down change nothing", "abcd", then(atEnd, {{key(kGfKeyArrowUp)}, {key(kGfKeyArrowDown)},
                                                            {key(kGfKeyArrowUp, 0, kShift)},
                                                            {key(kGfKeyArrowDown, 0, kShift)}, kDraw}), "abcd", 4, -1},
        {"shift+left twice", "abcd", then(atEnd, shiftLeftTwice), "abcd", 2, 4},
        {"shift+left twice, then a letter replaces them", "abcd", then(then(atEnd, shiftLeftTwice), typing("x")),
         "abx", 3, -1},
        {"backspace with a selection does nothing", "abcd",
         then(then(atEnd, shiftLeftTwice), {{key(kGfKeyBackspace)}, kDraw}), "abcd", 2, 4},
        {"delete removes the selection", "abcd", then(then(atEnd, shiftLeftTwice), {{key(kGfKeyDelete)}, kDraw}),
         "ab", 2, -1},
        {"shift+right", "abcd", {{key(kGfKeyArrowRight, 0, kShift)}, kDraw}, "abcd", 1, 0},
        {"shift+home", "abcd", then(atEnd, {{key(kGfKeyHome, 0, kShift)}, kDraw}), "abcd", 0, 4},
        {"shift+end, then a letter", "abcd", {{key(kGfKeyEnd, 0, kShift)}, kDraw, {typed('q')}, kDraw}, "q", 1, -1},
        {"a caret move drops the selection", "abcd", then(then(atEnd, shiftLeftTwice), {{key(kGfKeyArrowRight)}, kDraw}),
         "abcd", 3, -1},
        {"of two caret keys before a drawing the later wins", "abcd", {{key(kGfKeyEnd)}, {key(kGfKeyArrowRight)}, kDraw},
         "abcd", 1, -1},
        {"a full box refuses a letter even over a selection", "abcdefghijkl",
         then(then(atEnd, shiftLeftTwice), typing("x")), "abcdefghijkl", 10, 12},
    };
    for (const Case& c : cases) {
        // Each case gets a new box, so no text, caret or pending action carries over from the one
        // before.
        kelEditBox fresh;
        fresh.setFont(&font);
        fresh.setRect(100, 50, 200, 30, false);
        fresh.setCaption(c.caption);
        for (const Step& step : c.steps) {
            if (step.draw) {
                xuiRenderContext context(*screen);
                fresh.render(context);
            } else {
                fresh.handleEvent(step.event);
            }
        }
        EXPECT_EQ(fresh.text(), c.text) << c.name;
        EXPECT_EQ(fresh.caret(), c.caret) << c.name;
        EXPECT_EQ(fresh.anchor(), c.anchor) << c.name;
    }
}

// Return, keypad Enter and Escape travel on, and so do '{', code 233 and a key release. Up and
// down are consumed even though they change nothing.
TEST_F(kelEditBoxTest, WhichKeysAreConsumed)
{
    struct Case {
        xuiEvent event;
        bool consumed;
    };
    // The key-up of 'a' has type KEYUP and state 0.
    xuiEvent release = typed('a');
    release.type = XUI_EVENT_KEYUP;
    release.state = 0;
    const std::vector<Case> cases{
        {typed('a'), true},
        {key(kGfKeyPad0 + 5), true},
        {key(kGfKeyBackspace, 8), true},
        {key(kGfKeyDelete, 127), true},
        {key(kGfKeyArrowLeft), true},
        {key(kGfKeyArrowRight, 0, kShift), true},
        {key(kGfKeyArrowUp), true},
        {key(kGfKeyArrowDown, 0, kShift), true},
        {key(kGfKeyHome), true},
        {key(kGfKeyEnd, 0, kShift), true},
        {key(kGfKeyReturn, 13), false},
        {key(kGfKeyPadEnter), false},
        {key(kGfKeyEscape, 27), false},
        {typed('{'), false},
        {key(233, 233), false},
        {release, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box.handleEvent(c.event), c.consumed) << "key " << c.event.key;
}

TEST_F(kelEditBoxTest, ReturnReportsTheOkButtonAndTravelsOn)
{
    // Without an owner, Return tells no one. With an owner, both Return and keypad Enter report
    // newPlayerOkBtn to it, and each still answers false so the event travels on.
    EXPECT_FALSE(box.handleEvent(key(kGfKeyReturn, 13))) << "no owner: nothing to tell";
    test::RecordingOwner owner;
    box.setOwner(&owner);
    EXPECT_FALSE(box.handleEvent(key(kGfKeyReturn, 13)));
    EXPECT_FALSE(box.handleEvent(key(kGfKeyPadEnter)));
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"button:newPlayerOkBtn", "button:newPlayerOkBtn"}));
}

TEST_F(kelEditBoxTest, AnUnfocusedBoxIgnoresKeys)
{
    box.setCaption("ab");
    // (10, 10) lies outside the rectangle from x 100 to 300 and y 50 to 80, so the press drops the
    // focus. Keys are then ignored until a press inside, at (150, 60), focuses the box again.
    EXPECT_FALSE(box.handleEvent(mouse(XUI_EVENT_MOUSEBUTTONDOWN, 10, 10))) << "a press outside travels on";
    EXPECT_EQ(box.focus(), kelEditBox::FOCUS_NONE);
    EXPECT_FALSE(box.handleEvent(typed('c')));
    EXPECT_FALSE(box.handleEvent(key(kGfKeyBackspace, 8)));
    EXPECT_EQ(box.text(), "ab");
    EXPECT_TRUE(box.handleEvent(mouse(XUI_EVENT_MOUSEBUTTONDOWN, 150, 60)));
    EXPECT_EQ(box.focus(), kelEditBox::FOCUS_FOCUSED);
    EXPECT_TRUE(box.handleEvent(typed('c')));
}

TEST_F(kelEditBoxTest, APressPlacesTheCaretAtTheNextDrawing)
{
    // "abcdef" spans x 100..160 (the box's left edge plus 10 a character).
    struct Case {
        int32_t x;
        int32_t caret;
    };
    // The caret lands before the character whose span holds x, and a press exactly on a boundary
    // counts toward the character on the left. So 110 gives 0 and 111 gives 1, while 161 and
    // beyond give 6, the end of the text.
    const std::vector<Case> cases{
        {100, 0}, {101, 0}, {110, 0}, {111, 1}, {125, 2}, {130, 2}, {160, 5}, {161, 6}, {299, 6},
    };
    box.setCaption("abcdef");
    for (const Case& c : cases) {
        EXPECT_TRUE(box.handleEvent(mouse(XUI_EVENT_MOUSEBUTTONDOWN, c.x, 60)));
        // The press only records the placement; the caret moves at the next drawing, which also
        // clears the pending action.
        EXPECT_EQ(box.pendingAction(), kelEditBox::ACTION_PLACE_CARET);
        draw();
        EXPECT_EQ(box.caret(), c.caret) << "x " << c.x;
        EXPECT_EQ(box.pendingAction(), kelEditBox::ACTION_NONE);
    }
    box.setCaption("");
    box.handleEvent(mouse(XUI_EVENT_MOUSEBUTTONDOWN, 250, 60));
    draw();
    EXPECT_EQ(box.caret(), 0) << "an empty text";
}

TEST_F(kelEditBoxTest, DraggingSelectsAndALetterReplacesTheSelection)
{
    box.setCaption("abcdef");
    // The press at 115 falls inside 'b', which spans 110 to 120, so the caret goes to 1. The drag
    // to 145, inside 'e', puts the caret at 4 with the anchor at 1.
    box.handleEvent(mouse(XUI_EVENT_MOUSEBUTTONDOWN, 115, 60));
    draw();
    EXPECT_EQ(box.caret(), 1);
    xuiEvent drag = mouse(XUI_EVENT_MOUSEMOTION, 145, 60, 1);
    EXPECT_TRUE(box.handleEvent(drag));
    EXPECT_EQ(box.focus(), kelEditBox::FOCUS_SELECTING);
    draw();
    EXPECT_EQ(box.anchor(), 1);
    EXPECT_EQ(box.caret(), 4);

    // Motion with no button held, or outside the box, is not consumed. A release inside ends the
    // selecting, and a second release is not consumed.
    EXPECT_FALSE(box.handleEvent(mouse(XUI_EVENT_MOUSEMOTION, 145, 60, 0))) << "no button held";
    EXPECT_FALSE(box.handleEvent(mouse(XUI_EVENT_MOUSEMOTION, 350, 60, 1))) << "outside";
    EXPECT_TRUE(box.handleEvent(mouse(XUI_EVENT_MOUSEBUTTONUP, 145, 60)));
    EXPECT_EQ(box.focus(), kelEditBox::FOCUS_FOCUSED);
    EXPECT_FALSE(box.handleEvent(mouse(XUI_EVENT_MOUSEBUTTONUP, 145, 60))) << "not selecting any more";

    // 'x' replaces "bcd", the span from 1 to 4, giving "axef" with the caret after the 'x' and the
    // selection dropped.
    box.handleEvent(typed('x'));
    draw();
    EXPECT_EQ(box.text(), "axef");
    EXPECT_EQ(box.caret(), 2);
    EXPECT_EQ(box.anchor(), -1);
}

TEST_F(kelEditBoxTest, ReleasingOutsideWhileSelectingTakesTheFocus)
{
    box.setCaption("abcdef");
    box.handleEvent(mouse(XUI_EVENT_MOUSEBUTTONDOWN, 115, 60));
    box.handleEvent(mouse(XUI_EVENT_MOUSEMOTION, 145, 60, 1));
    // While selecting, a release outside at x 20 is consumed and takes the focus away.
    EXPECT_TRUE(box.handleEvent(mouse(XUI_EVENT_MOUSEBUTTONUP, 20, 60)));
    EXPECT_EQ(box.focus(), kelEditBox::FOCUS_NONE);
    // A release of a focused box never takes its focus, wherever it lands.
    box.handleEvent(mouse(XUI_EVENT_MOUSEBUTTONDOWN, 115, 60));
    EXPECT_FALSE(box.handleEvent(mouse(XUI_EVENT_MOUSEBUTTONUP, 20, 60)));
    EXPECT_EQ(box.focus(), kelEditBox::FOCUS_FOCUSED);
}

TEST_F(kelEditBoxTest, AnOverWideTextLosesOneCharacterADrawing)
{
    box.setRect(100, 50, 52, 30, false); // room for 50 pixels: five characters
    box.setCaption("abcdefgh");
    // Eight characters need 80 pixels, so each drawing drops the last one until five fit; after
    // that the text stays at "abcde".
    const std::vector<std::string> texts{"abcdefg", "abcdef", "abcde", "abcde"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        draw();
        EXPECT_EQ(box.text(), texts[i]) << "drawing " << i + 1;
    }
    EXPECT_EQ(box.displayText(), U"abcde");
}

TEST_F(kelEditBoxTest, CaretBlinksAndIsDrawnAfterTheCharactersBeforeIt)
{
    const auto caret = test::solidTexture(2, 16, kRed);
    box.setCaretTexture(caret.get());
    box.setCaption("abc");
    // The caret is hidden at first and still hidden after 0.5 s. Another 0.05 s, 0.55 s in all,
    // shows it, and 0.55 s after that it is off again.
    EXPECT_FALSE(box.caretVisible());
    box.update(0.5f);
    EXPECT_FALSE(box.caretVisible());
    box.update(0.05f);
    EXPECT_TRUE(box.caretVisible());

    draw();
    EXPECT_EQ(pixel(104, 54), kRed) << "at the start: x + 4, y + 4";
    EXPECT_EQ(pixel(102, 66), kWhite) << "the text starts at x + 2";
    EXPECT_EQ(pixel(101, 66), kBlack);

    box.handleEvent(key(kGfKeyEnd));
    // Wiping the 100 rows back to black ensures the checks see only the latest drawing and not the
    // caret drawn earlier at 104.
    std::fill_n(screen->handle()->pixels, 100 * (screen->handle()->pitch / 4), kBlack);
    draw();
    EXPECT_EQ(pixel(130, 54), kRed) << "after three characters: x + 30";
    EXPECT_EQ(pixel(130, 53), kBlack);

    box.update(0.55f);
    std::fill_n(screen->handle()->pixels, 100 * (screen->handle()->pitch / 4), kBlack);
    draw();
    EXPECT_EQ(pixel(130, 54), kBlack) << "blinked off";
}

TEST_F(kelEditBoxTest, ShowsTheIBeam)
{
    // applyCursor is expected to answer true even when it is given nullptr.
    EXPECT_TRUE(box.applyCursor(nullptr));
}

TEST_F(kelEditBoxTest, ReadFromADocument)
{
    test::ScratchFolder folder;
    xuiXMLParser parser;
    registerGameExtensions(parser);
    // The font and caretcursor attributes refer by id to the font and texture declared after the
    // boxes. The lookups below expect the box to hold exactly those cached objects, and the
    // caption to become its text.
    const auto document = parser.loadDocument(folder.write("box.xui", R"(<xui xmlns:vnr="urn:quillmoor">
  <vnr:editbox id="nameBox" x="312" y="300" w="400" h="32" font="ui" caption="Ada" caretcursor="caret"/>
  <vnr:editbox id="plain"/>
  <font id="ui"/><texture id="caret"/>
</xui>)"));
    ASSERT_NE(document, nullptr);
    auto* named = static_cast<kelEditBox*>(parser.cache().lookup("nameBox", KEL_TYPE_EDITBOX));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->storedRect(), (xuiRect{312, 300, 400, 32}));
    EXPECT_EQ(named->text(), "Ada");
    EXPECT_EQ(named->font(), parser.cache().lookup("ui"));
    EXPECT_EQ(named->caretTexture(), parser.cache().lookup("caret"));
    auto* plain = static_cast<kelEditBox*>(parser.cache().lookup("plain", KEL_TYPE_EDITBOX));
    ASSERT_NE(plain, nullptr);
    // An editbox element with no attributes gets neither a font nor a caret texture.
    EXPECT_EQ(plain->font(), nullptr);
    EXPECT_EQ(plain->caretTexture(), nullptr);
}

} // namespace
} // namespace kel
