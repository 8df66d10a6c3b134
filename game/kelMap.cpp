// The map screen.
//
// Sections:
//   Reading and parts      the attributes and the nodes found by id
//   The level              backgrounds, the level's scene buttons, counts
//   Icons and pages        collecting the icons, laying a page out in its layout, the arrows
//   Animations             icons appearing, a panel sliding
//   Player panel           the profile's figures, the rank titles, the mode icon
#include "kelMap.h"

#include "kelGameHost.h"
#include "kelLevel.h"
#include "kelPlayerProfile.h"
#include "kelSceneButton.h"

#include "platform/safeFormat.h"
#include "xui/game/kelAllButton.h"
#include "xui/game/kelImage.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"
#include "xui/xuiValueSyntax.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <cstdint>

namespace kel {

namespace {

// Entry i is read into text i, so this order is the order of the Text values that text() takes.
constexpr const char* kTextAttributes[kelMap::kTextCount] = {
    "beginmission1", "beginmission2", "beginmission3", "beginmission4", "missionstart", "maplocation",
    "mapwedgemission", "mapclues2", "mapclues3", "mapbestscore", "maptotalscore", "maptotalscoreseekandfind",
};

// Narrows 64-bit sums and differences to int32 through xuiRect::saturate.
int32_t saturate(int64_t value)
{
    return xuiRect::saturate(value);
}

template <typename Node>
Node* findPart(xuiNode* root, const std::string& id, int32_t kind)
{
    // Node must be the type that kind stands for, since the result is cast without a further
    // check.
    return static_cast<Node*>(findNodeById(root, id, kind));
}

// An arrow keeps a hover look while it stays enabled.
void setArrow(kelAllButton* arrow, bool shown, bool enabled)
{
    if (!arrow)
        return;
    arrow->setShown(shown);
    // Re-enabling touches only a disabled arrow; an enabled arrow in any other state keeps that
    // state.
    if (!enabled)
        arrow->setState(xuiButton::STATE_DISABLED);
    else if (arrow->state() == xuiButton::STATE_DISABLED)
        arrow->setState(xuiButton::STATE_NORMAL);
}

void setInput(xuiNode* node, bool takesInput)
{
    // Switches only XUI_FLAG_EVENTS; every other flag, visibility included, is kept.
    if (node)
        node->setFlags(takesInput ? node->flags() | XUI_FLAG_EVENTS : node->flags() & ~XUI_FLAG_EVENTS);
}

void setCaption(xuiLabel* label, const std::string& caption)
{
    if (label)
        label->setCaption(caption);
}

} // namespace

kelMap::kelMap() : xuiContainer(KEL_TYPE_MAP)
{
}

kelMap* kelMap::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_MAP) ? static_cast<kelMap*>(node) : nullptr;
}

bool kelMap::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

// ---- Reading and parts ----------------------------------------------------------------------

void kelMap::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    for (int i = 0; i < kRankCount; ++i) {
        // Label i comes from "rank" i+1, so rank 0 reads "rank1"; rankLabel and rankTitle index
        // the same way.
        const std::string name = "rank" + std::to_string(i + 1);
        rankLabels_[i] = cache.lookupAs<xuiLabel>(attributes.getAttribute(name), XUI_TYPE_LABEL);
    }
    for (int i = 0; i < kTextCount; ++i)
        texts_[i] = attributes.getAttribute(kTextAttributes[i]);
    leftArrow_ = cache.lookupAs<kelAllButton>(attributes.getAttribute("unlimitedmaparrowleft"), KEL_TYPE_ALLBUTTON);
    rightArrow_ = cache.lookupAs<kelAllButton>(attributes.getAttribute("unlimitedmaparrowright"), KEL_TYPE_ALLBUTTON);
    titleScreenSound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("titlescreensfx"), XUI_TYPE_SFX);
    iconsSound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("mapiconssfx"), XUI_TYPE_SFX);
    // Both offsets are handed to each icon as it is placed.
    iconOffset_ = {integerAttribute(attributes, "mapiconoffsetx"), integerAttribute(attributes, "mapiconoffsety")};
    // Parts are searched for by id anew at the end of every read.
    findParts();
}

