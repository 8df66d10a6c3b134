/*
 * Connects the match-two game to its boards: it finds the screen's board among its own nodes,
 * gives each level's board the screen board's settings and the host, and passes start, give-up and
 * release on to the level's board.
 */
#include "kelMatchTwoGame.h"

#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

namespace kel {

kelMatchTwoGame::kelMatchTwoGame() : kelPuzzleGame(KEL_TYPE_MATCHTWOGAME)
{
}

kelMatchTwoGame::~kelMatchTwoGame() = default;

kelMatchTwoGame* kelMatchTwoGame::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_MATCHTWOGAME) ? static_cast<kelMatchTwoGame*>(node) : nullptr;
}

void kelMatchTwoGame::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    congratulations_ = cache.lookupAs<xuiLabel>(attributes.getAttribute("congratulationslbl"), XUI_TYPE_LABEL);
    screenBoard_ = kelMatchTwoBoard::cast(findNode(this, KEL_TYPE_MATCHTWOGAMEBOARD));
}

void kelMatchTwoGame::takeContent(xuiNode* content)
{
    kelPuzzleGame::takeContent(content);
    board_ = kelMatchTwoBoard::cast(content);
    if (!board_)
        return;
    // Skipped when the content is the screen board itself, which already holds these settings.
    if (screenBoard_ && screenBoard_ != board_)
        board_->takeScreenSettings(*screenBoard_);
    board_->setHost(host());
}

void kelMatchTwoGame::start(const kelPuzzleSettings& settings)
{
    (void)settings;
    if (board_)
        board_->deal();
}

void kelMatchTwoGame::giveUp()
{
    if (board_)
        board_->stop();
}

void kelMatchTwoGame::releaseLevel()
{
    // Play stops before the board pointer is dropped, so the released board no longer scores or
    // reports.
    giveUp();
    board_ = nullptr;
    kelPuzzleGame::releaseLevel();
}

bool kelMatchTwoGame::takesClicks() const
{
    // Clicks are refused once the level is won, even while play's end timer is still running.
    return board_ && board_->play().playing() && !board_->play().won() && !waitingForDoors() && doorsOpen()
           && hasFlags(XUI_FLAGS_LIVE);
}

} // namespace kel
