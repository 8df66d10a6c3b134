// The gender choice: three check boxes of which the group keeps exactly one on, settling at each
// update; clicks on the boxes, setChoice, and the "radiobutton" element.
#include "xui/game/kelTypeIds.h"
#include "game/kelXMLExtension.h"
#include "xui/game/kelRadioButton.h"
#include "xui/xmlParserTestFolder.h"
#include "xui/xuiCheckbox.h"
#include "xui/xuiDocument.h"
#include "xui/xuiEvent.h"
#include "xui/xuiXMLParser.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kel {
namespace {

constexpr int32_t kOn = xuiCheckbox::STATE_ON;
constexpr int32_t kOff = xuiCheckbox::STATE_OFF;

// Three 20 x 20 boxes side by side at x 0, 30 and 60, the first one on.
class kelRadioButtonTest : public ::testing::Test {
protected:
    // Each box goes both into the group's children and into named slot i, the slot index matching
    // its place; box 0 starts on.
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            boxes[i] = new xuiCheckbox;
            boxes[i]->setRect(30 * i, 0, 20, 20, true);
            group.addChild(boxes[i]);
            group.setNamedBox(i, boxes[i]);
        }
        boxes[0]->setState(kOn);
    }

    void click(int index)
    {
        // Sends a left press at (5, 5) within the chosen box straight to that box, past the group,
        // which only settles the boxes at update.
        xuiEvent event;
        event.type = XUI_EVENT_MOUSEBUTTONDOWN;
        event.state = 1;
        event.button = kGfButtonLeft;
        event.x = 30 * index + 5;
        event.y = 5;
        // ASSERT_TRUE inside a void helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(boxes[index]->handleEvent(event));
    }

    std::array<int32_t, 3> states() const { return {boxes[0]->state(), boxes[1]->state(), boxes[2]->state()}; }

    kelRadioButton group;
    std::array<xuiCheckbox*, 3> boxes{};
};

TEST_F(kelRadioButtonTest, IsAContainer)
{
    EXPECT_EQ(group.typeId(), KEL_TYPE_RADIOBUTTON);
    for (int32_t kind : {2, 5, 194})
        EXPECT_TRUE(group.isKindOf(kind)) << kind;
    for (int32_t kind : {4, 6, 104})
        EXPECT_FALSE(group.isKindOf(kind)) << kind;
    // Box 0, switched on in SetUp, is the selection.
    EXPECT_EQ(group.selectedIndex(), 0);
}

TEST_F(kelRadioButtonTest, ClickingAnotherBoxSwitchesTheFirstOff)
{
    // The click turns box 2 on at once; the update then turns box 0 off.
    click(2);
    group.update(0.033f);
    EXPECT_EQ(group.selectedIndex(), 2);
    EXPECT_EQ(states(), (std::array<int32_t, 3>{kOff, kOff, kOn}));
    click(1);
    group.update(0.033f);
    EXPECT_EQ(group.selectedIndex(), 1);
    EXPECT_EQ(states(), (std::array<int32_t, 3>{kOff, kOn, kOff}));
}

TEST_F(kelRadioButtonTest, ClickingTheBoxThatIsOnLeavesItOn)
{
    click(0);
    // The click toggles box 0 off, leaving no box on; the update turns it back on.
    EXPECT_EQ(boxes[0]->state(), kOff);
    group.update(0.033f);
    EXPECT_EQ(group.selectedIndex(), 0);
    EXPECT_EQ(states(), (std::array<int32_t, 3>{kOn, kOff, kOff}));
}

TEST_F(kelRadioButtonTest, TheChosenBoxKeepsItsLookUnderThePointer)
{
    // The hover variant of on counts as on: the update neither switches the box off nor resets it
    // to plain STATE_ON.
    boxes[0]->setState(xuiCheckbox::STATE_ON_HOVER);
    group.update(0.033f);
    EXPECT_EQ(boxes[0]->state(), xuiCheckbox::STATE_ON_HOVER);
    EXPECT_EQ(group.selectedIndex(), 0);
}

TEST_F(kelRadioButtonTest, SetChoiceSettlesAtTheNextUpdate)
{
    group.setChoice(1, true);
    EXPECT_EQ(states(), (std::array<int32_t, 3>{kOn, kOn, kOff})) << "until the update";
    group.update(0.033f);
    EXPECT_EQ(states(), (std::array<int32_t, 3>{kOff, kOn, kOff}));
    group.setChoice(1, false);
    group.update(0.033f);
    EXPECT_EQ(states(), (std::array<int32_t, 3>{kOff, kOn, kOff})) << "one box always stays on";
    // Indexes 3 and -1 name no box and are ignored.
    group.setChoice(3, true);
    group.setChoice(-1, true);
    group.update(0.033f);
    EXPECT_EQ(states(), (std::array<int32_t, 3>{kOff, kOn, kOff}));
}

TEST(kelRadioButtonDocumentTest, ReadFromADocument)
{
    test::ScratchFolder folder;
    xuiXMLParser parser;
    registerGameExtensions(parser);
    const auto document = parser.loadDocument(folder.write("gender.xui", R"(<xui xmlns:vnr="urn:quillmoor">
  <vnr:radiobutton id="genderGroup" gencheck="gen" malecheck="male" femalecheck="female">
    <checkbox id="gen" x="0" y="0" w="20" h="20"/>
    <checkbox id="male" x="30" y="0" w="20" h="20"/>
    <checkbox id="female" x="60" y="0" w="20" h="20"/>
  </vnr:radiobutton>
  <vnr:radiobutton id="loose" gencheck="genderGroup" malecheck="nothing"/>
</xui>)"));
    ASSERT_NE(document, nullptr);
    const auto& cache = parser.cache();
    auto* group = static_cast<kelRadioButton*>(cache.lookup("genderGroup", KEL_TYPE_RADIOBUTTON));
    ASSERT_NE(group, nullptr);
    // The three checkboxes are the group's children in document order and also its named boxes 0,
    // 1 and 2.
    ASSERT_EQ(group->childCount(), 3);
    const char* ids[] = {"gen", "male", "female"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group->namedBox(i), cache.lookup(ids[i])) << ids[i];
        EXPECT_EQ(group->childAt(i), group->namedBox(i));
    }
    group->update(0.033f);
    EXPECT_EQ(group->namedBox(0)->state(), kOn) << "a group with no box on turns its first on";

    auto* loose = static_cast<kelRadioButton*>(cache.lookup("loose", KEL_TYPE_RADIOBUTTON));
    ASSERT_NE(loose, nullptr);
    // gencheck names the group itself, malecheck an unknown id, and femalecheck is absent; all
    // three slots stay null.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(loose->namedBox(i), nullptr);
    loose->update(0.033f); // no boxes at all: nothing to settle
}

} // namespace
} // namespace kel
