/*
 * Puzzle games share this kind test and the start hand-off. After waitForDoors, each update checks
 * the doors, and the first update that finds them open, or finds none set, tells the host the
 * puzzle began.
 */
#include "kelPuzzleGame.h"

#include "game/kelGameHost.h"
#include "game/minigames/doors/kelMiniGameDoors.h"
#include "xui/game/kelKinds.h"

namespace kel {

kelPuzzleGame::kelPuzzleGame(int32_t typeId) : xuiContainer(typeId)
{
}

kelPuzzleGame::~kelPuzzleGame() = default;

kelPuzzleGame* kelPuzzleGame::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_PUZZLEGAME) ? static_cast<kelPuzzleGame*>(node) : nullptr;
}

bool kelPuzzleGame::isKindOf(int32_t kind) const
{
    return kind == KEL_TYPE_PUZZLEGAME || countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

void kelPuzzleGame::update(float dt)
{
    xuiContainer::update(dt);
    if (!waitingForDoors_ || !doorsOpen())
        return;
    // The wait is cleared before the host is told, so onPuzzleBegan fires once for each
    // waitForDoors call.
    waitingForDoors_ = false;
    if (host_)
        host_->onPuzzleBegan();
}

bool kelPuzzleGame::doorsOpen() const
{
    return doors_ == nullptr || doors_->isOpen();
}

} // namespace kel
