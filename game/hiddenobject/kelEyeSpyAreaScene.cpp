// The eye-spy area's scene: attaching a loaded scene, starting and clearing it, pausing, and the
// found records with their restore rules.
//
// Sections:
//   Attaching        the play list, the templates, the item map, the scene's name
//   Start and clear  startScene, clearScene, setPaused, resetItems
//   Found records    appending, the lists, restoring a scene's finds
#include "kelEyeSpyArea.h"

#include "kelEyeSpyAnimation.h"
#include "kelEyeSpyImage.h"
#include "kelEyeSpyObjects.h"
#include "kelEyeSpyPlaylist.h"
#include "kelEyeSpySet.h"
#include "kelFoundRecord.h"
#include "kelInteractiveSet.h"
#include "kelNodeFlags.h"
#include "kelSpecialItem1.h"

#include "game/kelGameHost.h"
#include "platform/Exception.h"
#include "platform/safeFormat.h"
#include "xui/xuiNodeSearch.h"

#include <algorithm>

namespace kel {

namespace {

// At most this many sets may be left for a scene visited again to keep the sets found before.
constexpr int kFewestFreshSets = 9;

constexpr int32_t kCollectibleKinds[] = {KEL_TYPE_SPECIALITEM1, KEL_TYPE_SPECIALITEM2, KEL_TYPE_HIDDENITEM};

bool isSceneItem(xuiNode* node)
{
    return kelEyeSpyImage::cast(node) != nullptr || kelSpecialItem1::cast(node) != nullptr;
}

} // namespace

// ---- Attaching ------------------------------------------------------------------------------

void kelEyeSpyArea::attachScene(kelEyeSpyPlaylist* playList, const std::string& sceneName, bool unlimited)
{
    if (playList != playList_) {
        retireLeftoverItems();
        if (playList_)
            playList_->setArea(nullptr);
    }
    playList_ = playList;
    if (playList_) {
        playList_->setArea(this);
        playList_->dropEmptySets();
    }
    findTemplates();
    rebuildItemMap();
    sceneName_ = unlimited ? kUnlimitedPrefix + sceneName : sceneName;
    unlimited_ = unlimited;
}

void kelEyeSpyArea::forgetPlayList(kelEyeSpyPlaylist* playList)
{
    if (playList != playList_)
        return;
    playList_ = nullptr;
    items_.clear();
    retireLeftoverItems();
}

// Items of a scene that is gone, still standing above it (carried, used, collected or in
// flight), go with their scene.
void kelEyeSpyArea::retireLeftoverItems()
{
    for (int i = childCount() - 1; i >= 0; --i) {
        if (xuiNode* child = childAt(i); isSceneItem(child))
            retireNode(child);
    }
}

void kelEyeSpyArea::rebuildItemMap()
{
    items_.clear();
    if (!playList_)
        return;
    for (int i = 0; i < playList_->childCount(); ++i) {
        const kelEyeSpySet* set = playList_->setAt(i);
        if (!set)
            continue;
        for (kelEyeSpyImage* item : set->items()) {
            if (!items_.emplace(item->id(), item).second)
                throw ArgumentException("non unique object id found", __FILE_NAME__, __LINE__, item->id());
        }
    }
}

// ---- Start and clear ------------------------------------------------------------------------

void kelEyeSpyArea::startScene(bool levelScene, bool unlimited)
{
    idleTimer_ = kIdleSeconds;
    clicked_ = false;
    findCount_ = 0;
    if (!playList_)
        return;
    restoreFoundRecords(unlimited);
    if (const std::vector<std::string>* picked = savedPickedList(unlimited); picked && !picked->empty()) {
        playList_->restoreRows(*picked, unlimited);
        return;
    }
    playList_->chooseRows(unlimited, levelScene);
    resetItems();
    foundLists(unlimited).locations[sceneName_] = playList_->buildPickedList();
}

void kelEyeSpyArea::storePickedList()
{
    if (playList_)
        foundLists(unlimited_).locations[sceneName_] = playList_->buildPickedList();
}

void kelEyeSpyArea::clearScene()
{
    feedback_.retireAll();
    hintShowing_ = false;
    progressPending_ = false;
    if (kelEyeSpyAnimation* hint = templates_[ANIMATION_HINT]) {
        hint->setFinished(true);
        hint->hide();
    }
    for (int i = 0; i < kRowBackgroundCount; ++i)
        kel::setShown(findNodeById(this, safeFormat("scroll_line%d", {i}), KEL_TYPE_IMAGE), false);
}

void kelEyeSpyArea::setPaused(bool paused)
{
    for (kelEyeSpySet* set : listedRows())
        setDrawn(set, !paused);
    for (int32_t kind : kCollectibleKinds) {
        for (xuiNode* item : findAllNodes(this, kind)) {
            // A collectible that is not drawn (collected, or never offered) stays without input.
            if (paused || item->hasFlags(XUI_FLAG_RENDER))
                setLive(item, !paused);
        }
    }
}

void kelEyeSpyArea::resetItems()
{
    std::vector<xuiNode*> items;
    if (kelEyeSpyObjects* objects = sceneObjects()) {
        for (int i = 0; i < objects->childCount(); ++i)
            items.push_back(objects->childAt(i));
        for (xuiNode* kept : objects->keptItems())
            items.push_back(kept);
    }
    // Items still in their found animation stand above the scene.
    for (int i = 0; i < childCount(); ++i)
        items.push_back(childAt(i));
    for (xuiNode* node : items) {
        if (node->typeId() == KEL_TYPE_EYESPYIMAGE)
            static_cast<kelEyeSpyImage*>(node)->resetFound();
    }
    clicked_ = false;
    idleTimer_ = kIdleSeconds;
}

kelEyeSpyObjects* kelEyeSpyArea::sceneObjects() const
{
    const xuiContainer* layer = xuiContainer::cast(childAt(0));
    const xuiContainer* scene = layer ? xuiContainer::cast(layer->childAt(0)) : nullptr;
    return scene ? kelEyeSpyObjects::cast(scene->childAt(0)) : nullptr;
}

// ---- Found records --------------------------------------------------------------------------

kelFoundLists& kelEyeSpyArea::foundLists(bool unlimited)
{
    if (kelPlayerProfile* profile = host().profile())
        return unlimited ? profile->unlimitedPicked : profile->picked;
    return ownLists_[unlimited ? 1 : 0];
}

const kelFoundLists* kelEyeSpyArea::foundListsIfAny(bool unlimited) const
{
    if (const kelPlayerProfile* profile = host().profile())
        return unlimited ? &profile->unlimitedPicked : &profile->picked;
    return &ownLists_[unlimited ? 1 : 0];
}

std::vector<std::string>& kelEyeSpyArea::foundRecords(bool unlimited)
{
    return foundLists(unlimited).scene;
}

void kelEyeSpyArea::setFoundRecords(bool unlimited, std::vector<std::string> records)
{
    foundRecords(unlimited) = std::move(records);
}

void kelEyeSpyArea::clearFoundRecords(bool unlimited)
{
    foundRecords(unlimited).clear();
}

const std::vector<std::string>* kelEyeSpyArea::savedPickedList(bool unlimited) const
{
    const kelFoundLists* lists = foundListsIfAny(unlimited);
    const auto found = lists->locations.find(sceneName_);
    return found != lists->locations.end() ? &found->second : nullptr;
}

void kelEyeSpyArea::appendRecord(const kelEyeSpySet& set, const kelEyeSpyImage& item)
{
    const kelPlayerProfile* profile = host().profile();
    const std::string record = kelFoundRecord::format(sceneName_, profile ? profile->gamesPlayed : 0,
                                                      profile ? profile->levels : 0, profile ? profile->level : 0,
                                                      set.rowIndex(), item.id());
    foundRecords(host().unlimitedRunning()).push_back(record);
}

// Records of this scene are either current (this visit: games played and level counters as now)
// or from an earlier visit. Current finds are restored at once; in the standard mode the sets of
// earlier finds are dropped from the scene when enough others are left, so that a scene visited
// again offers new objects, and otherwise their records are dropped so the sets can be found
// again.
void kelEyeSpyArea::restoreFoundRecords(bool unlimited)
{
    playList_->resetRows();
    std::vector<std::string>& records = foundRecords(unlimited);
    const kelPlayerProfile* profile = host().profile();
    const std::string current = kelFoundRecord::countersText(
        profile ? profile->gamesPlayed : 0, profile ? profile->levels : 0, profile ? profile->level : 0);
    std::vector<std::size_t> earlierRecords;
    std::vector<kelEyeSpySet*> earlierSets;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::optional<kelFoundRecord> record = kelFoundRecord::parse(records[i]);
        if (!record || record->scene != sceneName_)
            continue;
        kelEyeSpySet* set = findSetByItemId(record->itemId);
        if (!set)
            continue;
        if (!unlimited && record->counters != current) {
            earlierRecords.push_back(i);
            if (std::find(earlierSets.begin(), earlierSets.end(), set) == earlierSets.end())
                earlierSets.push_back(set);
            continue;
        }
        restoreItem(*set, record->itemId, record->row, unlimited);
    }
    if (playList_->setCount() - static_cast<int>(earlierSets.size()) > kFewestFreshSets) {
        for (kelEyeSpySet* set : earlierSets)
            discardSet(set);
        return;
    }
    for (auto position = earlierRecords.rbegin(); position != earlierRecords.rend(); ++position)
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(*position));
}

void kelEyeSpyArea::restoreItem(kelEyeSpySet& set, const std::string& itemId, int32_t row, bool unlimited)
{
    kelEyeSpyImage* item = findItemById(itemId);
    item->restoreFound();
    kelInteractiveSet* multiStep = kelInteractiveSet::cast(&set);
    if (multiStep && multiStep->ordered() && multiStep->isItemFound(0)) {
        kelEyeSpyImage* second = multiStep->itemAt(1);
        if (second && !second->found())
            setDrawn(second, true);
    }
    // A row number out of the list's range is a damaged save: the find stands, the row does not.
    if (unlimited)
        playList_->setRow(row, &set);
}

// A set found on an earlier visit leaves the scene; its items stay as scenery.
void kelEyeSpyArea::discardSet(kelEyeSpySet* set)
{
    if (kelInteractiveSet* multiStep = kelInteractiveSet::cast(set))
        multiStep->retire();
    for (const kelEyeSpyImage* item : set->items())
        items_.erase(item->id());
    playList_->removeSet(set);
    retireNode(set);
}

} // namespace kel
