// The game's element table: every name makes a node with its class's type id and engine kinds,
// no other name makes anything, and kinds are tested derived classes first, containers last.
#include "game/kelElementTable.h"

#include "game/kelClock.h"
#include "game/kelCluesFoundContainer.h"
#include "game/kelFloatingPoints.h"
#include "game/kelHint.h"
#include "game/kelPda.h"
#include "game/kelScore.h"
#include "game/kelXMLExtension.h"
#include "xui/xuiNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace kel {
namespace {

// One row of the table: the element name, the game type id it must report, and which of the seven
// engine kinds isKindOf must answer true for.
struct ExpectedElement {
    const char* name;
    int32_t typeId;
    std::vector<int32_t> engineKinds; // of 2, 3, 5, 6, 8, 10, 18
};

// These sets are shared by most rows. Every row holds kind 2 except levels, mission and missions,
// which hold only 5.
const std::vector<int32_t> kControl{2};
const std::vector<int32_t> kButton{2, 3};
const std::vector<int32_t> kImage{2, 8};
const std::vector<int32_t> kContainer{2, 5};

// The element names in the order they are compared, with what each class counts as.
const ExpectedElement kExpected[] = {
    {"allbutton", 101, kButton},
    {"clock", 102, kControl},
    {"container", 5, kContainer},
    {"dialogimg", 103, kControl},
    {"editbox", 104, kControl},
    {"eyespyanimation", 105, kImage},
    {"eyespyarea", 106, kContainer},
    {"eyespyimage", 107, kImage},
    {"eyespyset", 110, kControl},
    {"interactiveset", 173, kControl},
    {"interactivestart", 175, kImage},
    {"interactiveend", 176, kImage},
    {"eyespyobjects", 108, kContainer},
    {"eyespyplaylist", 109, kContainer},
    {"spotdiffgame", 114, kContainer},
    {"spotdiffobjects", 113, kContainer},
    {"spotdiffobject", 112, kImage},
    {"tilegame", 115, kContainer},
    {"tilegameobjects", 117, kContainer},
    {"tilegameobject", 116, kImage},
    {"tilerotgame", 118, kContainer},
    {"tilerotgameobjects", 120, kContainer},
    {"tilerotgameobject", 119, kImage},
    {"wordsearchgame", 125, kContainer},
    {"wordsearchgametiles", 127, kContainer},
    {"wordsearchgametile", 126, kControl},
    {"matchtwogame", 132, kContainer},
    {"matchtwogameboard", 134, kContainer},
    {"matchtwogametile", 133, kControl},
    {"matchthreegame", 135, kContainer},
    {"matchthreegameboard", 139, kContainer},
    {"matchthreegametile", 136, kControl},
    {"matchthreegameitem", 137, kImage},
    {"matchthreegameitemtype", 138, kControl},
    {"simonsaysgame", 143, kContainer},
    {"simonsaysgameobjects", 145, kContainer},
    {"simonsaysgameobject", 144, kButton},
    {"blockpuzzlegame", 140, kContainer},
    {"blockpuzzlegameboard", 142, kContainer},
    {"blockpuzzlegameblock", 141, kControl},
    {"placegame", 148, kContainer},
    {"placegameobjects", 147, kContainer},
    {"placegameobject", 146, kImage},
    {"finalblockpuzzlegame", 158, kContainer},
    {"finaljswgame", 163, kContainer},
    {"finalpuzzle", 152, kContainer},
    {"finalpuzzleobject", 153, kImage},
    {"finalsilhouettepuzzle", 155, kContainer},
    {"finalsilhouettepuzzleobject", 156, kImage},
    {"finalpuzzlescrollitembox", 157, kContainer},
    {"floatingpoints", 159, kControl},
    {"hscorerow", 160, kControl},
    {"hscoretable", 161, kContainer},
    {"imagefader", 162, kControl},
    {"jswgame", 164, kContainer},
    {"jswgamescrollbox", 165, kContainer},
    {"jswgamepiece", 166, kImage},
    {"jswgamepuzzle", 168, kContainer},
    {"jswimageinfo", 169, {2, 18}},
    {"specialitem1", 179, kImage},
    {"specialitem2", 178, kImage},
    {"hiddenitem", 177, kImage},
    {"level", 181, kControl},
    {"levels", 182, {5}},
    {"mission", 183, {5}},
    {"missions", 184, {5}},
    {"listbox", 185, kControl},
    {"leavedialog", 180, {2, 5, 6}},
    {"mainmenu", 186, kContainer},
    {"map", 187, kContainer},
    {"missiondialog", 188, kControl},
    {"pausebutton", 189, kButton},
    {"pda", 190, kContainer},
    {"playeronlist", 191, kControl},
    {"playerprofile", 192, kControl},
    {"quitbutton", 193, kButton},
    {"radiobutton", 194, kContainer},
    {"score", 197, kControl},
    {"slider", 198, {2, 10}},
    {"scenebutton", 195, kButton},
    {"unpausehotspot", 200, kControl},
    {"wincontainer", 201, kContainer},
    {"cluesfoundcontainer", 202, kContainer},
    {"haimage", 204, kImage},
    {"hahint", 111, kButton},
    {"minigamedoors", 203, kContainer},
};

// Plain linear search; the lists hold at most three kinds.
bool contains(const std::vector<int32_t>& kinds, int32_t kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The size is asserted first so the loop below can index both arrays. Failures name the row
// counted from 1.
TEST(kelElementTableTest, ListsTheElementsInComparisonOrder)
{
    const auto elements = gameElements();
    ASSERT_EQ(elements.size(), std::size(kExpected));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(elements[i].name, kExpected[i].name) << "row " << i + 1;
        EXPECT_EQ(elements[i].typeId, kExpected[i].typeId) << kExpected[i].name;
    }
}

TEST(kelElementTableTest, EveryNameMakesItsClassWithItsKinds)
{
    // The only engine kinds checked; each must be answered exactly as the row lists it.
    const int32_t engineKinds[] = {2, 3, 5, 6, 8, 10, 18};
    kelXMLExtension factory;
    for (const ExpectedElement& expected : kExpected) {
        SCOPED_TRACE(expected.name);
        // Markup names reach the factory without a prefix, so the rows are the bare names.
        const auto node = factory.createElement(expected.name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->typeId(), expected.typeId);
        for (int32_t kind : engineKinds)
            EXPECT_EQ(node->isKindOf(kind), contains(expected.engineKinds, kind)) << "kind " << kind;
        // A game class answers its own id and never another game class's, its base's included.
        for (const ExpectedElement& other : kExpected) {
            // Only ids above 100 are game classes. The "container" row, with id 5, is skipped here
            // since it is covered by the engine kinds above.
            if (other.typeId > 100) {
                EXPECT_EQ(node->isKindOf(other.typeId), other.typeId == expected.typeId) << "kind " << other.typeId;
            }
        }
        EXPECT_FALSE(node->isKindOf(KEL_TYPE_INTERACTIVEITEM));
        EXPECT_FALSE(node->isKindOf(0));
    }
}

TEST(kelElementTableTest, NamesAndTypeIdsAreUnique)
{
    std::set<std::string_view> names;
    std::set<int32_t> ids;
    for (const kelElement& element : gameElements()) {
        // insert reports false for a name or id already seen, which marks a duplicate.
        EXPECT_TRUE(names.insert(element.name).second) << element.name;
        EXPECT_TRUE(ids.insert(element.typeId).second) << element.name;
    }
}

TEST(kelElementTableTest, NoOtherNameMakesANode)
{
    kelXMLExtension factory;
    // Matching is exact. Changed case, stray spaces, the prefixed form, a shorter or longer
    // spelling, the empty name and plain engine element names all make nothing, through both the
    // factory and findGameElement.
    for (const char* name : {"EyeSpyArea", "EYESPYAREA", "eyespyarea ", " eyespyarea", "vnr:eyespyarea", "eyespy",
                             "hiddenitems", "", "image", "button", "label", "xui", "group", "texture", "finaljigsawgame"}) {
        EXPECT_EQ(factory.createElement(name), nullptr) << '"' << name << '"';
        EXPECT_EQ(findGameElement(name), nullptr) << '"' << name << '"';
    }
}

// Index of the first reader with this kind in gameKindReaders, or -1 when there is none.
int positionOf(int32_t kind)
{
    const auto readers = gameKindReaders();
    const auto found = std::find_if(readers.begin(), readers.end(),
                                    [kind](const kelKindReader& reader) { return reader.kind == kind; });
    return found != readers.end() ? static_cast<int>(found - readers.begin()) : -1;
}

TEST(kelElementTableTest, EveryElementKindIsTestedOnce)
{
    const auto readers = gameKindReaders();
    // Multisets keep duplicates, so the comparison fails both on a kind read twice and on a kind
    // with no reader.
    std::multiset<int32_t> kinds;
    for (const kelKindReader& reader : readers)
        kinds.insert(reader.kind);
    std::multiset<int32_t> elementIds;
    for (const kelElement& element : gameElements())
        elementIds.insert(element.typeId);
    EXPECT_EQ(kinds, elementIds);
}

TEST(kelElementTableTest, DerivedKindsAreTestedBeforeTheirBasesAndContainersLast)
{
    // Each pair is a derived kind and its base kind, and the derived kind's reader must come
    // first.
    const std::pair<int32_t, int32_t> derivedBeforeBase[] = {
        {KEL_TYPE_EYESPYANIMATION, KEL_TYPE_EYESPYIMAGE},
        {KEL_TYPE_INTERACTIVESTARTITEM, KEL_TYPE_EYESPYIMAGE},
        {KEL_TYPE_INTERACTIVEENDITEM, KEL_TYPE_EYESPYIMAGE},
        {KEL_TYPE_INTERACTIVESET, KEL_TYPE_EYESPYSET},
        {KEL_TYPE_FINALBLOCKPUZZLEGAME, KEL_TYPE_BLOCKPUZZLEGAME},
        {KEL_TYPE_FINALJIGSAWGAME, KEL_TYPE_JIGSAWGAME},
        {KEL_TYPE_FINALSILHOUETTEPUZZLE, KEL_TYPE_FINALPUZZLE},
        {KEL_TYPE_FINALSILHOUETTEPUZZLEOBJECT, KEL_TYPE_FINALPUZZLEOBJECT},
        {KEL_TYPE_SPECIALITEM2, KEL_TYPE_SPECIALITEM1},
        {KEL_TYPE_HIDDENITEM, KEL_TYPE_SPECIALITEM1},
    };
    for (const auto& [derived, base] : derivedBeforeBase) {
        // Asserting that the derived reader exists keeps a missing one, at -1, from passing the
        // less-than check.
        ASSERT_GE(positionOf(derived), 0) << derived;
        EXPECT_LT(positionOf(derived), positionOf(base)) << derived << " before " << base;
    }
    // The container reader must be the last one in the list.
    EXPECT_EQ(positionOf(XUI_TYPE_CONTAINER), static_cast<int>(gameKindReaders().size()) - 1);
}

TEST(kelElementTableTest, GameContainersWithoutAReaderReachTheContainerReader)
{
    struct Case {
        const char* name;
        int32_t decidingKind; // 0: no game reader at all
    };
    // decidingKind is the kind of the reader findKindReader picks for a freshly made node. Mission
    // and eyespyobjects fall through to the container reader, while eyespyanimation gets no reader
    // at all.
    const Case cases[] = {
        {"container", XUI_TYPE_CONTAINER},   {"eyespyobjects", XUI_TYPE_CONTAINER},
        {"leavedialog", KEL_TYPE_LEAVEDIALOG}, {"mission", XUI_TYPE_CONTAINER},
        {"missions", KEL_TYPE_MISSIONS},     {"map", KEL_TYPE_MAP},
        {"pausebutton", KEL_TYPE_PAUSEBUTTON}, {"eyespyanimation", 0},
        {"score", KEL_TYPE_SCORE},           {"jswimageinfo", KEL_TYPE_JIGSAWIMAGEINFO},
    };
    kelXMLExtension factory;
    for (const Case& c : cases) {
        const auto node = factory.createElement(c.name);
        // Every name here is in the table, so the node exists to dereference.
        const kelKindReader* reader = findKindReader(*node);
        EXPECT_EQ(reader != nullptr ? reader->kind : 0, c.decidingKind) << c.name;
    }
}

TEST(kelElementTableTest, TheHudElementsMakeTheirClassesAndTheirClassesReadThem)
{
    struct Case {
        const char* name;
        std::type_index made;
    };
    const Case cases[] = {
        {"score", typeid(kelScore)},   {"floatingpoints", typeid(kelFloatingPoints)},
        {"pda", typeid(kelPda)},       {"hahint", typeid(kelHint)},
        {"clock", typeid(kelClock)},   {"cluesfoundcontainer", typeid(kelCluesFoundContainer)},
    };
    kelXMLExtension factory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto node = factory.createElement(c.name);
        ASSERT_NE(node, nullptr);
        // typeid on the dereferenced node gives its dynamic class, so the exact class is checked
        // and not only a base.
        EXPECT_EQ(std::type_index(typeid(*node)), c.made);
        const kelKindReader* reader = findKindReader(*node);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->kind, node->typeId());
        // Each HUD class is read by its own reader, in pass 1.
        EXPECT_EQ(reader->pass, 1);
    }
}

} // namespace
} // namespace kel
