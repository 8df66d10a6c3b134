// The play list of a hidden-object scene (element "eyespyplaylist"): its children are the scene's
// object sets, and it decides which of them are listed, in which order and in which of the ten
// rows. It lays the rows out and fades them in, replaces or removes a row when its set is done,
// and writes and reads the picked list ("item:row" per open row) that lets a saved scene resume
// with the same rows. Rows are not nodes: each listed set is placed on its row.
//
// A fresh list is chosen once per scene start: shuffled in the unlimited mode; otherwise the
// multi-step sets (written first) and the plain sets are each shuffled among their own places and
// the clue's set is moved into the first rows, or out of them when the scene is not the level's
// own. Each set is listed at most once: a scene with fewer than ten sets leaves rows empty.
#pragma once

#include "xui/game/kelTypeIds.h"
#include "xui/xuiContainer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

class kelEyeSpyArea;
class kelEyeSpySet;
class kelGameHost;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelEyeSpyPlaylist : public xuiContainer {
public:
    static constexpr int kRowCount = 10;
    static constexpr float kAppearSeconds = 0.2f;
    static constexpr float kFirstAppearDelay = 0.125f;
    static constexpr float kAppearDelayStep = 0.1f;
    static constexpr float kTakeOverSeconds = 0.25f;

    kelEyeSpyPlaylist();
    ~kelEyeSpyPlaylist() override;

    // The node as a play list when it is one, else null.
    static kelEyeSpyPlaylist* cast(xuiNode* node);

    bool isKindOf(int32_t kind) const override;
    // Ends the area's filling once every listed row has faded in.
    void update(float dt) override;

    // "px", "py", "pw", "ph": where the rows lie (row i at py + i * ph); read after the whole
    // document.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    // The area that plays the list; null unlinks it and every set from the area.
    void setArea(kelEyeSpyArea* area);
    kelEyeSpyArea* area() const { return area_; }

    // ---- Sets ----
    // The child at index as a set; null for another node or an index outside the children.
    kelEyeSpySet* setAt(int index) const;
    int setCount() const;
    // A set none of whose ids named an item could never be completed: it leaves the scene.
    void dropEmptySets();
    // Takes set out of the rows and out of every successor link and lets go of its items, before
    // the caller destroys it.
    void removeSet(kelEyeSpySet* set);

    // ---- Rows ----
    // A fresh list for a scene start; keepClue lists the clue's set from the start.
    void chooseRows(bool unlimited, bool keepClue);
    // The rows of a picked list: by the row written in each entry in the unlimited mode (rows of
    // done sets then go to successors or leave), by position otherwise.
    void restoreRows(const std::vector<std::string>& pickedList, bool unlimited);
    // "item:row" for every row whose set is not all found.
    std::vector<std::string> buildPickedList();
    // Ten empty rows.
    void resetRows();
    // Puts set into row (0..9; others are ignored) and takes its done and all-found flags from
    // its items. A set listed in another row leaves that row.
    void setRow(int row, kelEyeSpySet* set);
    // Places every listed set on its row; with appear, each shows its open items and fades in,
    // row after row.
    void layoutRows(bool appear);

    // ---- Completion and successors ----
    // Sets not reserved, not done and not listed.
    int countAvailable() const;
    // The next set, in a round from where the last refill stopped, that is not reserved, not all
    // found and not listed; null when a whole round finds none.
    kelEyeSpySet* nextAvailable();
    // Gives set the next available set as the successor that takes its row (unlimited mode).
    void assignSuccessor(kelEyeSpySet* set);
    // set has handed its row over: its successor takes the row and fades in.
    void replaceRow(kelEyeSpySet* set);
    // set has left its row's animation behind: the host hears of it, a set without successor
    // leaves the list, and the area learns when nothing is left to find.
    void onSetDone(kelEyeSpySet* set);

    const std::vector<kelEyeSpySet*>& rows() const { return rows_; }
    // Whether set stands in a row.
    bool listed(const kelEyeSpySet* set) const;
    xuiRect rowRect(int row) const;
    int32_t interactiveCount() const { return interactiveCount_; }
    int32_t nextIndex() const { return nextIndex_; }

private:
    bool available(kelEyeSpySet* set) const;
    // The multi-step sets and the plain sets each shuffled among their own places, then the
    // clue's set moved.
    void arrangeStandard(bool keepClue);
    void placeClue(const std::vector<int>& plainPlaces, bool keepClue);
    // Shuffles the children standing at places among those places.
    void shuffle(const std::vector<int>& places);
    void restoreByRowNumbers(const std::vector<std::string>& pickedList);
    void restoreByPosition(const std::vector<std::string>& pickedList);
    void handOverDoneRows();
    kelGameHost& host() const;

    kelEyeSpyArea* area_ = nullptr;
    std::vector<kelEyeSpySet*> rows_;
    xuiRect rowsArea_; // x, y of row 0; w, h of every row
    int32_t interactiveCount_ = 0;
    int32_t nextIndex_ = 0;
};

} // namespace kel
