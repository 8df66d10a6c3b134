// Sections: the element's references · buttons · counters · panels · clock and score ·
// player and special items · reading.
#include "kelPda.h"

#include "kelClock.h"
#include "kelDefaultHost.h"
#include "kelHint.h"
#include "kelPlayerProfile.h"
#include "kelScore.h"

#include "platform/safeFormat.h"
#include "xui/game/kelImage.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiButton.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"
#include "xui/xuiTexture.h"
#include "xui/xuiUse.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>

namespace kel {

namespace {

// ---- The element's references ---------------------------------------------------------------

// The label of each counter, by counter index; null where a counter has none.
constexpr const char* kCounterAttributes[kelPda::kCounterCount] = {
    "levellabel",              // 0
    "unlimitedlevellabel",     // 1
    "specialitem1pickedlabel", // 2
    nullptr,                   // 3
    "specialitem2pickedlabel", // 4
    nullptr,                   // 5
    "sceneitemslabel",         // 6
    nullptr,                   // 7
    "totalitemslabel",         // 8
    nullptr,                   // 9
    "itemsleftlabel",          // 10
    "roundsleftlabel",         // 11
    nullptr,                   // 12
    "matchesavaillabel",       // 13
    "pickcluelabel",           // 14
    "maplocationslabel",       // 15
    "finalpuzzlelabel",        // 16
    "bonusgamelabel",          // 17
    "timelabel",               // 18
    "relaxedlabel",            // 19
};

// Ordered as the Button enum, BUTTON_HINT to BUTTON_PAUSE: readAttributes stores each lookup at
// its position, so this order and the enum must change together.
constexpr const char* kButtonAttributes[kelPda::kButtonCount] = {
    "hintbutton", "menubutton", "solvebutton", "shufflebutton", "undobutton", "mapbutton", "skipbutton", "pausebutton",
};

struct PanelAttribute {
    const char* name;
    int32_t number;
};

// Each attribute names the panel stored under its number; numbers not listed here (5 to 8, 13)
// stay null, so panel() answers null for them. Every number must stay below kPanelNumberCount
// (17), since readPanels indexes panels_ with it directly.
constexpr PanelAttribute kPanelAttributes[] = {
    {"maptext", 0},
    {"mapsolvetext", 1},
    {"mapunlimitedtext", 2},
    {"mapunlimitedstdtext", 3},
    {"mapunlimitedscenenametext", 4},
    {"eyespytext", 9},
    {"eyespyunlimitedtext", 10},
    {"finalsimonsaystext", 11},
    {"finalpuzzletext", 12},
    {"mapfinaletext", 14},
    {"mappuzzlefinaletext", 15},
    {"jigsawgametext", 16},
};

// Ordered as the Sound enum.
constexpr const char* kSoundAttributes[kelPda::kSoundCount] = {
    "specialitem1foundsfx", "specialitem2foundsfx", "hiddenitemfoundsfx",
};

constexpr const char* kBarAttributes[kelPda::kBarCount] = {"slidebar", "slidebar2"};

// The pictures below the PDA, found by id.
struct SpecialItemPictures {
    const char* found;
    const char* disabled;
    const char* bar;
};

// Row item - 1: item 1 uses the first row, item 2 the second.
constexpr SpecialItemPictures kSpecialItemPictures[2] = {
    {"specialitem1found", "specialitem1founddisabled", "specialitem1full"},
    {"specialitem2found", "specialitem2founddisabled", "specialitem2full"},
};

// By gender: generic, male, female.
constexpr const char* kAvatars[] = {"uigeneric", "uimale", "uifemale"};

// Returned by reference for out-of-range indexes, so it lives at namespace scope and outlives
// every caller.
const std::string kNoText;

// The special items are numbered 1 and 2; each item lookup subtracts 1 after this check.
bool validItem(int item)
{
    return item == 1 || item == 2;
}

// Drawn and updated, or neither; input is left as it is.
void setDrawn(xuiNode* node, bool drawn)
{
    if (!node)
        return;
    // Input is left untouched, unlike showButton, which also takes a hidden button's input away.
    constexpr int32_t bits = XUI_FLAG_UPDATE | XUI_FLAG_RENDER;
    node->setFlags(drawn ? node->flags() | bits : node->flags() & ~bits);
}

} // namespace

kelPda::kelPda() : xuiContainer(KEL_TYPE_PDA)
{
    // Every button counts as enabled before its first enableButton call, so wasEnabled answers
    // true for a button never touched.
    wasEnabled_.fill(true);
}

kelPda* kelPda::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_PDA) ? static_cast<kelPda*>(node) : nullptr;
}

