// The readers of the console's answers: lines of key=value fields with quoted values, the state
// line, nodes, texts and the probe.
#include "console/AnswerLine.h"
#include "console/ConsoleAnswers.h"
#include "console/Probe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel::autoplay {
namespace {

TEST(AnswerLineTest, TakesWordsAndFieldsApart)
{
    const AnswerLine line(R"(target Old Harbour x=12 y=-3 left=4 name="a \"b\" \\ c" empty= kind=button)");
    // Only the leading tokens before the first key=value field are words, and wordsFrom(1) joins
    // the words from the second on with single spaces.
    EXPECT_EQ(line.words(), (std::vector<std::string>{"target", "Old", "Harbour"}));
    EXPECT_EQ(line.wordsFrom(1), "Old Harbour");
    EXPECT_EQ(line.integer("x"), 12);
    EXPECT_EQ(line.integer("y"), -3);
    EXPECT_EQ(line.text("name"), R"(a "b" \ c)");
    EXPECT_TRUE(line.has("empty"));
    EXPECT_EQ(line.text("empty"), "");
    EXPECT_FALSE(line.has("missing"));
    // For an absent key, integer() answers the default it is given rather than failing.
    EXPECT_EQ(line.integer("missing", -1), -1);
    EXPECT_EQ(line.text("kind"), "button");
}

TEST(AnswerLineTest, OnlyANameBeforeTheEqualsSignMakesAField)
{
    // A quoted run, a token starting with '=', and a name holding '-' all stay words, so of the
    // four tokens after "text" only id=title is a field.
    const AnswerLine line(R"(text id=title "x=1 y=2" =odd a-b=c)");
    EXPECT_EQ(line.words(), (std::vector<std::string>{"text", "x=1 y=2", "=odd", "a-b=c"}));
    EXPECT_EQ(line.fields().size(), 1u);
    EXPECT_EQ(line.text("id"), "title");
}

// One row of the state table: the line as the console sends it, and the values that readState must
// take from it.
struct StateCase {
    const char* line;
    int mode, screen;
    const char* dialog;
    bool paused, fading;
    const char* player;
};

// The third and fourth rows put spaces, '=', quotes and angle brackets in the player's name, and
// they expect player= to take the whole rest of the line with nothing after it read as a field.
const StateCase kStates[] = {
    {"mode=1 screen=6 dialog= paused=0 fading=0 player=", 1, 6, "", false, false, ""},
    {"mode=4 screen=8 dialog=howToPlayISpyDlg paused=1 fading=1 player=Ann", 4, 8, "howToPlayISpyDlg", true, true,
     "Ann"},
    {"mode=2 screen=7 dialog= paused=0 fading=0 player=Ann Bo  x=1", 2, 7, "", false, false, "Ann Bo  x=1"},
    {"mode=0 screen=3 dialog= paused=0 fading=1 player=A&\"B\" <3>'x", 0, 3, "", false, true, "A&\"B\" <3>'x"},
};

TEST(ConsoleAnswersTest, ReadsTheStateWithThePlayersNameAsTheRestOfTheLine)
{
    for (const StateCase& expected : kStates) {
        // A trace line comes before the state line, so the reader has to pick the state line out
        // from among other lines.
        const std::optional<GameState> state = readState({"trace 5 screen 1", expected.line});
        ASSERT_TRUE(state) << expected.line;
        EXPECT_EQ(state->mode, expected.mode) << expected.line;
        EXPECT_EQ(state->screen, expected.screen) << expected.line;
        EXPECT_EQ(state->dialog, expected.dialog) << expected.line;
        EXPECT_EQ(state->paused, expected.paused) << expected.line;
        EXPECT_EQ(state->fading, expected.fading) << expected.line;
        EXPECT_EQ(state->player, expected.player) << expected.line;
    }
    // Neither an empty answer nor a lone "none" yields a state.
    EXPECT_FALSE(readState({}));
    EXPECT_FALSE(readState({"none"}));
}

TEST(ConsoleAnswersTest, ReadsNodesAndTexts)
{
    // The expected centre of 40 matches x + w / 2 in integer division for both axes: -10 + 50 and
    // 20 + 20.
    const std::optional<NodeBox> button = readNode({"node id=mmplay kind=101 x=-10 y=20 w=101 h=40 flags=15"});
    ASSERT_TRUE(button);
    EXPECT_EQ(button->id, "mmplay");
    EXPECT_EQ(button->kind, 101);
    EXPECT_EQ(button->centreX(), 40);
    EXPECT_EQ(button->centreY(), 40);
    EXPECT_TRUE(button->drawn());
    // flags=15 counts as drawn, flags=3 does not, and a "none" answer yields no node at all.
    EXPECT_FALSE(readNode({"node id=hidden kind=101 x=0 y=0 w=1 h=1 flags=3"})->drawn());
    EXPECT_FALSE(readNode({"none"}));

    // The "stray" line between the two nodes is skipped, so two boxes come back and the second
    // keeps its y of 28.
    const std::vector<NodeBox> rows = readNodes({"node id=a kind=160 x=0 y=0 w=1 h=1 flags=4", "stray",
                                                 "node id=b kind=160 x=0 y=28 w=1 h=1 flags=4"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].y, 28);

    // A quoted text value is unescaped the way a field's is, and an empty quoted value gives an
    // empty string rather than no text.
    EXPECT_EQ(readText({R"(text id=score "Score: \"1,200\" \\ done")"}), R"(Score: "1,200" \ done)");
    EXPECT_EQ(readText({R"(text id=empty "")"}), "");
    EXPECT_FALSE(readText({"none"}));
}

TEST(ProbeTest, ReadsTheGameItsFieldsAndItsTargetsDialogButtonsFirst)
{
    const std::optional<Probe> probe = readProbe({
        "game=map level=3 clock=12",
        "target beginLevelOkBtn x=500 y=400 kind=button",
        "target restartGameNoBtn x=600 y=400 kind=button",
        "target Old Harbour x=100 y=200 left=5",
        "target lighthouse x=300 y=50 left=0",
        "target broken y=3",
        "row 1 item=key found=0",
    });
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->game, "map");
    EXPECT_EQ(probe->head.integer("level"), 3);
    // "target broken y=3" has no x, so only four of the five target lines are kept.
    ASSERT_EQ(probe->targets.size(), 4u) << "a target without its point is dropped";
    // The two kind=button targets come back in order as dialogButtons, and the two targets without
    // a kind come back as things; lighthouse counts among them even though it has left=0.
    ASSERT_EQ(probe->dialogButtons().size(), 2u);
    EXPECT_EQ(probe->dialogButtons()[0]->id, "beginLevelOkBtn");
    EXPECT_EQ(probe->dialogButtons()[0]->x, 500);
    ASSERT_EQ(probe->things().size(), 2u);
    EXPECT_EQ(probe->things()[0]->id, "Old Harbour");
    EXPECT_EQ(probe->things()[0]->line.integer("left"), 5);
    ASSERT_NE(probe->target("lighthouse"), nullptr);
    EXPECT_EQ(probe->target("lighthouse")->y, 50);
    EXPECT_EQ(probe->target("nowhere"), nullptr);
    // The row line is neither the game head nor a target, so it lands in others with its fields
    // still readable.
    ASSERT_EQ(probe->others.size(), 1u);
    EXPECT_EQ(probe->others[0].text("item"), "key");
}

TEST(ProbeTest, AnAnswerWithoutAGameLineIsNoProbe)
{
    EXPECT_FALSE(readProbe({}));
    // A target line without a game= head yields no probe, while a bare game=none is a probe with
    // no targets.
    EXPECT_FALSE(readProbe({"target a x=1 y=2"}));
    const std::optional<Probe> bare = readProbe({"game=none"});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->game, "none");
    EXPECT_TRUE(bare->targets.empty());
}

} // namespace
} // namespace kel::autoplay
