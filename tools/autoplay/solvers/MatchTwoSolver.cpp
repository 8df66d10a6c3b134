/*
 * Plays the memory game with state kept across looks. remember folds each look's face-up tiles
 * into faces_ and forgets tiles that left the board. play waits while two tiles are up, or while
 * the last clicked tile has not yet shown its face. choose takes the face-down partner of a tile
 * already up, else either half of a known pair, else a tile never seen, else any face-down tile.
 * The found count comes from the most tiles ever seen and the head's "pairs" field.
 */
#include "MatchTwoSolver.h"

#include "Person.h"

#include <algorithm>

namespace kel::autoplay {

namespace {

constexpr const char* kHidden = "?";

bool faceUp(const ProbeTarget& tile)
{
    return tile.line.text("face") != kHidden;
}

} // namespace

bool MatchTwoSolver::play(const Probe& probe, Person& person)
{
    std::vector<const ProbeTarget*> tiles;
    for (const ProbeTarget* target : probe.things()) {
        if (target->line.text("kind") == "tile")
            tiles.push_back(target);
    }
    mostTiles_ = std::max(mostTiles_, tiles.size());
    // With at most 16 tiles seen and pairs=5 this gives 8 − 5 = 3; it never drops below zero.
    tally_.found = std::max(static_cast<int>(mostTiles_ / 2) - probe.head.integer("pairs"), 0);
    if (probe.head.integer("ready") != 1)
        return false;
    remember(tiles);
    // After kPatienceLooks looks, 20, the last click is taken as lost and a new click is allowed.
    if (!waitingFor_.empty() && ++lookedWaiting_ > kPatienceLooks)
        waitingFor_.clear();
    const auto up = std::count_if(tiles.begin(), tiles.end(), [](const ProbeTarget* t) { return faceUp(*t); });
    // Two up: the board checks them; a tile still turning up: its face is not seen yet.
    if (up >= 2 || !waitingFor_.empty())
        return false;
    const ProbeTarget* next = choose(tiles);
    if (!next)
        return false;
    person.click(*next);
    waitingFor_ = next->id;
    lookedWaiting_ = 0;
    return true;
}

// Faces seen now join the memory; tiles that left the board leave it.
void MatchTwoSolver::remember(const std::vector<const ProbeTarget*>& tiles)
{
    // Rebuilt from the tiles still present, so a pair that left the board is never offered as a
    // partner.
    std::map<std::string, std::string> stillThere;
    for (const ProbeTarget* tile : tiles) {
        if (faceUp(*tile))
            faces_[tile->id] = tile->line.text("face");
        if (const auto known = faces_.find(tile->id); known != faces_.end())
            stillThere.insert(*known);
        // Waiting ends as soon as the clicked tile shows its face.
        if (tile->id == waitingFor_ && faceUp(*tile))
            waitingFor_.clear();
    }
    faces_ = std::move(stillThere);
    const bool waitedGone = std::none_of(tiles.begin(), tiles.end(), [this](const ProbeTarget* t) {
        return t->id == waitingFor_;
    });
    // It also ends when the awaited tile is no longer on the board.
    if (waitedGone)
        waitingFor_.clear();
}

const ProbeTarget* MatchTwoSolver::choose(const std::vector<const ProbeTarget*>& tiles) const
{
    const auto first = std::find_if(tiles.begin(), tiles.end(), [](const ProbeTarget* t) { return faceUp(*t); });
    if (first != tiles.end()) {
        // With one tile up only its partner is wanted; without a known partner it falls through to
        // an unseen tile.
        if (const ProbeTarget* partner = partnerOf(**first, tiles))
            return partner;
    } else {
        // With none up, one half of a known pair is turned; its partner is found on the next look.
        for (const ProbeTarget* tile : tiles) {
            if (partnerOf(*tile, tiles))
                return tile;
        }
    }
    const auto unseen = std::find_if(tiles.begin(), tiles.end(),
                                     [this](const ProbeTarget* t) { return !faceUp(*t) && !faces_.contains(t->id); });
    if (unseen != tiles.end())
        return *unseen;
    const auto down = std::find_if(tiles.begin(), tiles.end(), [](const ProbeTarget* t) { return !faceUp(*t); });
    // Null only when every tile is face up or there are none.
    return down != tiles.end() ? *down : nullptr;
}

// Another face-down tile whose remembered face is the same as tile's.
const ProbeTarget* MatchTwoSolver::partnerOf(const ProbeTarget& tile, const std::vector<const ProbeTarget*>& tiles) const
{
    const auto face = faces_.find(tile.id);
    if (face == faces_.end())
        return nullptr;
    for (const ProbeTarget* other : tiles) {
        if (other->id == tile.id || faceUp(*other))
            continue;
        if (const auto known = faces_.find(other->id); known != faces_.end() && known->second == face->second)
            return other;
    }
    return nullptr;
}

} // namespace kel::autoplay
