#include "kelHintTarget.h"

#include "hiddenobject/kelEyeSpyArea.h"
#include "minigames/jigsaw/kelJigSawGame.h"
#include "minigames/matchthree/kelMatchThreeGame.h"
#include "minigames/spotdiff/kelSpotDiffGame.h"
#include "minigames/tileswap/kelTileGame.h"
#include "xui/xuiNode.h"

namespace kel {

// One case per game class that gives hints, each added with its class: the scene (eye-spy area)
// and the spot-the-difference, tile, place, jigsaw, word-search and match-three games.
kelHintTarget* hintTargetOf(xuiNode* node)
{
    if (node == nullptr)
        return nullptr;
    switch (node->typeId()) {
    case KEL_TYPE_EYESPYAREA:
        return static_cast<kelEyeSpyArea*>(node);
    case KEL_TYPE_SPOTDIFFGAME:
        return static_cast<kelSpotDiffGame*>(node);
    case KEL_TYPE_JIGSAWGAME:
        return static_cast<kelJigSawGame*>(node);
    case KEL_TYPE_TILEGAME:
        return static_cast<kelTileGame*>(node);
    case KEL_TYPE_MATCHTHREEGAME:
        return static_cast<kelMatchThreeGame*>(node);
    default:
        return nullptr;
    }
}

} // namespace kel