bool kelPda::isKindOf(int32_t kind) const
{
    // Besides its own kind, a PDA is listed as a control and as a container.
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

kelGameHost& kelPda::host() const
{
    // Answers a host even before setHost, through hostOrDefault, so callers need no null check.
    return hostOrDefault(host_);
}

void kelPda::setHost(kelGameHost* host)
{
    // The score keeper, clock and hint button are handed the host only here, so readAttributes
    // must run first: a score or clock read afterwards never receives the host.
    host_ = host;
    if (score_)
        score_->setHost(host);
    if (clock_)
        clock_->setHost(host);
    // The hint button is told only when it is a kelHint.
    if (kelHint* hint = kelHint::cast(button(BUTTON_HINT)))
        hint->setHost(host);
}

xuiNode* kelPda::child(const std::string& id, int32_t kind)
{
    return findNodeById(this, id, kind);
}

// ---- Buttons --------------------------------------------------------------------------------

xuiButton* kelPda::button(int index) const
{
    // An out-of-range index and a button the document did not name both answer null.
    return index >= 0 && index < kButtonCount ? buttons_[index] : nullptr;
}

void kelPda::showButton(int index, bool visible)
{
    if (xuiButton* shown = button(index))
        shown->setShown(visible);
}

void kelPda::enableButton(int index, bool enabled)
{
    xuiButton* changed = button(index);
    if (!changed)
        return;
    // Records the state before the change, for a later caller to restore; two disables in a row
    // leave wasEnabled false.
    wasEnabled_[index] = changed->state() != xuiButton::STATE_DISABLED;
    changed->setState(enabled ? xuiButton::STATE_NORMAL : xuiButton::STATE_DISABLED);
}

bool kelPda::wasEnabled(int index) const
{
    return index >= 0 && index < kButtonCount && wasEnabled_[index];
}

// ---- Counters -------------------------------------------------------------------------------

xuiLabel* kelPda::counterLabel(int index) const
{
    return index >= 0 && index < kCounterCount ? counters_[index] : nullptr;
}

const std::string& kelPda::counterFormat(int index) const
{
    return index >= 0 && index < kCounterCount ? formats_[index] : kNoText;
}

void kelPda::showCounter(int index, bool visible)
{
    setDrawn(counterLabel(index), visible);
}

void kelPda::refreshCounter(int index)
{
    xuiLabel* label = counterLabel(index);
    // counterText dereferences the profile, so this check must come first.
    if (!label || !host().profile())
        return;
    // No text leaves the caption as it was.
    if (const std::optional<std::string> text = counterText(index))
        label->setCaption(*text);
}

void kelPda::refreshCounters()
{
    // Indexes without a label (3, 5, 7, 9, 12) return early in refreshCounter.
    for (int i = 0; i < kCounterCount; ++i)
        refreshCounter(i);
}

// The formats are data: a directive without its number prints nothing, a caption without one
// shows as it is.
std::optional<std::string> kelPda::counterText(int index) const
{
    // Reached only through refreshCounter, which has checked the label and the profile.
    const kelPlayerProfile& p = *host().profile();
    const std::string& format = formats_[index];
    switch (index) {
    case COUNTER_LEVEL:
        return safeFormat(format, {p.level});
    case COUNTER_UNLIMITED_LEVEL:
        // On the map the label shows the profile's unlimitedScenes itself; elsewhere the stored
        // format, the document's own caption, is put back.
        return host().currentMode() == kMapMode ? p.unlimitedScenes : format;
    case COUNTER_SPECIAL_ITEM1:
        return safeFormat(format, {p.specialItem1, p.maxSpecialItem1});
    case COUNTER_SPECIAL_ITEM2:
        return safeFormat(format, {p.specialItem2, p.maxSpecialItem2});
    // These four counters share the objects count; each keeps its own format.
    case COUNTER_SCENE_ITEMS:
    case COUNTER_ITEMS_LEFT:
    case COUNTER_ROUNDS_LEFT:
    case COUNTER_MATCHES_AVAILABLE:
        return safeFormat(format, {p.objects});
    case COUNTER_TOTAL_ITEMS:
        return safeFormat(format, {p.pickedObjectsUnlimited});
    case COUNTER_BONUS_GAME:
        return safeFormat(format, {p.bonusGameLevel, p.maxBonusGameLevel});
    // The shown-or-hidden counters, the time and relaxed captions and the labelless indexes keep
    // their captions untouched.
    default:
        return std::nullopt;
    }
}

// ---- Panels ---------------------------------------------------------------------------------

xuiContainer* kelPda::panel(int32_t number) const
{
    return number >= 0 && number < kPanelNumberCount ? panels_[number] : nullptr;
}

std::optional<int32_t> kelPda::panelRestingY(int32_t number) const
{
    // The resting y recorded by readPanels when the document was read.
    return panel(number) ? std::optional<int32_t>(panelRestingY_[number]) : std::nullopt;
}

void kelPda::showPanel(int32_t number)
{
    // With a use slot, the panel to hide is whatever the slot holds now; without one, the panel
    // shown last.
    xuiNode* previous = useText_ ? useText_->target() : panel(currentPanel_);
    kel::setShown(previous, false);
    xuiContainer* shown = panel(number);
    if (useText_)
        useText_->setTarget(shown);
    // Set even when number names no panel; update then finds no panel, and a pending slide stays
    // pending.
    currentPanel_ = number;
    if (!shown)
        return;
    shown->show();
    // Labels start transparent during a pending slide so that update can fade them in on arrival;
    // otherwise they show at once.
    for (xuiNode* node : findAllNodes(shown, XUI_TYPE_LABEL))
        static_cast<xuiLabel*>(node)->setAlpha(panelSlidePending_ ? 0.0f : 1.0f);
}

void kelPda::update(float dt)
{
    xuiContainer::update(dt);
    if (!panelSlidePending_)
        return;
    xuiContainer* sliding = panel(currentPanel_);
    // With a resting y of 120, a panel at y 80 keeps waiting; at 120 or more its labels fade in
    // and the flag clears, so the fade runs once per slide.
    if (!sliding || sliding->getRect(false).y < panelRestingY_[currentPanel_])
        return;
    fadeInPanelLabels(*sliding);
    panelSlidePending_ = false;
}

void kelPda::fadeInPanelLabels(xuiContainer& shown)
{
    for (xuiNode* node : findAllNodes(&shown, XUI_TYPE_LABEL)) {
        auto* label = static_cast<xuiLabel*>(node);
        // Made drawn again, then restarted from transparent and faded to opaque over
        // kPanelLabelFadeSeconds (0.25 s).
        setDrawn(label, true);
        label->setAlpha(0.0f);
        label->fadeTo(1.0f, kPanelLabelFadeSeconds, 0.0f);
    }
}

// ---- Clock and score ------------------------------------------------------------------------

void kelPda::setRelaxed(bool relaxed)
{
    relaxed_ = relaxed;
    // Only the render flag changes, so the clock keeps being updated while hidden; the time and
    // relaxed labels then swap places.
    if (clock_)
        clock_->setFlags(relaxed ? clock_->flags() & ~XUI_FLAG_RENDER : clock_->flags() | XUI_FLAG_RENDER);
    showCounter(COUNTER_TIME, !relaxed);
    showCounter(COUNTER_RELAXED, relaxed);
}

void kelPda::setClockPaused(bool paused)
{
    if (!clock_)
        return;
    constexpr int32_t live = XUI_FLAG_UPDATE | XUI_FLAG_EVENTS;
    // Pausing clears update and events but leaves render as it is; unpausing restores render only
    // outside relaxed mode, so a relaxed clock stays hidden.
    if (paused)
        clock_->setFlags(clock_->flags() & ~live);
    else
        clock_->setFlags(clock_->flags() | live | (relaxed_ ? 0 : XUI_FLAG_RENDER));
}

void kelPda::setPenaltyAnchors()
{
    if (!score_)
        return;
    // A button the document did not name gives a value-initialised anchor.
    const auto anchorOf = [this](Button index) -> kelPopUpAnchor {
        xuiButton* over = button(index);
        if (!over)
            return {};
        const xuiRect place = over->getRect(true);
        const xuiTexture* picture = over->texture(xuiButton::STATE_NORMAL);
        // Width 0 when the button has no normal picture.
        return {place.x, place.y, picture ? picture->width() : 0};
    };
    score_->setPenaltyAnchors(anchorOf(BUTTON_HINT), anchorOf(BUTTON_SHUFFLE), anchorOf(BUTTON_SKIP));
}

// ---- Player and special items ---------------------------------------------------------------

void kelPda::setAvatar()
{
    const kelPlayerProfile* profile = host().profile();
    const int32_t gender = profile ? profile->gender : kGenderGeneric;
    // No profile counts as generic, and so does any gender value other than male or female.
    const int32_t shown = gender == kGenderMale || gender == kGenderFemale ? gender : kGenderGeneric;
    // Compares each index with the gender value, so kAvatars must stay in gender order: exactly
    // one picture is drawn, the others hidden.
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kAvatars)); ++i)
        setDrawn(child(kAvatars[i], XUI_TYPE_IMAGE), i == shown);
}

