/*
 * Describes every game element for the document reader. kElements ties each element name to its
 * type id, family and factory. kReaders ties kinds to the attribute reader used for a node, and
 * each reader row also carries a pass number, 0 for the rows the table marks as read at the start
 * tag. familyKinds gives the base kinds each family counts as. Every lookup walks a table in order
 * and takes the first matching row.
 */
#include "kelElementTable.h"

#include "kelClock.h"
#include "kelCluesFoundContainer.h"
#include "kelFloatingPoints.h"
#include "kelHScoreRow.h"
#include "kelHScoreTable.h"
#include "kelHint.h"
#include "kelLeaveDialog.h"
#include "kelLevel.h"
#include "kelMainMenu.h"
#include "kelMap.h"
#include "kelMissionDialog.h"
#include "kelMissionLevels.h"
#include "kelMissions.h"
#include "kelPda.h"
#include "kelPlayerOnList.h"
#include "kelPlayerProfile.h"
#include "kelSceneButton.h"
#include "kelScore.h"
#include "kelXMLExtension.h"
#include "hiddenobject/kelEyeSpyAnimation.h"
#include "hiddenobject/kelEyeSpyArea.h"
#include "hiddenobject/kelEyeSpyImage.h"
#include "hiddenobject/kelEyeSpyObjects.h"
#include "hiddenobject/kelEyeSpyPlaylist.h"
#include "hiddenobject/kelEyeSpySet.h"
#include "hiddenobject/kelInteractiveItem.h"
#include "hiddenobject/kelInteractiveSet.h"
#include "hiddenobject/kelInteractiveStartItem.h"
#include "hiddenobject/kelSpecialItem1.h"
#include "minigames/doors/kelMiniGameDoors.h"
#include "minigames/kelPuzzleGame.h"
#include "minigames/jigsaw/kelJigSawGame.h"
#include "minigames/jigsaw/kelJigSawGamePiece.h"
#include "minigames/jigsaw/kelJigSawGamePuzzle.h"
#include "minigames/jigsaw/kelJigSawGameScrollBox.h"
#include "minigames/jigsaw/kelJigSawImageInfo.h"
#include "minigames/matchtwo/kelMatchTwoBoard.h"
#include "minigames/matchtwo/kelMatchTwoGame.h"
#include "minigames/matchtwo/kelMatchTwoTile.h"
#include "minigames/matchthree/kelMatchThreeGame.h"
#include "minigames/matchthree/kelMatchThreeGameBoard.h"
#include "minigames/matchthree/kelMatchThreeGameItem.h"
#include "minigames/matchthree/kelMatchThreeGameItemType.h"
#include "minigames/matchthree/kelMatchThreeGameTile.h"
#include "minigames/spotdiff/kelSpotDiffGame.h"
#include "minigames/spotdiff/kelSpotDiffObject.h"
#include "minigames/spotdiff/kelSpotDiffObjects.h"
#include "minigames/tilerotate/kelTileRotGame.h"
#include "minigames/tilerotate/kelTileRotGameObject.h"
#include "minigames/tilerotate/kelTileRotGameObjects.h"
#include "minigames/tileswap/kelTileGame.h"
#include "minigames/tileswap/kelTileGameObject.h"
#include "minigames/tileswap/kelTileGameObjects.h"
#include "xui/game/kelAllButton.h"
#include "xui/game/kelDialogImage.h"
#include "xui/game/kelEditBox.h"
#include "xui/game/kelImage.h"
#include "xui/game/kelImageFader.h"
#include "xui/game/kelListBox.h"
#include "xui/game/kelPauseButton.h"
#include "xui/game/kelQuitButton.h"
#include "xui/game/kelRadioButton.h"
#include "xui/game/kelSlider.h"
#include "xui/game/kelUnpauseHotSpot.h"
#include "xui/game/kelWinContainer.h"
#include "xui/xuiContainer.h"
#include "xui/xuiTypes.h"

#include <algorithm>

