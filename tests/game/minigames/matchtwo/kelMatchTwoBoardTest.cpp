// Match two's nodes: a screen with the game, its board and its lines, and a level's board that
// stands in the screen board's place as the application puts it there; played by presses and
// frames.
#include "../../kelGameDocument.h"

#include "game/kelGameHost.h"
#include "game/kelPlaceholderSwap.h"
#include "game/kelScore.h"
#include "game/minigames/matchtwo/kelMatchTwoGame.h"
#include "platform/crtRand.h"
#include "xui/game/kelGameTestSupport.h"
#include "xui/xmlConfigParser.h"
#include "xui/xuiEventTraversal.h"
#include "xui/xuiLabel.h"
#include "xui/xuiUpdateTraversal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel::test {
namespace {

// Written into the scoring values as kMatchTwoMatchItem, so the score keeper adds exactly this
// much per matched pair; three pairs give 300, as the solving test expects.
constexpr int32_t kPointsPerPair = 100;

// Records each host callback as a string in calls, in the order they arrive, so a test can compare
// the whole sequence at once; ticks returns now, which PairsScreen::run moves forward frame by
// frame.
class PairsHost : public kelGameHost {
public:
    int32_t currentMode() const override { return 13; }
    uint32_t ticks() const override { return now; }
    kelScore* scoreKeeper() const override { return score; }
    void onGameFinished() override { calls.push_back("finished"); }
    void onPointsScored() override { calls.push_back("scored"); }
    // std::to_string of a bool gives its integer, so the first button off and the other two on is
    // recorded as "hud 0 1 1".
    void setHudButtonsEnabled(bool enabled, bool second, bool third) override
    {
        calls.push_back("hud " + std::to_string(enabled) + " " + std::to_string(second) + " " + std::to_string(third));
    }

    // Milliseconds; each frame of run adds dt * 1000 truncated, so a frame of 1/30 s adds 33, not
    // 33.33.
    uint32_t now = 100000;
    kelScore* score = nullptr;
    std::vector<std::string> calls;
};

// Builds seven plain labels, a "matchof" label whose caption is the given format, a "matchedin"
// label with "Solved in %d tries", and a 5 x 5 screen board at 100,50 of 400 x 300 whose label
// attributes point at those ids. The level's board later takes this board's rect and labels, but
// keeps its own rows and columns.
std::string screenText(const std::string& matchFormat)
{
    std::string labels;
    for (const char* id : {"ident", "colour", "type", "used", "miss", "match", "end"})
        labels += "<label id=\"" + std::string(id) + "\" x=\"0\" y=\"0\" w=\"10\" h=\"10\"/>";
    // The format goes in unchanged as the caption, so the format test can feed any text through
    // the board's match line.
    labels += "<label id=\"matchof\" caption=\"" + matchFormat + "\"/><label id=\"matchedin\" caption=\"Solved in %d tries\"/>";
    return "<vnr:matchtwogame id=\"game\" x=\"0\" y=\"0\" w=\"1024\" h=\"620\" congratulationslbl=\"end\">" + labels
           + "<vnr:matchtwogameboard id=\"screenboard\" x=\"100\" y=\"50\" w=\"400\" h=\"300\" rows=\"5\" cols=\"5\""
             " labelindentical=\"ident\" labelsamecolor=\"colour\" labelsametype=\"type\" labelusedtogether=\"used\""
             " labelmiss=\"miss\" labelmatch=\"match\" labelend=\"end\" labelmatchof=\"matchof\""
             " labelmatchedin=\"matchedin\"/></vnr:matchtwogame>";
}

// Three pairs, values 1 to 3, in a grid of 3 by 2 cells of 100 x 100 (no covers).
std::string levelText(const std::string& type = "sametype")
{
    std::string tiles;
    // Tiles are dealt from this order, two of each value, so tilesOf finds two tiles for each of
    // 1, 2 and 3.
    for (int value : {1, 1, 2, 2, 3, 3})
        tiles += "<vnr:matchtwogametile value=\"" + std::to_string(value) + "\"/>";
    return "<vnr:matchtwogameboard id=\"content\" type=\"" + type + "\" pairscount=\"3\" rows=\"2\" cols=\"3\">" + tiles
           + "</vnr:matchtwogameboard>";
}

// Owns the host, the score keeper and both documents and wires them as the application would
// before play; the game and the score keeper keep pointers into this object.
class PairsScreen {
public:
    // Order matters: the host goes on the game and the score keeper, and the score keeper on the
    // host, before any pair can score, and the board stands in for the placeholder before the game
    // takes it. crtSrand(7) runs before takeContent and start, so every PairsScreen deals the same
    // order, which the solving test checks by building two.
    explicit PairsScreen(const std::string& matchFormat = "Pairs found: %d", const std::string& type = "sametype")
        : screen_(screenText(matchFormat)), level_(levelText(type))
    {
        game = kelMatchTwoGame::cast(screen_.byId("game"));
        game->setHost(&host);
        score.setHost(&host);
        xmlConfigParser values;
        values.load(folder_.write("scoring.xml", "<xui><kMatchTwoMatchItem>" + std::to_string(kPointsPerPair)
                                                     + "</kMatchTwoMatchItem></xui>"));
        score.loadValues(values);
        host.score = &score;
        placeholder = screen_.byId("screenboard");
        board = kelMatchTwoBoard::cast(level_.byId("content"));
        standInFor(placeholder, board);
        crtSrand(7);
        game->takeContent(board);
        game->start({});
    }
    // Undoes the constructor in reverse: the game lets go of the level, then the board hands back
    // the placeholder's place, and retired nodes are released last, while both documents still
    // exist.
    ~PairsScreen()
    {
        game->releaseLevel();
        giveBackPlace(board, placeholder);
        releaseRetiredNodes();
    }
    // A copy would share the game while the game still points at the original's host.
    PairsScreen(const PairsScreen&) = delete;
    PairsScreen& operator=(const PairsScreen&) = delete;

