// Match two's board.
//
// Sections:
//   Node and reading    kinds, attributes, the screen's settings, the score keeper
//   Dealing             the tiles, the shuffle, the grid
//   Input               hover and presses
//   Update and feedback turns, checks, labels, sounds, score, the end
#include "kelMatchTwoBoard.h"

#include "game/kelGameHost.h"
#include "game/kelScore.h"
#include "platform/crtRand.h"
#include "platform/safeFormat.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiButton.h"
#include "xui/xuiEvent.h"
#include "xui/xuiLabel.h"
#include "xui/xuiSFX.h"
#include "xui/xuiTexture.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

// Cut to at most length bytes without splitting a character.
std::string cutTo(std::string text, std::size_t length)
{
    if (text.size() <= length)
        return text;
    std::size_t end = length;
    // Steps back over UTF-8 continuation bytes (top bits 10) so the cut lands on the start of a
    // character; e.g. length 5 where byte 5 continues a two-byte character begun at byte 4 cuts to
    // 4 bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

} // namespace

// ---- Node and reading -----------------------------------------------------------------------

kelMatchTwoBoard::kelMatchTwoBoard() : xuiContainer(KEL_TYPE_MATCHTWOGAMEBOARD)
{
}

kelMatchTwoBoard::~kelMatchTwoBoard() = default;

kelMatchTwoBoard* kelMatchTwoBoard::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_MATCHTWOGAMEBOARD) ? static_cast<kelMatchTwoBoard*>(node)
                                                                          : nullptr;
}

bool kelMatchTwoBoard::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

void kelMatchTwoBoard::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    pairsCount_ = integerAttribute(attributes, "pairscount");
    kind_ = matchTwoKindNamed(attributes.getAttribute("type"));
    // Rows or cols of zero or less count as unset: takeScreenSettings then takes the screen's, and
    // layOut computes what is still missing.
    rows_ = integerAttribute(attributes, "rows");
    columns_ = integerAttribute(attributes, "cols");
    // Each slot is filled in the order of its attribute array, so TEXTURE_SELECT reads "select"
    // and SOUND_WON reads "levelwinsfx".
    score_ = cache.lookupAs<kelScore>(attributes.getAttribute("score"), KEL_TYPE_SCORE);
    for (int i = 0; i < kLabelCount; ++i)
        labels_[i] = cache.lookupAs<xuiLabel>(attributes.getAttribute(kLabelAttributes[i]), XUI_TYPE_LABEL);
    for (int i = 0; i < kSoundCount; ++i)
        sounds_[i] = cache.lookupAs<xuiSFX>(attributes.getAttribute(kSoundAttributes[i]), XUI_TYPE_SFX);
    for (int i = 0; i < kTextureCount; ++i)
        textures_[i] = cache.lookupAs<xuiTexture>(attributes.getAttribute(kTextureAttributes[i]), XUI_TYPE_TEXTURE);
}

void kelMatchTwoBoard::takeScreenSettings(const kelMatchTwoBoard& screen)
{
    // The grid size is taken as a pair: a board with either dimension unset takes both of the
    // screen's, so rows of its own without columns are dropped.
    if (rows_ <= 0 || columns_ <= 0) {
        rows_ = screen.rows_;
        columns_ = screen.columns_;
    }
    // Score, labels and sounds are always the screen's, overwriting any this board read; its
    // textures, kind and pairs count stay its own.
    score_ = screen.score_;
    labels_ = screen.labels_;
    sounds_ = screen.sounds_;
    // The level's board has no place of its own: it takes the screen board's, which no child may
    // stretch.
    for (int i = AUTO_X; i <= AUTO_H; ++i)
        setAutoLayout(i, 0);
    const xuiRect& place = screen.storedRect();
    setRect(place.x, place.y, place.w, place.h, true);
}

kelScore* kelMatchTwoBoard::scoreKeeper() const
{
    if (score_)
        return score_;
    return host_ ? host_->scoreKeeper() : nullptr;
}

// ---- Dealing --------------------------------------------------------------------------------