void kelPda::showSpecialItemFound(int item, bool collected, bool enabled)
{
    if (!validItem(item))
        return;
    const SpecialItemPictures& pictures = kSpecialItemPictures[item - 1];
    // At most one of the two pictures is drawn, and neither when not enabled.
    setDrawn(child(pictures.disabled, XUI_TYPE_IMAGE), enabled && collected);
    setDrawn(child(pictures.found, XUI_TYPE_IMAGE), enabled && !collected);
}

void kelPda::fillSpecialItemBar(int item, float seconds)
{
    if (!validItem(item))
        return;
    kelImage* bar = kelImage::cast(child(kSpecialItemPictures[item - 1].bar, KEL_TYPE_IMAGE));
    if (!bar)
        return;
    setDrawn(bar, true);
    float share = 0.0f;
    if (const kelPlayerProfile* p = host().profile()) {
        const int32_t found = item == 1 ? p->specialItem1 : p->specialItem2;
        const int32_t total = item == 1 ? p->maxSpecialItem1 : p->maxSpecialItem2;
        // With 3 of 4 pieces found the share is 0.75; a total of 0 or less fills nothing.
        share = total > 0 ? static_cast<float>(found) / static_cast<float>(total) : 0.0f;
    }
    // Written as "not more than 0" so that a time that is no number fills at once.
    if (!(seconds > 0.0f)) {
        bar->setFill(share, kelImage::FILL_BOTTOM_UP);
        return;
    }
    // Item 2 always fills over kSpecialItem2FillSeconds (0.2 s), whatever seconds says.
    bar->fillTo(share, item == 2 ? kSpecialItem2FillSeconds : seconds);
    // Item 1 plays its own sound and item 2 its own; the hidden-item sound is not played here.
    playControlSound(sounds_[item == 1 ? SOUND_SPECIAL_ITEM1 : SOUND_SPECIAL_ITEM2]);
}