void kelMap::findParts()
{
    kelMapParts& p = parts_;
    p.scenes = findPart<xuiContainer>(this, "scenes", XUI_TYPE_CONTAINER);
    p.iconLayouts = findPart<xuiContainer>(this, "map_icons", XUI_TYPE_CONTAINER);
    for (int i = 0; i < kelMapParts::kLayoutCount; ++i) {
        // Layout i is "map_" i+1 "icons" inside "map_icons", so a page of 3 icons uses
        // "map_3icons" through layout(3).
        const std::string id = "map_" + std::to_string(i + 1) + "icons";
        p.layouts[i] = findPart<xuiContainer>(p.iconLayouts, id, XUI_TYPE_CONTAINER);
    }
    p.backgrounds = findPart<xuiContainer>(this, "mapbackgrounds", XUI_TYPE_CONTAINER);
    p.playerName = findPart<xuiLabel>(this, "mapplayerinfo_playername", XUI_TYPE_LABEL);
    p.playerScore = findPart<xuiLabel>(this, "mapplayerinfo_playerscore", XUI_TYPE_LABEL);
    p.playerClues = findPart<xuiLabel>(this, "mapplayerinfo_playerclues1", XUI_TYPE_LABEL);
    p.playerBestScore = findPart<xuiLabel>(this, "mapplayerinfo_playerbestscore", XUI_TYPE_LABEL);
    p.playerRank = findPart<xuiLabel>(this, "mapplayerinfo_playerrank", XUI_TYPE_LABEL);
    p.bestScorePanel = findPart<xuiContainer>(this, "mapplayerinfo_bestscore", XUI_TYPE_CONTAINER);
    p.progressBar = findPart<kelImage>(this, "mapprogressbar", KEL_TYPE_IMAGE);
    p.miniIcons = findPart<xuiContainer>(this, "miniicons", XUI_TYPE_CONTAINER);
    p.seekAndFind = findPart<xuiContainer>(this, "seekandfind", XUI_TYPE_CONTAINER);
}

void kelMap::setHost(kelGameHost* host)
{
    host_ = host;
    // Only the buttons under "scenes" at this moment receive the host.
    for (kelSceneButton* button : sceneButtons())
        button->setHost(host);
}

std::vector<kelSceneButton*> kelMap::sceneButtons() const
{
    std::vector<kelSceneButton*> buttons;
    if (!parts_.scenes)
        return buttons;
    // Direct children only, in child order; children that are not scene buttons are passed over.
    for (int i = 0; i < parts_.scenes->childCount(); ++i) {
        if (kelSceneButton* button = kelSceneButton::cast(parts_.scenes->childAt(i)))
            buttons.push_back(button);
    }
    return buttons;
}

kelSceneButton* kelMap::sceneButton(std::string_view name) const
{
    // Linear search by scene name; the first match wins, and an unknown name gives null.
    for (kelSceneButton* button : sceneButtons()) {
        if (button->sceneName() == name)
            return button;
    }
    return nullptr;
}

const std::string& kelMap::text(Text which) const
{
    // An out-of-range value returns a reference to this empty string, which outlives the call.
    static const std::string none;
    return which >= 0 && which < kTextCount ? texts_[which] : none;
}

xuiContainer* kelMap::layout(int32_t size) const
{
    // Page sizes 1 to kLayoutCount have a layout. A page of 0 icons, or of more than that, gives
    // null, and layOutPage then shows none.
    return size >= 1 && size <= kelMapParts::kLayoutCount ? parts_.layouts[size - 1] : nullptr;
}

// ---- The level ------------------------------------------------------------------------------

xuiImage* kelMap::background(std::string_view format, int32_t index, xuiNode* within) const
{
    // format takes index as its one number, so "mapbgstart%02d" with 3 names "mapbgstart03".
    return xuiImage::cast(findNodeById(within, safeFormat(format, {index}), XUI_TYPE_IMAGE));
}

bool kelMap::unlimitedGame() const
{
    // Without a host, the mode stored by showLevelScenes decides.
    return host_ ? host_->unlimitedRunning() : unlimited_;
}

void kelMap::setBackground(int32_t index, bool start)
{
    backgroundIndex_ = index;
    start_ = start;
    // Every picture under "mapbackgrounds" is hidden first. The start picture is searched for only
    // there, the end one anywhere in the map.
    for (xuiNode* picture : findAllNodes(parts_.backgrounds, XUI_TYPE_IMAGE))
        picture->hide();
    xuiImage* shown = start ? background("mapbgstart%02d", index, parts_.backgrounds)
                            : background("mapbgend%02d", index, this);
    if (shown) {
        shown->show();
        shown->setAlpha(1.0f);
    }
    // The current page's icons go transparent, ready for showIcons to fade them in.
    for (kelSceneButton* icon : pageIcons())
        icon->setAlpha(0.0f);
    if (!unlimitedGame())
        return;
    // In the unlimited game the arrows turn invisible and ignore input; showIcons fades them and
    // finishIcons gives input back.
    for (kelAllButton* arrow : {leftArrow_, rightArrow_}) {
        if (!arrow)
            continue;
        setInput(arrow, false);
        arrow->setCaptionAlpha(0.0f);
        arrow->setTextureAlpha(0.0f);
    }
}