void kelMatchTwoBoard::deal()
{
    // Tiles are gathered and shuffled before their faces are read, so play's card i describes
    // tiles_[i]; every later lookup by card index relies on that order.
    gatherTiles();
    std::vector<kelMatchTwoFace> faces;
    for (kelMatchTwoTile* tile : tiles_) {
        tile->setCovers({textures_[TEXTURE_SELECT], textures_[TEXTURE_HIGHLIGHT], textures_[TEXTURE_SELECT]},
                        textures_[TEXTURE_SHADOW]);
        tile->setLook(kelMatchTwoTile::LOOK_REST);
        tile->show();
        faces.push_back(tile->face());
    }
    play_.deal(faces, pairsCount_);
    // A hover left over from a previous level is dropped, since it may name a tile no longer in
    // play.
    hovered_ = nullptr;
    layOut();
    syncTiles();
    // The kind's value indexes the label array directly, because the first four labels are the
    // instructions in kind order.
    showLabel(static_cast<Label>(kind_));
    show();
}

// The tiles among the board's children, shuffled with the project's generator: the same seed
// deals the same level.
void kelMatchTwoBoard::gatherTiles()
{
    tiles_.clear();
    for (int i = 0; i < childCount(); ++i) {
        if (kelMatchTwoTile* tile = kelMatchTwoTile::cast(childAt(i)))
            tiles_.push_back(tile);
    }
    const int32_t n = static_cast<int32_t>(tiles_.size());
    // Each slot i swaps with a slot from i to n-1 chosen by crtRand; e.g. with 4 tiles slot 0
    // swaps with one of 0..3, slot 1 with one of 1..3, slot 2 with 2 or 3.
    for (int32_t i = 0; i + 1 < n; ++i)
        std::swap(tiles_[static_cast<std::size_t>(i)], tiles_[static_cast<std::size_t>(i + crtRand() % (n - i))]);
}

// Row after row in the order of play, the grid centred in the board. A grid too small for the
// tiles grows by rows, and a board without columns is as square as it can be.
void kelMatchTwoBoard::layOut()
{
    const int32_t n = static_cast<int32_t>(tiles_.size());
    if (n == 0)
        return;
    // Example: 10 tiles and no columns give ceil(sqrt(10)) = 4 columns, and rows become max(rows_,
    // (10 + 3) / 4) = max(rows_, 3).
    const int32_t columns = columns_ > 0 ? columns_ : static_cast<int32_t>(std::ceil(std::sqrt(n)));
    const int32_t rows = std::max(rows_, (n + columns - 1) / columns);
    const xuiPoint cell = cellSize();
    const xuiRect& place = storedRect();
    // Left and top go negative when the grid is wider or taller than the board, and the grid then
    // overhangs on both sides.
    const int32_t left = (place.w - columns * cell.x) / 2;
    const int32_t top = (place.h - rows * cell.y) / 2;
    // Tile i sits at column i % columns and row i / columns, so card order reads left to right,
    // top to bottom.
    for (int32_t i = 0; i < n; ++i)
        tiles_[static_cast<std::size_t>(i)]->setRect(left + (i % columns) * cell.x, top + (i / columns) * cell.y,
                                                     cell.x, cell.y, true);
}

xuiPoint kelMatchTwoBoard::cellSize() const
{
    // A cover with a zero or negative side is passed over, so cells never take a zero size from
    // it; the first tile's own size and then kDefaultCell follow.
    if (const xuiTexture* cover = textures_[TEXTURE_SELECT]; cover && cover->width() > 0 && cover->height() > 0)
        return {cover->width(), cover->height()};
    if (!tiles_.empty()) {
        const xuiRect& own = tiles_.front()->storedRect();
        if (own.w > 0 && own.h > 0)
            return {own.w, own.h};
    }
    return {kDefaultCell, kDefaultCell};
}

void kelMatchTwoBoard::stop()
{
    play_.stop();
    // Hovering nothing returns any lit tile to rest before all the tiles are hidden.
    hover(nullptr);
    for (kelMatchTwoTile* tile : tiles_)
        tile->hide();
}