namespace kel {

namespace {

// Default-constructs the node. One instantiation per class gives a plain factory function that the
// table can store.
template <typename Node>
std::unique_ptr<xuiNode> make()
{
    // The returned pointer owns the new node.
    return std::make_unique<Node>();
}

// A puzzle game whose play is not built yet: its screen opens and can be skipped.
template <int32_t TypeId>
std::unique_ptr<xuiNode> makePuzzleGame()
{
    // The type id is a template argument because a factory takes no arguments. Each puzzle id
    // therefore gets its own function, which builds kelPuzzleGame with that id.
    return std::make_unique<kelPuzzleGame>(TypeId);
}

// A game class's own reader: a member readAttributes(attributes, cache).
template <typename Node>
void readAs(xuiNode* node, const kelElementReading& reading)
{
    // The cast is unchecked. findKindReader only returns a row for a node that answers its kind,
    // so a row must name a class that every node answering its kind is or derives from. The
    // special item 2 and hidden item rows use the base reader of kelSpecialItem1 for this reason.
    static_cast<Node*>(node)->readAttributes(reading.attributes, reading.cache);
}

// "center" measures the parent.
void readAllButton(xuiNode* node, const kelElementReading& reading)
{
    // The button receives the parent as well as the attributes and the cache.
    static_cast<kelAllButton*>(node)->readAttributes(reading.attributes, reading.cache, reading.parent);
}

// Which attributes a level takes depends on the level set it is listed in.
void readLevel(xuiNode* node, const kelElementReading& reading)
{
    // A level is read with its parent and without the cache.
    static_cast<kelLevel*>(node)->readAttributes(reading.attributes, reading.parent);
}

// Recorded so that a pause overlay written after its button finds it.
void readPauseButton(xuiNode* node, const kelElementReading& reading)
{
    readAs<kelPauseButton>(node, reading);
    // Recorded after the button's own attributes are read.
    reading.factory.recordPauseButton(node);
}

// The reader of the last row, reached by every container that no earlier reader row matched. It
// links the container to a pause button when the factory returns one for it.
void linkPauseOverlay(xuiNode* node, const kelElementReading& reading)
{
    xuiContainer* container = xuiContainer::cast(node);
    if (!container)
        return;
    // Only a pause button is linked. Anything else the factory returns, or null, is ignored.
    if (kelPauseButton* button = kelPauseButton::cast(reading.factory.linkPauseOverlay(*container)))
        button->setOverlay(container);
}

using F = kelFamily;

// Each row holds a name, a type id, a family and a factory. A null factory still gives the name
// its type id and family. Several puzzle games share kelPuzzleGame through makePuzzleGame, and the
// final puzzles and their parts have no factory at all.
constexpr kelElement kElements[] = {
    {"allbutton", KEL_TYPE_ALLBUTTON, F::Button, make<kelAllButton>},
    {"clock", KEL_TYPE_CLOCK, F::Control, make<kelClock>},
    {"container", XUI_TYPE_CONTAINER, F::Container, make<xuiContainer>},
    {"dialogimg", KEL_TYPE_DIALOGIMAGE, F::Control, make<kelDialogImage>},
    {"editbox", KEL_TYPE_EDITBOX, F::Control, make<kelEditBox>},
    {"eyespyanimation", KEL_TYPE_EYESPYANIMATION, F::Image, make<kelEyeSpyAnimation>},
    {"eyespyarea", KEL_TYPE_EYESPYAREA, F::Container, make<kelEyeSpyArea>},
    {"eyespyimage", KEL_TYPE_EYESPYIMAGE, F::Image, make<kelEyeSpyImage>},
    {"eyespyset", KEL_TYPE_EYESPYSET, F::Control, make<kelEyeSpySet>},
    {"interactiveset", KEL_TYPE_INTERACTIVESET, F::Control, make<kelInteractiveSet>},
    {"interactivestart", KEL_TYPE_INTERACTIVESTARTITEM, F::Image, make<kelInteractiveStartItem>},
    {"interactiveend", KEL_TYPE_INTERACTIVEENDITEM, F::Image, make<kelInteractiveEndItem>},
    {"eyespyobjects", KEL_TYPE_EYESPYOBJECTS, F::Container, make<kelEyeSpyObjects>},
    {"eyespyplaylist", KEL_TYPE_EYESPYPLAYLIST, F::Container, make<kelEyeSpyPlaylist>},
    {"spotdiffgame", KEL_TYPE_SPOTDIFFGAME, F::Container, make<kelSpotDiffGame>},
    {"spotdiffobjects", KEL_TYPE_SPOTDIFFOBJECTS, F::Container, make<kelSpotDiffObjects>},
    {"spotdiffobject", KEL_TYPE_SPOTDIFFOBJECT, F::Image, make<kelSpotDiffObject>},
    {"tilegame", KEL_TYPE_TILEGAME, F::Container, make<kelTileGame>},
    {"tilegameobjects", KEL_TYPE_TILEGAMEOBJECTS, F::Container, make<kelTileGameObjects>},
    {"tilegameobject", KEL_TYPE_TILEGAMEOBJECT, F::Image, make<kelTileGameObject>},
    {"tilerotgame", KEL_TYPE_TILEROTGAME, F::Container, make<kelTileRotGame>},
    {"tilerotgameobjects", KEL_TYPE_TILEROTGAMEOBJECTS, F::Container, make<kelTileRotGameObjects>},
    {"tilerotgameobject", KEL_TYPE_TILEROTGAMEOBJECT, F::Image, make<kelTileRotGameObject>},
    {"wordsearchgame", KEL_TYPE_WORDSEARCHGAME, F::Container, makePuzzleGame<KEL_TYPE_WORDSEARCHGAME>},
    {"wordsearchgametiles", KEL_TYPE_WORDSEARCHGAMETILES, F::Container, nullptr},
    {"wordsearchgametile", KEL_TYPE_WORDSEARCHGAMETILE, F::Control, nullptr},
    {"matchtwogame", KEL_TYPE_MATCHTWOGAME, F::Container, make<kelMatchTwoGame>},
    {"matchtwogameboard", KEL_TYPE_MATCHTWOGAMEBOARD, F::Container, make<kelMatchTwoBoard>},
    {"matchtwogametile", KEL_TYPE_MATCHTWOGAMETILE, F::Control, make<kelMatchTwoTile>},
    {"matchthreegame", KEL_TYPE_MATCHTHREEGAME, F::Container, make<kelMatchThreeGame>},
    {"matchthreegameboard", KEL_TYPE_MATCHTHREEGAMEBOARD, F::Container, make<kelMatchThreeGameBoard>},
    {"matchthreegametile", KEL_TYPE_MATCHTHREEGAMETILE, F::Control, make<kelMatchThreeGameTile>},
    {"matchthreegameitem", KEL_TYPE_MATCHTHREEGAMEITEM, F::Image, make<kelMatchThreeGameItem>},
    {"matchthreegameitemtype", KEL_TYPE_MATCHTHREEGAMEITEMTYPE, F::Control, make<kelMatchThreeGameItemType>},
    {"simonsaysgame", KEL_TYPE_SIMONSAYSGAME, F::Container, makePuzzleGame<KEL_TYPE_SIMONSAYSGAME>},
    {"simonsaysgameobjects", KEL_TYPE_SIMONSAYSGAMEOBJECTS, F::Container, nullptr},
    {"simonsaysgameobject", KEL_TYPE_SIMONSAYSGAMEOBJECT, F::Button, nullptr},
    {"blockpuzzlegame", KEL_TYPE_BLOCKPUZZLEGAME, F::Container, makePuzzleGame<KEL_TYPE_BLOCKPUZZLEGAME>},
    {"blockpuzzlegameboard", KEL_TYPE_BLOCKPUZZLEGAMEBOARD, F::Container, nullptr},
    {"blockpuzzlegameblock", KEL_TYPE_BLOCKPUZZLEGAMEBLOCK, F::Control, nullptr},
    {"placegame", KEL_TYPE_PLACEGAME, F::Container, makePuzzleGame<KEL_TYPE_PLACEGAME>},
    {"placegameobjects", KEL_TYPE_PLACEGAMEOBJECTS, F::Container, nullptr},
    {"placegameobject", KEL_TYPE_PLACEGAMEOBJECT, F::Image, nullptr},
    {"finalblockpuzzlegame", KEL_TYPE_FINALBLOCKPUZZLEGAME, F::Container, nullptr},
    {"finaljswgame", KEL_TYPE_FINALJIGSAWGAME, F::Container, nullptr},
    {"finalpuzzle", KEL_TYPE_FINALPUZZLE, F::Container, nullptr},
    {"finalpuzzleobject", KEL_TYPE_FINALPUZZLEOBJECT, F::Image, nullptr},
    {"finalsilhouettepuzzle", KEL_TYPE_FINALSILHOUETTEPUZZLE, F::Container, nullptr},
    {"finalsilhouettepuzzleobject", KEL_TYPE_FINALSILHOUETTEPUZZLEOBJECT, F::Image, nullptr},
    {"finalpuzzlescrollitembox", KEL_TYPE_FINALPUZZLESCROLLITEMBOX, F::Container, nullptr},
    {"floatingpoints", KEL_TYPE_FLOATINGPOINTS, F::Control, make<kelFloatingPoints>},
    {"hscorerow", KEL_TYPE_HSCOREROW, F::Control, make<kelHScoreRow>},
    {"hscoretable", KEL_TYPE_HSCORETABLE, F::Container, make<kelHScoreTable>},
    {"imagefader", KEL_TYPE_IMAGEFADER, F::Control, make<kelImageFader>},
    {"jswgame", KEL_TYPE_JIGSAWGAME, F::Container, make<kelJigSawGame>},
    {"jswgamescrollbox", KEL_TYPE_JIGSAWGAMESCROLLBOX, F::Container, make<kelJigSawGameScrollBox>},
    {"jswgamepiece", KEL_TYPE_JIGSAWGAMEPIECE, F::Image, make<kelJigSawGamePiece>},
    {"jswgamepuzzle", KEL_TYPE_JIGSAWGAMEPUZZLE, F::Container, make<kelJigSawGamePuzzle>},
    {"jswimageinfo", KEL_TYPE_JIGSAWIMAGEINFO, F::Resource, make<kelJigSawImageInfo>},
    {"specialitem1", KEL_TYPE_SPECIALITEM1, F::Image, make<kelSpecialItem1>},
    {"specialitem2", KEL_TYPE_SPECIALITEM2, F::Image, make<kelSpecialItem2>},
    {"hiddenitem", KEL_TYPE_HIDDENITEM, F::Image, make<kelHiddenItem>},
    {"level", KEL_TYPE_LEVEL, F::Control, make<kelLevel>},
    {"levels", KEL_TYPE_LEVELS, F::DataContainer, make<kelLevels>},
    {"mission", KEL_TYPE_MISSION, F::DataContainer, make<kelMission>},
    {"missions", KEL_TYPE_MISSIONS, F::DataContainer, make<kelMissions>},
    {"listbox", KEL_TYPE_LISTBOX, F::Control, make<kelListBox>},
    {"leavedialog", KEL_TYPE_LEAVEDIALOG, F::Dialog, make<kelLeaveDialog>},
    {"mainmenu", KEL_TYPE_MAINMENU, F::Container, make<kelMainMenu>},
    {"map", KEL_TYPE_MAP, F::Container, make<kelMap>},
    {"missiondialog", KEL_TYPE_MISSIONDIALOG, F::Control, make<kelMissionDialog>},
    {"pausebutton", KEL_TYPE_PAUSEBUTTON, F::Button, make<kelPauseButton>},
    {"pda", KEL_TYPE_PDA, F::Container, make<kelPda>},
    {"playeronlist", KEL_TYPE_PLAYERONLIST, F::Control, make<kelPlayerOnList>},
    {"playerprofile", KEL_TYPE_PLAYERPROFILE, F::Control, make<kelVNR4PlayerProfile>},
    {"quitbutton", KEL_TYPE_QUITBUTTON, F::Button, make<kelQuitButton>},
    {"radiobutton", KEL_TYPE_RADIOBUTTON, F::Container, make<kelRadioButton>},
    {"score", KEL_TYPE_SCORE, F::Control, make<kelScore>},
    {"slider", KEL_TYPE_SLIDER, F::Slider, make<kelSlider>},
    {"scenebutton", KEL_TYPE_SCENEBUTTON, F::Button, make<kelVantorSceneButton>},
    {"unpausehotspot", KEL_TYPE_UNPAUSEHOTSPOT, F::Control, make<kelUnpauseHotSpot>},
    {"wincontainer", KEL_TYPE_WINCONTAINER, F::Container, make<kelWinContainer>},
    {"cluesfoundcontainer", KEL_TYPE_CLUESFOUNDCONTAINER, F::Container, make<kelCluesFoundContainer>},
    {"haimage", KEL_TYPE_IMAGE, F::Image, make<kelImage>},
    {"hahint", KEL_TYPE_HINT, F::Button, make<kelHint>},
    {"minigamedoors", KEL_TYPE_MINIGAMEDOORS, F::Container, make<kelMiniGameDoors>},
};

// A game class counts as its own id and never as its game base class's, so the order matters
// only where a class would also match a later row; derived classes still come first, so that
// stays true when a class learns to answer more. Containers come last: every game container
// without a reader of its own falls through to the container reader.
constexpr kelKindReader kReaders[] = {
    {KEL_TYPE_ALLBUTTON, 1, readAllButton},
    {KEL_TYPE_CLOCK, 1, readAs<kelClock>},
    {KEL_TYPE_DIALOGIMAGE, 1, readAs<kelDialogImage>},
    {KEL_TYPE_EDITBOX, 1, readAs<kelEditBox>},
    {KEL_TYPE_EYESPYANIMATION, 1, nullptr},
    {KEL_TYPE_EYESPYAREA, 1, readAs<kelEyeSpyArea>},
    {KEL_TYPE_INTERACTIVESTARTITEM, 1, readAs<kelInteractiveStartItem>},
    {KEL_TYPE_INTERACTIVEENDITEM, 1, readAs<kelInteractiveItem>},
    {KEL_TYPE_EYESPYIMAGE, 0, readAs<kelEyeSpyImage>},
    {KEL_TYPE_INTERACTIVESET, 0, readAs<kelInteractiveSet>},
    {KEL_TYPE_EYESPYSET, 0, readAs<kelEyeSpySet>},
    {KEL_TYPE_EYESPYOBJECTS, 1, nullptr},
    {KEL_TYPE_EYESPYPLAYLIST, 1, readAs<kelEyeSpyPlaylist>},
    {KEL_TYPE_SPOTDIFFGAME, 1, readAs<kelSpotDiffGame>},
    // Plain values, the same in either pass: read at the start tag.
    {KEL_TYPE_SPOTDIFFOBJECTS, 0, readAs<kelSpotDiffObjects>},
    {KEL_TYPE_SPOTDIFFOBJECT, 0, readAs<kelSpotDiffObject>},
    {KEL_TYPE_TILEGAME, 1, readAs<kelTileGame>},
    {KEL_TYPE_TILEGAMEOBJECTS, 1, readAs<kelTileGameObjects>},
    {KEL_TYPE_TILEGAMEOBJECT, 1, nullptr},
    {KEL_TYPE_TILEROTGAME, 1, readAs<kelTileRotGame>},
    {KEL_TYPE_TILEROTGAMEOBJECTS, 1, readAs<kelTileRotGameObjects>},
    {KEL_TYPE_TILEROTGAMEOBJECT, 1, nullptr},
    {KEL_TYPE_WORDSEARCHGAME, 1, nullptr},
    {KEL_TYPE_WORDSEARCHGAMETILES, 1, nullptr},
    {KEL_TYPE_WORDSEARCHGAMETILE, 1, nullptr},
    {KEL_TYPE_MATCHTWOGAME, 1, readAs<kelMatchTwoGame>},
    {KEL_TYPE_MATCHTWOGAMEBOARD, 1, readAs<kelMatchTwoBoard>},
    {KEL_TYPE_MATCHTWOGAMETILE, 1, readAs<kelMatchTwoTile>},
    {KEL_TYPE_MATCHTHREEGAME, 1, readAs<kelMatchThreeGame>},
    {KEL_TYPE_MATCHTHREEGAMEBOARD, 1, readAs<kelMatchThreeGameBoard>},
    {KEL_TYPE_MATCHTHREEGAMETILE, 1, nullptr},
    {KEL_TYPE_MATCHTHREEGAMEITEM, 1, nullptr},
    {KEL_TYPE_MATCHTHREEGAMEITEMTYPE, 1, readAs<kelMatchThreeGameItemType>},
    {KEL_TYPE_SIMONSAYSGAME, 1, nullptr},
    {KEL_TYPE_SIMONSAYSGAMEOBJECTS, 1, nullptr},
    {KEL_TYPE_SIMONSAYSGAMEOBJECT, 1, nullptr},
    {KEL_TYPE_FINALBLOCKPUZZLEGAME, 1, nullptr},
    {KEL_TYPE_BLOCKPUZZLEGAME, 1, nullptr},
    {KEL_TYPE_BLOCKPUZZLEGAMEBOARD, 1, nullptr},
    {KEL_TYPE_BLOCKPUZZLEGAMEBLOCK, 1, nullptr},
    {KEL_TYPE_PLACEGAME, 1, nullptr},
    {KEL_TYPE_PLACEGAMEOBJECTS, 1, nullptr},
    {KEL_TYPE_PLACEGAMEOBJECT, 1, nullptr},
    {KEL_TYPE_FINALJIGSAWGAME, 1, nullptr},
    {KEL_TYPE_FINALSILHOUETTEPUZZLE, 1, nullptr},
    {KEL_TYPE_FINALSILHOUETTEPUZZLEOBJECT, 1, nullptr},
    {KEL_TYPE_FINALPUZZLE, 1, nullptr},
    {KEL_TYPE_FINALPUZZLEOBJECT, 1, nullptr},
    {KEL_TYPE_FINALPUZZLESCROLLITEMBOX, 1, nullptr},
    {KEL_TYPE_MINIGAMEDOORS, 1, readAs<kelMiniGameDoors>},
    {KEL_TYPE_FLOATINGPOINTS, 1, readAs<kelFloatingPoints>},
    {KEL_TYPE_HSCOREROW, 1, readAs<kelHScoreRow>},
    {KEL_TYPE_HSCORETABLE, 1, readAs<kelHScoreTable>},
    {KEL_TYPE_IMAGEFADER, 1, readAs<kelImageFader>},
    {KEL_TYPE_JIGSAWGAME, 1, readAs<kelJigSawGame>},
    {KEL_TYPE_JIGSAWGAMESCROLLBOX, 1, readAs<kelJigSawGameScrollBox>},
    // Plain values, the same in either pass: read at the start tag.
    {KEL_TYPE_JIGSAWGAMEPIECE, 0, readAs<kelJigSawGamePiece>},
    {KEL_TYPE_JIGSAWGAMEPUZZLE, 0, readAs<kelJigSawGamePuzzle>},
    {KEL_TYPE_JIGSAWIMAGEINFO, 1, readAs<kelJigSawImageInfo>},
    {KEL_TYPE_SPECIALITEM2, 1, readAs<kelSpecialItem1>},
    {KEL_TYPE_HIDDENITEM, 1, readAs<kelSpecialItem1>},
    {KEL_TYPE_SPECIALITEM1, 1, readAs<kelSpecialItem1>},
    {KEL_TYPE_LEVEL, 1, readLevel},
    {KEL_TYPE_LEVELS, 1, readAs<kelLevels>},
    {KEL_TYPE_MISSION, 1, nullptr},
    {KEL_TYPE_MISSIONS, 1, readAs<kelMissions>},
    {KEL_TYPE_LISTBOX, 1, readAs<kelListBox>},
    {KEL_TYPE_LEAVEDIALOG, 1, readAs<kelLeaveDialog>},
    {KEL_TYPE_MAINMENU, 1, readAs<kelMainMenu>},
    {KEL_TYPE_MAP, 1, readAs<kelMap>},
    {KEL_TYPE_MISSIONDIALOG, 1, readAs<kelMissionDialog>},
    {KEL_TYPE_PAUSEBUTTON, 1, readPauseButton},
    {KEL_TYPE_PDA, 1, readAs<kelPda>},
    {KEL_TYPE_PLAYERONLIST, 1, readAs<kelPlayerOnList>},
    {KEL_TYPE_PLAYERPROFILE, 1, readAs<kelPlayerProfile>},
    {KEL_TYPE_QUITBUTTON, 1, nullptr},
    {KEL_TYPE_RADIOBUTTON, 1, readAs<kelRadioButton>},
    {KEL_TYPE_SCORE, 1, readAs<kelScore>},
    {KEL_TYPE_SLIDER, 1, readAs<kelSlider>},
    {KEL_TYPE_SCENEBUTTON, 1, readAs<kelSceneButton>},
    {KEL_TYPE_UNPAUSEHOTSPOT, 1, readAs<kelUnpauseHotSpot>},
    {KEL_TYPE_WINCONTAINER, 1, readAs<kelWinContainer>},
    {KEL_TYPE_CLUESFOUNDCONTAINER, 1, readAs<kelCluesFoundContainer>},
    {KEL_TYPE_IMAGE, 1, readAs<kelImage>},
    {KEL_TYPE_HINT, 1, readAs<kelHint>},
    {XUI_TYPE_CONTAINER, 1, linkPauseOverlay},
};

// The base kinds of each family, as familyKinds returns them. Every family except DataContainer
// counts as a control.
constexpr int32_t kControlKinds[] = {XUI_TYPE_CONTROL};
constexpr int32_t kButtonKinds[] = {XUI_TYPE_CONTROL, XUI_TYPE_BUTTON};
constexpr int32_t kSliderKinds[] = {XUI_TYPE_CONTROL, XUI_TYPE_SLIDER};
// Image-family elements, including the collectibles and the jigsaw pieces, count as both control
// and image.
constexpr int32_t kImageKinds[] = {XUI_TYPE_CONTROL, XUI_TYPE_IMAGE};
constexpr int32_t kContainerKinds[] = {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER};
// Data containers, such as levels and missions, count only as containers and not as controls.
constexpr int32_t kDataContainerKinds[] = {XUI_TYPE_CONTAINER};
constexpr int32_t kDialogKinds[] = {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER, XUI_TYPE_DIALOG};
// Resources, such as the jigsaw image info, count as both control and resource.
constexpr int32_t kResourceKinds[] = {XUI_TYPE_CONTROL, XUI_TYPE_RESOURCE};

} // namespace

// Each enumerator has its own case, so the switch returns for every family the enum names.
std::span<const int32_t> familyKinds(kelFamily family)
{
    switch (family) {
    case kelFamily::Control:
        return kControlKinds;
    case kelFamily::Button:
        return kButtonKinds;
    case kelFamily::Slider:
        return kSliderKinds;
    case kelFamily::Image:
        return kImageKinds;
    case kelFamily::Container:
        return kContainerKinds;
    case kelFamily::DataContainer:
        return kDataContainerKinds;
    case kelFamily::Dialog:
        return kDialogKinds;
    case kelFamily::Resource:
        return kResourceKinds;
    }
    // Only a value outside the enumerators reaches this point, and it gets an empty list of kinds.
    return {};
}

std::span<const kelElement> gameElements()
{
    // The span refers to the static table, so it stays valid for the whole program.
    return kElements;
}

const kelElement* findGameElement(std::string_view name)
{
    // The search is linear and exact: the name must match a row's name character for character, so
    // a difference in case finds nothing. On a duplicate name the first row wins.
    const auto found = std::find_if(std::begin(kElements), std::end(kElements),
                                    [name](const kelElement& element) { return element.name == name; });
    // The result is a pointer into the static table, or null for an unknown name.
    return found != std::end(kElements) ? found : nullptr;
}

std::span<const kelKindReader> gameKindReaders()
{
    // All reader rows in search order, including those with a null reader.
    return kReaders;
}

// Example: a node of kind KEL_TYPE_EYESPYOBJECTS has a row whose reader is null, so the search
// does not stop there. It goes on and, if the node counts as a container, ends at
// linkPauseOverlay. When no row matches, the result is null.
const kelKindReader* findKindReader(const xuiNode& node)
{
    // The first match wins, so when a node answers two rows the earlier row's reader runs. The
    // special item 2 and hidden item rows sit before the special item 1 row.
    const auto found = std::find_if(std::begin(kReaders), std::end(kReaders), [&node](const kelKindReader& reader) {
        // A row without a reader never matches, so it cannot hide the rows that follow it.
        return reader.read != nullptr && node.isKindOf(reader.kind);
    });
    // As in findGameElement, the result is a pointer into the static table, or null.
    return found != std::end(kReaders) ? found : nullptr;
}

} // namespace kel