void kelMap::showLevelScenes(const kelLevel& level, bool unlimited)
{
    unlimited_ = unlimited;
    // The slot parts come with the layout below: reset lets go of the old ones.
    const auto enter = [](kelSceneButton* button) {
        if (!button)
            return;
        button->reset();
        button->show();
    };
    // The unlimited game shows one button, for the level's location, and a mission shows one per
    // scene; names with no button are skipped.
    if (unlimited) {
        enter(sceneButton(level.location()));
    } else {
        for (const std::string& name : level.scenes())
            enter(sceneButton(name));
    }
    collectIcons();
    // fadeIn true places the icons at alpha 0, where they wait for showIcons.
    layOutPage(true);
}

int32_t kelMap::refreshCounts(const std::vector<std::string>& names)
{
    const kelPlayerProfile* profile = host_ ? host_->profile() : nullptr;
    int64_t total = 0;
    for (const std::string& name : names) {
        // Without a profile, or without an entry for the name, the scene keeps the default count.
        int32_t count = kelSceneButton::kDefaultCount;
        if (profile) {
            const auto found = profile->picked.locations.find(name);
            if (found != profile->picked.locations.end())
                count = saturate(static_cast<int64_t>(found->second.size()));
        }
        // Counted even when no button has this name; the total is summed in 64 bits and saturated
        // on return.
        total += count;
        kelSceneButton* button = sceneButton(name);
        if (!button)
            continue;
        button->setCount(count);
        // A count of 0 marks the button done, and a positive count clears a done mark left from
        // before. For example, an empty entry for one name and none for another give counts 0 and
        // kDefaultCount, and a total of kDefaultCount.
        if (count <= 0)
            button->setDone(true);
        else if (button->done())
            button->setDone(false);
    }
    return saturate(total);
}

void kelMap::hideAllScenes()
{
    for (kelSceneButton* button : sceneButtons()) {
        button->reset();
        button->setState(xuiButton::STATE_DISABLED);
        button->hide();
    }
    icons_.clear();
    pages_.split(0, unlimited_);
}

// ---- Icons and pages ------------------------------------------------------------------------

// In the order of "scenes": the buttons shown now and the icons already collected, which may be
// hidden only because their page is out of view.
void kelMap::collectIcons()
{
    std::vector<kelSceneButton*> collected;
    for (kelSceneButton* button : sceneButtons()) {
        // Without the listed check, icons that layOutPage hid because their page is out of view
        // would drop out when new buttons are shown.
        const bool listed = std::find(icons_.begin(), icons_.end(), button) != icons_.end();
        if (listed || button->hasFlags(XUI_FLAG_RENDER))
            collected.push_back(button);
    }
    icons_ = std::move(collected);
}

std::vector<kelSceneButton*> kelMap::pageIcons() const
{
    const auto first = static_cast<std::size_t>(pages_.currentFirst());
    const auto size = static_cast<std::size_t>(pages_.currentSize());
    // A page that runs past the list gives no icons: with 6 icons, first 4 and size 4 return
    // nothing.
    if (first + size > icons_.size())
        return {};
    return {icons_.begin() + static_cast<std::ptrdiff_t>(first),
            icons_.begin() + static_cast<std::ptrdiff_t>(first + size)};
}

void kelMap::nextPage()
{
    pages_.next();
    // fadeIn false makes a turned page appear at full alpha at once.
    layOutPage(false);
}

void kelMap::previousPage()
{
    pages_.previous();
    layOutPage(false);
}

void kelMap::hideLayouts()
{
    for (xuiContainer* shown : parts_.layouts) {
        if (!shown)
            continue;
        shown->hide();
        for (int i = 0; i < shown->childCount(); ++i) {
            // Each slot's parts are hidden through kelSceneSlot; children that are not containers
            // are skipped.
            if (const xuiContainer* slot = xuiContainer::cast(shown->childAt(i)))
                kelSceneSlot::of(*slot).hideAll();
        }
    }
}