// ---- Input ----------------------------------------------------------------------------------

int32_t kelMatchTwoBoard::cardOf(const kelMatchTwoTile* tile) const
{
    const auto found = std::find(tiles_.begin(), tiles_.end(), tile);
    // The card index is the tile's position in tiles_, the order deal fixed.
    return found == tiles_.end() ? kelMatchTwoPlay::kNone : static_cast<int32_t>(found - tiles_.begin());
}

kelMatchTwoTile* kelMatchTwoBoard::tileAt(int32_t x, int32_t y) const
{
    const std::vector<kelMatchTwoCard>& cards = play_.cards();
    // Only tiles that have a card are tested; matched cards and unrendered tiles are skipped, and
    // where tiles overlap the first in card order wins.
    for (std::size_t i = 0; i < tiles_.size() && i < cards.size(); ++i) {
        kelMatchTwoTile* tile = tiles_[i];
        if (!cards[i].gone && tile->hasFlags(XUI_FLAG_RENDER) && tile->storedRect().containsPoint(x, y))
            return tile;
    }
    return nullptr;
}

bool kelMatchTwoBoard::handleEvent(const xuiEvent& event)
{
    const bool motion = event.type == XUI_EVENT_MOUSEMOTION;
    const bool leftPress = event.type == XUI_EVENT_MOUSEBUTTONDOWN && event.button == 1;
    if (!motion && !leftPress)
        return false;
    const xuiRect& place = storedRect();
    // Hit testing uses the board's coordinates, while press receives screen coordinates (event
    // plus parent origin), which onMatched hands to the score keeper.
    kelMatchTwoTile* tile = tileAt(event.x - place.x, event.y - place.y);
    hover(tile);
    if (leftPress && tile) {
        const xuiPoint origin = parentOrigin();
        press(*tile, event.x + origin.x, event.y + origin.y);
    }
    return false;
}

// Only a tile that a click would turn lights up under the pointer.
void kelMatchTwoBoard::hover(kelMatchTwoTile* tile)
{
    // A tile play would not accept (face up, turning, matched, or play not running) counts as no
    // tile, so pointing at it also clears the previous highlight.
    if (tile && !play_.clickable(cardOf(tile)))
        tile = nullptr;
    if (hovered_ && hovered_ != tile)
        hovered_->setLook(kelMatchTwoTile::LOOK_REST);
    hovered_ = tile;
    // Only a tile at rest lights up, so a pressed tile under the pointer keeps its pressed look.
    if (hovered_ && hovered_->look() == kelMatchTwoTile::LOOK_REST)
        hovered_->setLook(kelMatchTwoTile::LOOK_HOVERED);
}

void kelMatchTwoBoard::press(kelMatchTwoTile& tile, int32_t x, int32_t y)
{
    const int32_t card = cardOf(&tile);
    if (card == kelMatchTwoPlay::kNone)
        return;
    // Stored before the click because a match reported by this very click reads it for the score
    // position.
    lastPress_ = {x, y};
    // The pressed look holds even when the click turns nothing; syncTiles returns it to rest once
    // the tile is neither hovered nor turning.
    tile.setLook(kelMatchTwoTile::LOOK_PRESSED);
    react(play_.click(card));
    syncTiles();
}

// ---- Update and feedback --------------------------------------------------------------------

void kelMatchTwoBoard::update(float dt)
{
    // The base update runs first, then play advances its turns and timers, and syncTiles copies
    // the results onto the tiles after the events are handled.
    xuiContainer::update(dt);
    react(play_.update(dt));
    syncTiles();
}

void kelMatchTwoBoard::react(const kelMatchTwoPlay::Events& events)
{
    // Events are handled in the order play produced them; a click that settles a waiting check
    // reports Missed or Matched before its own TurnedUp.
    for (const kelMatchTwoPlay::Event& event : events) {
        switch (event.what) {
        case kelMatchTwoPlay::Happening::TurnedUp:
            onTurnedUp(event.first);
            break;
        case kelMatchTwoPlay::Happening::Matched:
            onMatched(event.first, event.second);
            break;
        case kelMatchTwoPlay::Happening::Missed:
            showLabel(LABEL_MISS);
            break;
        case kelMatchTwoPlay::Happening::Won:
            onWon();
            break;
        case kelMatchTwoPlay::Happening::Finished:
            onFinished();
            break;
        }
    }
}