    // Button 1 presses; a motion event carries no button.
    void press(const kelMatchTwoTile& tile) { send(XUI_EVENT_MOUSEBUTTONDOWN, tile, 1); }
    void move(const kelMatchTwoTile& tile) { send(XUI_EVENT_MOUSEMOTION, tile, 0); }
    // Hits the centre of the tile's absolute rect, e.g. x 150 and w 100 give x 200; the const_cast
    // lets getRect be called on a tile passed as const.
    void send(int32_t type, const kelMatchTwoTile& tile, uint8_t button)
    {
        const xuiRect r = const_cast<kelMatchTwoTile&>(tile).getRect(true);
        xuiEventTraversal(mouseEvent(type, r.x + r.w / 2, r.y + r.h / 2, button)).traverse(screen_.document());
    }
    // t accumulates in float, so 1.0 s at 1/30 runs about 30 frames; host.now advances after each
    // update, so the next frame reads the new tick.
    void run(float seconds, float dt = 1.0f / 30.0f)
    {
        for (float t = 0.0f; t < seconds; t += dt) {
            xuiUpdateTraversal(dt).traverse(screen_.document());
            host.now += static_cast<uint32_t>(dt * 1000.0f);
        }
    }
    // The two tiles of value, in the order they were dealt.
    std::vector<kelMatchTwoTile*> tilesOf(int32_t value) const
    {
        std::vector<kelMatchTwoTile*> found;
        // Scans the tiles in deal order and matches on face().value only, so tiles of another
        // group but the same value would also be returned.
        for (kelMatchTwoTile* tile : board->tiles())
            if (tile->face().value == value)
                found.push_back(tile);
        return found;
    }
    xuiLabel* label(const char* id) const { return screen_.byId<xuiLabel>(id); }
    // The ids of the labels shown.
    std::vector<std::string> shownLabels() const
    {
        std::vector<std::string> shown;
        // Ids are checked in this fixed order, so the result is compared against a list in the
        // same order whatever showed first.
        for (const char* id : {"ident", "colour", "type", "used", "miss", "match", "end", "matchof", "matchedin"})
            if (label(id)->hasFlags(XUI_FLAG_RENDER))
                shown.push_back(id);
        return shown;
    }