void kelMap::layOutPage(bool fadeIn)
{
    hideLayouts();
    for (kelSceneButton* icon : icons_) {
        icon->showParts(false);
        // Every icon is detached from its slot and hidden before the page split, so icons off the
        // new page stay hidden.
        icon->setSlot({});
        icon->hide();
    }
    pages_.split(static_cast<int32_t>(std::min<std::size_t>(icons_.size(), INT32_MAX)), unlimited_);
    const std::vector<kelSceneButton*> page = pageIcons();
    xuiContainer* chosen = layout(static_cast<int32_t>(page.size()));
    if (chosen) {
        chosen->show();
        for (std::size_t i = 0; i < page.size(); ++i) {
            // Slot i takes page icon i; a child that is not a container leaves its icon hidden.
            if (const xuiContainer* slot = xuiContainer::cast(chosen->childAt(static_cast<int>(i))))
                place(*page[i], *slot, fadeIn);
        }
    }
    updateArrows(!page.empty());
}

// The button covers the slot's first picture on the screen, whatever containers lie between.
void kelMap::place(kelSceneButton& icon, const xuiContainer& slot, bool fadeIn)
{
    icon.setSlot(kelSceneSlot::of(slot));
    if (xuiControl* first = xuiControl::cast(slot.childAt(0))) {
        const xuiRect r = first->getRect(true);
        const xuiPoint origin = icon.parentOrigin();
        // The slot picture's rect is taken with true and shifted by the icon's parent origin: a
        // picture at x 300 under a parent at x 100 puts the icon at x 200.
        icon.setRect(saturate(int64_t{r.x} - origin.x), saturate(int64_t{r.y} - origin.y), r.w, r.h, true);
    }
    icon.setIconOffset(iconOffset_);
    icon.showParts(true);
    icon.show();
    icon.setCount(icon.count());
    icon.setAlpha(fadeIn ? 0.0f : 1.0f);
}

void kelMap::updateArrows(bool hasIcons)
{
    setArrow(leftArrow_, hasIcons, !pages_.onFirst());
    setArrow(rightArrow_, hasIcons, !pages_.onLast());
}

// ---- Animations -----------------------------------------------------------------------------

void kelMap::showIcons(float delay)
{
    // Icons and arrows start only after the background fade: with delay 1 they begin at 1 +
    // kBackgroundFadeSeconds.
    const float iconsDelay = delay + kBackgroundFadeSeconds;
    // An end background already shown at full alpha stays: fading it in again would flash what
    // lies below it.
    if (start_) {
        // Runs only when setBackground last showed a start picture; the end picture then fades
        // from alpha 0 over kBackgroundFadeSeconds after delay.
        if (xuiImage* end = background("mapbgend%02d", backgroundIndex_, this)) {
            end->show();
            end->setAlpha(0.0f);
            end->fadeTo(1.0f, kBackgroundFadeSeconds, delay);
        }
    }
    for (kelSceneButton* icon : pageIcons()) {
        // Icons ignore input while they fade; finishIcons restores it.
        setInput(icon, false);
        icon->fadeIn(iconsDelay, kIconFadeSeconds);
    }
    for (kelAllButton* arrow : {leftArrow_, rightArrow_}) {
        if (arrow)
            arrow->fadeTo(1.0f, kIconFadeSeconds, iconsDelay);
    }
    playControlSound(iconsSound_);
    // An announcement requested before this call carries over into the new animation.
    iconState_ = announce_ ? ANIMATION_ICONS_ANNOUNCED : ANIMATION_ICONS;
}

void kelMap::announceIconsShown()
{
    // The flag also covers a call made while idle, since the next showIcons picks it up.
    announce_ = true;
    if (iconState_ == ANIMATION_ICONS)
        iconState_ = ANIMATION_ICONS_ANNOUNCED;
}

void kelMap::slidePanel(xuiControl* panel, float duration)
{
    if (!panel)
        return;
    const xuiRect& r = panel->storedRect();
    // Slide holds the panel, the duration, the elapsed time and the height to cover; the panel
    // starts one height above y 0.
    slide_ = {panel, duration, 0.0f, r.h};
    panel->setPosition(r.x, saturate(-int64_t{r.h}));
    // A zero or negative duration places the panel at once.
    if (duration <= 0.0f)
        stepSlide(0.0f);
}

int32_t kelMap::animationState() const
{
    return slide_.panel ? ANIMATION_PANEL : iconState_;
}

void kelMap::update(float dt)
{
    xuiContainer::update(dt);
    // Icons finish on the first update in which every page icon is opaque; an empty page counts as
    // opaque, so it finishes at once.
    if (iconState_ != ANIMATION_IDLE && pageOpaque())
        finishIcons();
    if (slide_.panel)
        stepSlide(dt);
}

bool kelMap::pageOpaque() const
{
    const std::vector<kelSceneButton*> page = pageIcons();
    return std::all_of(page.begin(), page.end(), [](const kelSceneButton* icon) { return icon->opaque(); });
}