// The instruction comes back with every first tile until a pair has been found.
void kelMatchTwoBoard::onTurnedUp(int32_t card)
{
    playControlSound(sounds_[SOUND_TURNED]);
    // The turned tile stops being the hover target, so syncTiles can return it to rest once it
    // stops turning.
    if (hovered_ == tiles_[static_cast<std::size_t>(card)])
        hovered_ = nullptr;
    // second() is kNone only on the first tile of a turn and matches() is 0 until a pair is found;
    // e.g. after a miss shows the miss label, the next first tile brings the instruction back.
    if (play_.second() == kelMatchTwoPlay::kNone && play_.matches() == 0)
        showLabel(static_cast<Label>(kind_));
}

void kelMatchTwoBoard::onMatched(int32_t first, int32_t second)
{
    playControlSound(sounds_[SOUND_MATCHED]);
    // Both tiles of the pair hide at once, and hovered_ is cleared if it was one of them so a
    // hidden tile is never lit.
    for (int32_t card : {first, second}) {
        kelMatchTwoTile* tile = tiles_[static_cast<std::size_t>(card)];
        tile->hide();
        if (tile == hovered_)
            hovered_ = nullptr;
    }
    // Without a keeper nothing is scored and the host is not told of points.
    if (kelScore* score = scoreKeeper()) {
        score->matchTwoMatched(lastPress_.x, lastPress_.y);
        if (host_)
            host_->onPointsScored();
    }
    // The number shown is play's running count of pairs found.
    showCount(LABEL_MATCH, LABEL_MATCH_FORMAT, play_.matches());
}

void kelMatchTwoBoard::onWon()
{
    if (host_)
        host_->setHudButtonsEnabled(false, true, true);
    // The end line reports attempts, which play counts once for every checked pair of tiles, hit
    // or miss.
    showCount(LABEL_END, LABEL_END_FORMAT, play_.attempts());
}

void kelMatchTwoBoard::onFinished()
{
    // Finished comes from play's end timer running out after Won, so the win sound follows the end
    // line rather than the last match.
    playControlSound(sounds_[SOUND_WON]);
    for (kelMatchTwoTile* tile : tiles_)
        tile->hide();
    if (host_)
        host_->onGameFinished();
}

void kelMatchTwoBoard::showLabel(Label shown)
{
    // Every label but the chosen one is hidden, which keeps at most one on screen.
    for (int i = 0; i < kLabelCount; ++i)
        kel::setShown(labels_[i], i == shown);
}

// The format label's text is data: it goes through the safe formatter, with the count as its one
// number, and the line is cut to kFeedbackLength.
void kelMatchTwoBoard::showCount(Label line, Label format, int32_t count)
{
    // Without either the line or its format label the caption is left as it was, but the line is
    // still shown.
    if (labels_[line] && labels_[format])
        labels_[line]->setCaption(cutTo(safeFormat(labels_[format]->caption(), {count}), kFeedbackLength));
    showLabel(line);
}

void kelMatchTwoBoard::syncTiles()
{
    const std::vector<kelMatchTwoCard>& cards = play_.cards();
    for (std::size_t i = 0; i < tiles_.size() && i < cards.size(); ++i) {
        // Each card's turn is copied onto its tile on every call, so tiles draw whatever play
        // holds.
        tiles_[i]->setTurn(cards[i].turn);
        // A tile leaves its hovered or pressed look only once it is not the hover target and has
        // stopped turning.
        if (tiles_[i] != hovered_ && tiles_[i]->look() != kelMatchTwoTile::LOOK_REST && !cards[i].turn.turning())
            tiles_[i]->setLook(kelMatchTwoTile::LOOK_REST);
    }
}

} // namespace kel