    PairsHost host;
    kelScore score;
    kelMatchTwoGame* game = nullptr;
    kelMatchTwoBoard* board = nullptr;
    xuiNode* placeholder = nullptr;

private:
    // Declared before screen_ and level_, so it is built first and destroyed last; the constructor
    // body writes and loads the scoring file from it.
    ScratchFolder folder_;
    GameDocument screen_;
    GameDocument level_;
};

// The level's board keeps its own kind, pair count and grid from its text, but takes the screen
// board's rect and labels; the game still treats the placeholder as its screen board.
TEST(kelMatchTwoBoardTest, TheLevelsBoardTakesTheScreensSettingsAndKeepsItsOwnGrid)
{
    PairsScreen screen;
    const kelMatchTwoBoard& board = *screen.board;
    EXPECT_EQ(board.kind(), MATCHTWO_SAME_TYPE);
    EXPECT_EQ(board.pairsCount(), 3);
    EXPECT_EQ(board.columns(), 3);
    EXPECT_EQ(board.label(kelMatchTwoBoard::LABEL_MISS), screen.label("miss"));
    EXPECT_EQ(board.label(kelMatchTwoBoard::LABEL_END_FORMAT), screen.label("matchedin"));
    EXPECT_EQ(screen.game->screenBoard(), screen.placeholder);
    EXPECT_EQ(screen.game->congratulations(), screen.label("end"));
    EXPECT_EQ(screen.board->storedRect(), (xuiRect{100, 50, 400, 300}));
    // The grid of 300 x 200 is centred in the board.
    std::vector<xuiRect> places;
    // Three columns of 100 make 300 and two rows make 200, so in a 400 x 300 board the grid starts
    // (400 - 300) / 2 = 50 across and (300 - 200) / 2 = 50 down; the last tile, column 2 of row 1,
    // lands at 50 + 200 = 250, 50 + 100 = 150.
    for (kelMatchTwoTile* tile : board.tiles())
        places.push_back(tile->storedRect());
    EXPECT_EQ(places.front(), (xuiRect{50, 50, 100, 100}));
    EXPECT_EQ(places.back(), (xuiRect{250, 150, 100, 100}));
    // Before any press only the instruction label of the board's kind, sametype here, shows.
    EXPECT_EQ(screen.shownLabels(), std::vector<std::string>{"type"}) << "the kind's instruction";
}

// Each resolved pair of presses is one try: the miss of 1 with 2, then the pairs of 1, 2 and 3,
// make the four of "Solved in 4 tries".
TEST(kelMatchTwoBoardTest, ASeededLevelIsSolvedPairByPairAndEndsAfterItsLine)
{
    PairsScreen screen;
    PairsScreen again;
    // Both screens were seeded with 7 before dealing, so their tile values match position by
    // position.
    for (std::size_t i = 0; i < screen.board->tiles().size(); ++i)
        EXPECT_EQ(screen.board->tiles()[i]->face().value, again.board->tiles()[i]->face().value) << "the same deal";

    const std::vector<kelMatchTwoTile*> ones = screen.tilesOf(1);
    const std::vector<kelMatchTwoTile*> twos = screen.tilesOf(2);
    // 1 and 2 do not pair; after a second of frames the check has run and only the miss label
    // shows.
    screen.press(*ones[0]);
    screen.press(*twos[0]);
    screen.run(1.0f);
    EXPECT_EQ(screen.shownLabels(), std::vector<std::string>{"miss"});
    // After the miss ones[0] is face down again, so it can start the first pair; the miss label
    // gives way to the instruction.
    screen.press(*ones[0]);
    EXPECT_EQ(screen.shownLabels(), std::vector<std::string>{"type"}) << "the instruction until the first pair";
    screen.press(*ones[1]);
    screen.run(1.0f);
    // A matched tile stops rendering once its check resolves within the second of frames.
    EXPECT_FALSE(ones[0]->hasFlags(XUI_FLAG_RENDER));
    EXPECT_EQ(screen.label("match")->caption(), "Pairs found: 1");
    EXPECT_EQ(screen.score.score(), kPointsPerPair);
    // Each pair is followed by a second of frames so its check resolves before the next pair is
    // pressed.
    for (int value : {2, 3}) {
        for (kelMatchTwoTile* tile : screen.tilesOf(value))
            screen.press(*tile);
        screen.run(1.0f);
    }
    EXPECT_EQ(screen.shownLabels(), std::vector<std::string>{"end"});
    EXPECT_EQ(screen.label("end")->caption(), "Solved in 4 tries");
    EXPECT_EQ(screen.score.score(), 3 * kPointsPerPair);
    // Each pair's points may raise the player's rank.
    const std::vector<std::string> won = {"scored", "scored", "scored", "hud 0 1 1"};
    // Points came once per pair; the HUD call follows the last pair, and finished has not been
    // sent yet.
    EXPECT_EQ(screen.host.calls, won);
    EXPECT_FALSE(screen.game->takesClicks());
    // finished arrives only after the end wait of kEndSeconds has run out.
    screen.run(kelMatchTwoPlay::kEndSeconds);
    std::vector<std::string> finished = won;
    finished.push_back("finished");
    EXPECT_EQ(screen.host.calls, finished);
}

// The format lines are data: whatever they hold, the count is written safely and the line is cut.
TEST(kelMatchTwoBoardTest, AFormatLineFromDataIsWrittenSafelyAndCut)
{
    struct Case {
        std::string format;
        std::string line;
    };
    const std::string longTail(200, 'x');
    // The first case keeps only the text up to and including the first %d and drops every
    // conversion after it; the second turns %% into one %; the third expects kFeedbackLength
    // characters in all, the digit plus kFeedbackLength - 1 characters of the tail.
    const Case cases[] = {
        {"Found %d %s%s%n%d", "Found 1 "},
        {"100%% sure: %d", "100% sure: 1"},
        {"%d" + longTail, "1" + longTail.substr(0, kelMatchTwoBoard::kFeedbackLength - 1)},
    };
    for (const Case& c : cases) {
        // A fresh screen per case, since the format is set when the screen is built.
        PairsScreen screen(c.format);
        // Matching the pair of 1 and running a second writes the match line with a count of 1.
        for (kelMatchTwoTile* tile : screen.tilesOf(1))
            screen.press(*tile);
        screen.run(1.0f);
        EXPECT_EQ(screen.label("match")->caption(), c.line) << c.format;
    }
}

// The pointer lights only a card a click would turn; a press turns a card without a move first.
TEST(kelMatchTwoBoardTest, ThePointerLightsOnlyACardThatAClickWouldTurn)
{
    PairsScreen screen;
    const std::vector<kelMatchTwoTile*> ones = screen.tilesOf(1);
    // No motion event came before this press, yet the play already holds the card as its first.
    screen.press(*ones[0]);
    EXPECT_EQ(screen.board->play().first(), screen.board->cardOf(ones[0]));
    // Half a second of frames before the pointer moves over ones[1].
    screen.run(0.5f);
    screen.move(*ones[1]);
    EXPECT_EQ(ones[1]->look(), kelMatchTwoTile::LOOK_HOVERED);
    // Moving onto a card already face up lights nothing and takes the light off the card the
    // pointer left.
    screen.move(*ones[0]);
    EXPECT_EQ(ones[0]->look(), kelMatchTwoTile::LOOK_REST) << "a card already up";
    EXPECT_EQ(ones[1]->look(), kelMatchTwoTile::LOOK_REST) << "the pointer left it";
}

// Giving up after one press: the second press is ignored, every tile stops rendering, nothing is
// scored and the host hears nothing, not even finished.
TEST(kelMatchTwoBoardTest, GivingUpStopsPlayAndTellsNoOne)
{
    PairsScreen screen;
    const std::vector<kelMatchTwoTile*> ones = screen.tilesOf(1);
    screen.press(*ones[0]);
    screen.game->giveUp();
    screen.press(*ones[1]);
    screen.run(5.0f);
    for (const kelMatchTwoTile* tile : screen.board->tiles())
        EXPECT_FALSE(tile->hasFlags(XUI_FLAG_RENDER));
    EXPECT_EQ(screen.score.score(), 0);
    EXPECT_TRUE(screen.host.calls.empty());
}

} // namespace
} // namespace kel::test