void kelMap::finishIcons()
{
    for (kelSceneButton* icon : pageIcons())
        setInput(icon, true);
    setInput(leftArrow_, true);
    setInput(rightArrow_, true);
    const bool tell = iconState_ == ANIMATION_ICONS_ANNOUNCED;
    iconState_ = ANIMATION_IDLE;
    announce_ = false;
    // The host hears of it only when the animation was announced, and at most once per animation,
    // since the state is reset first.
    if (tell && host_)
        host_->onUnlimitedFinishedShown();
}

void kelMap::stepSlide(float dt)
{
    Slide& s = slide_;
    s.elapsed += dt;
    const float share = s.duration > 0.0f ? std::min(s.elapsed / s.duration, 1.0f) : 1.0f;
    // y runs from -height to 0: with height 200 and duration 0.5, y is -100 after 0.25 seconds,
    // and the float is truncated toward zero.
    const float y = static_cast<float>(s.height) * (share - 1.0f);
    s.panel->setPosition(s.panel->storedRect().x, static_cast<int32_t>(y));
    // Clearing the panel ends the slide and lets animationState fall back to the icon state.
    if (share >= 1.0f)
        s.panel = nullptr;
}

// ---- Player panel ---------------------------------------------------------------------------

std::string kelMap::numberText(int32_t value) const
{
    // Plain decimal digits are used when no host formats the number.
    return host_ ? host_->formatNumber(value) : std::to_string(value);
}

xuiLabel* kelMap::rankLabel(int32_t rank) const
{
    // Only ranks 0 to kRankCount - 1 are valid; any other gives null and so an empty title.
    return rank >= 0 && rank < kRankCount ? rankLabels_[rank] : nullptr;
}

std::string kelMap::rankTitle(int32_t rank) const
{
    const xuiLabel* label = rankLabel(rank);
    return label ? label->caption() : std::string();
}

std::vector<std::string> kelMap::rankTitles() const
{
    std::vector<std::string> titles;
    for (int32_t rank = 0; rank < kRankCount; ++rank)
        titles.push_back(rankTitle(rank));
    return titles;
}

void kelMap::showPlayerInfo(int32_t levelScore, bool unlimited)
{
    const kelPlayerProfile* profile = host_ ? host_->profile() : nullptr;
    // Nothing changes without a host or a profile.
    if (!profile)
        return;
    const kelMapParts& p = parts_;
    setCaption(p.playerName, profile->userName);
    // The unlimited game adds the profile's levelScore and a mission adds the passed score; 1000
    // plus 250 shows 1250 in the host's number format.
    const int64_t levelPoints = unlimited ? profile->levelScore : levelScore;
    const Text totalFormat = unlimited ? TEXT_TOTAL_SCORE_SEEK_AND_FIND : TEXT_TOTAL_SCORE;
    // Summed in 64 bits and saturated before formatting.
    setCaption(p.playerScore, safeFormat(text(totalFormat), {numberText(saturate(profile->score + levelPoints))}));
    const bool played = profile->gamesPlayed >= 1;
    kel::setShown(p.bestScorePanel, played);
    setCaption(p.playerClues, safeFormat(text(TEXT_CLUES2), {profile->cluesFound()}));
    // The best score is written only after at least one game, which is when its panel shows.
    if (played) {
        const bool bonus = profile->unlimitedMode == kUnlimitedBonusGame;
        // The unlimited best follows the profile's current unlimited mode.
        const int32_t unlimitedBest = bonus ? profile->bestUnlimitedBonusScore : profile->bestUnlimitedSafScore;
        const int32_t best = unlimited ? unlimitedBest : profile->bestTotalScore;
        setCaption(p.playerBestScore, safeFormat(text(TEXT_BEST_SCORE), {numberText(best)}));
    }
    setCaption(p.playerRank, rankTitle(profile->rank));
    // The fill is clues found over kAllClues, from the left; half of kAllClues gives 0.5.
    if (p.progressBar)
        p.progressBar->setFill(static_cast<float>(profile->cluesFound()) / static_cast<float>(kAllClues),
                               kelImage::FILL_FROM_LEFT);
}

void kelMap::placeModeIcon(xuiNode* node)
{
    // A null node means "seekandfind"; a node that is not a container yields null, and then
    // nothing is added.
    xuiContainer* holder = node ? xuiContainer::cast(node) : parts_.seekAndFind;
    if (parts_.miniIcons && holder)
        holder->addChild(parts_.miniIcons);
}

} // namespace kel