xuiNode* kelPda::bar(int index) const
{
    return index >= 0 && index < kBarCount ? bars_[index] : nullptr;
}

std::optional<int32_t> kelPda::barRestingY(int index) const
{
    // Only a control has a resting y to answer; a bar of another kind, or none, answers nothing.
    return xuiControl::cast(bar(index)) ? std::optional<int32_t>(barRestingY_[index]) : std::nullopt;
}

void kelPda::slideBar(int index, float seconds)
{
    xuiControl* sliding = xuiControl::cast(bar(index));
    if (!sliding)
        return;
    const int32_t resting = barRestingY_[index];
    const xuiRect& r = sliding->storedRect();
    // Compares the stored y with the resting y: with a resting y of 300, a bar at 250 moves, one
    // at 300 or 320 stays where it is.
    if (r.y >= resting)
        return;
    // A kelImage glides over seconds; any other control jumps straight to its resting y.
    if (kelImage* image = kelImage::cast(sliding))
        image->moveTo(r.x, resting, seconds);
    else
        sliding->setPosition(r.x, resting);
}

xuiSFX* kelPda::sound(Sound which) const
{
    return which >= 0 && which < kSoundCount ? sounds_[which] : nullptr;
}

const std::string& kelPda::specialItemString(int item) const
{
    return validItem(item) ? specialItemStrings_[item - 1] : kNoText;
}

// ---- Reading --------------------------------------------------------------------------------

void kelPda::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    readCounters(attributes, cache);
    for (int i = 0; i < kButtonCount; ++i)
        buttons_[i] = cache.lookupAs<xuiButton>(attributes.getAttribute(kButtonAttributes[i]), XUI_TYPE_BUTTON);
    score_ = cache.lookupAs<kelScore>(attributes.getAttribute("score"), KEL_TYPE_SCORE);
    clock_ = cache.lookupAs<kelClock>(attributes.getAttribute("clock"), KEL_TYPE_CLOCK);
    useText_ = cache.lookupAs<xuiUse>(attributes.getAttribute("usetext"), XUI_TYPE_USE);
    readPanels(attributes, cache);
    for (int i = 0; i < kSoundCount; ++i)
        sounds_[i] = cache.lookupAs<xuiSFX>(attributes.getAttribute(kSoundAttributes[i]), XUI_TYPE_SFX);
    specialItemStrings_ = {attributes.getAttribute("specialitem1string"), attributes.getAttribute("specialitem2string")};
    readBars(attributes, cache);
}

// Labels are read at their start tag, so their captions are the document's by now.
void kelPda::readCounters(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    for (int i = 0; i < kCounterCount; ++i) {
        const char* name = kCounterAttributes[i];
        // Indexes without an attribute name get no label and an empty format.
        counters_[i] = name ? cache.lookupAs<xuiLabel>(attributes.getAttribute(name), XUI_TYPE_LABEL) : nullptr;
        // Captured before refreshCounter overwrites the caption: a caption "%d / %d" becomes the
        // format that later yields "3 / 4".
        formats_[i] = counters_[i] ? counters_[i]->caption() : std::string();
    }
}

void kelPda::readPanels(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    for (const PanelAttribute& panel : kPanelAttributes) {
        xuiContainer* found = cache.lookupAs<xuiContainer>(attributes.getAttribute(panel.name), XUI_TYPE_CONTAINER);
        panels_[panel.number] = found;
        // Taken from the panel's position as the document places it, before any slide moves it; a
        // panel that is missing rests at 0.
        panelRestingY_[panel.number] = found ? found->getRect(false).y : 0;
    }
}

void kelPda::readBars(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    for (int i = 0; i < kBarCount; ++i) {
        // Any node kind is accepted here; barRestingY and slideBar act only on controls.
        bars_[i] = cache.lookup(attributes.getAttribute(kBarAttributes[i]));
        const xuiControl* placed = xuiControl::cast(bars_[i]);
        // The stored y, the same rectangle slideBar compares against; a bar that is no control
        // rests at 0.
        barRestingY_[i] = placed ? placed->storedRect().y : 0;
    }
}

} // namespace kel
