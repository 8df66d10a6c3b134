/*
 * Runs the main menu: it reads the buttons, pictures, faders and label it controls, fills the
 * welcome line, and drives the title sweep as a three-state machine that advances once per update.
 * Waiting lasts until the picture's own animation stops. Pausing counts seconds up to
 * sweepInterval_. Moving slides the picture and goes back to pausing at the end. restartSweep
 * re-enters pausing with the short interval.
 */
#include "kelMainMenu.h"

#include "kelPlayerProfile.h"

#include "platform/safeFormat.h"
#include "platform/utf8.h"
#include "xui/game/kelAllButton.h"
#include "xui/game/kelImageFader.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

// Entry i names the node stored for enum value i, here and in the two tables below, so each
// table's order must follow its enum.
constexpr const char* kButtonAttributes[kelMainMenu::kButtonCount] = {
    "disunlimitedbtn", "unlimitedbtn", "disunlimitedbonusbtn", "unlimitedbonusbtn",
};

constexpr const char* kImageAttributes[kelMainMenu::kImageCount] = {
    "generic", "male", "female", "certified", "imagelockunlimited", "imagelockbonusgame", "anim", "mmlink",
};

constexpr const char* kFaderAttributes[kelMainMenu::kFaderCount] = {
    "levelsstart", "levelsplayed", "unlimitedlocked", "unlimitedstart", "unlimitedbonuslocked", "unlimitedbonusstart",
};

// Fading in over the first 100 pixels of the slide and out over the last 96.
constexpr float kFadeInEnd = 500.0f;
constexpr float kFadeInWidth = 100.0f;
// 574 is 670 minus 96, so the fade-out reaches 0 exactly at kSweepEnd, just as the fade-in reaches
// 1 at 500 from 0 at 400.
constexpr float kFadeOutStart = 574.0f;
constexpr float kFadeOutWidth = 96.0f;

// A caption cut by bytes could end inside a character.
std::string firstCharacters(const std::string& text, std::size_t count)
{
    // A string of at most count bytes cannot hold more than count characters, so decoding is
    // skipped. With count 256, 300 bytes of two-byte characters decode to 150 characters and come
    // back unchanged.
    if (text.size() <= count)
        return text;
    std::u32string characters = decodeUtf8(text);
    if (characters.size() <= count)
        return text;
    characters.resize(count);
    return encodeUtf8(characters);
}

int32_t wholePixels(float x)
{
    // Truncates toward zero, so 403.5 becomes 403; the clamp keeps the value within int64 range
    // before xuiRect::saturate narrows it.
    return xuiRect::saturate(static_cast<int64_t>(std::clamp(std::trunc(x), -2.0e9f, 2.0e9f)));
}

} // namespace

kelMainMenu::kelMainMenu() : xuiContainer(KEL_TYPE_MAINMENU)
{
}

kelMainMenu* kelMainMenu::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_MAINMENU) ? static_cast<kelMainMenu*>(node) : nullptr;
}

bool kelMainMenu::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

kelAllButton* kelMainMenu::button(Button which) const
{
    // Out of range gives null; an in-range slot is also null when its attribute named no node of
    // the right kind.
    return which >= 0 && which < kButtonCount ? buttons_[which] : nullptr;
}

xuiImage* kelMainMenu::image(Image which) const
{
    return which >= 0 && which < kImageCount ? images_[which] : nullptr;
}

kelImageFader* kelMainMenu::fader(Fader which) const
{
    return which >= 0 && which < kFaderCount ? faders_[which] : nullptr;
}

xuiImage* kelMainMenu::genderImage(int32_t gender) const
{
    switch (gender) {
    case kGenderMale:
        return image(IMAGE_MALE);
    case kGenderFemale:
        return image(IMAGE_FEMALE);
    default:
        return image(IMAGE_GENERIC);
    }
}

// ---- Welcome line ---------------------------------------------------------------------------

void kelMainMenu::setWelcome(const std::string& name)
{
    if (!playerName_)
        return;
    // Without a player there is no one to greet: "Welcome, !" would be a greeting to nobody.
    playerName_->setCaption(name.empty() ? std::string()
                                         : firstCharacters(safeFormat(welcomeFormat_, {name}), kWelcomeLength));
    // The label is invalidated and flagged for update and render so that the new caption is drawn.
    playerName_->invalidate();
    playerName_->setFlags(playerName_->flags() | XUI_FLAG_UPDATE | XUI_FLAG_RENDER);
}

// ---- Sweep ----------------------------------------------------------------------------------

float kelMainMenu::sweepAlpha(float x)
{
    // At x 450 this gives 1 - 50/100 = 0.5, and at 622 the fade-out gives 48/96 = 0.5. Below 400
    // or above 670 the result leaves 0..1, which slide clamps.
    if (x <= kFadeInEnd)
        return 1.0f - (kFadeInEnd - x) / kFadeInWidth;
    if (x >= kFadeOutStart)
        return (kSweepEnd - x) / kFadeOutWidth;
    return 1.0f;
}

void kelMainMenu::update(float dt)
{
    // The container's own update runs first; the sweep is skipped entirely while no "anim" picture
    // was read.
    xuiContainer::update(dt);
    xuiImage* sweep = image(IMAGE_SWEEP);
    if (!sweep)
        return;
    switch (sweepState_) {
    case SWEEP_WAITING:
        waitForAnimation(*sweep);
        break;
    case SWEEP_PAUSING:
        pause(dt);
        break;
    case SWEEP_MOVING:
        slide(*sweep);
        break;
    default:
        break;
    }
}

void kelMainMenu::waitForAnimation(xuiImage& sweep)
{
    // Stays in waiting until the picture's animation reports PLAY_STOP, then hides it and starts
    // the first 30-second pause.
    if (sweep.playType() != xuiImage::PLAY_STOP)
        return;
    sweep.hide();
    sweepInterval_ = kSweepInterval;
    sweepState_ = SWEEP_PAUSING;
    sweepTimer_ = 0.0f;
}

void kelMainMenu::pause(float dt)
{
    sweepTimer_ += dt;
    if (sweepTimer_ < sweepInterval_)
        return;
    sweepState_ = SWEEP_MOVING;
    // Resetting the interval here is what makes restartSweep's 3-second wait apply to one sweep
    // only.
    sweepInterval_ = kSweepInterval;
    sweepX_ = kSweepStart;
}

void kelMainMenu::slide(xuiImage& sweep)
{
    // A fixed 3.5 per frame: from 400, 77 steps reach 669.5 and the 78th reaches 673, where alpha
    // clamps to 0 and the pause begins.
    sweepX_ += kSweepStep;
    if (sweepX_ >= kSweepEnd) {
        sweepState_ = SWEEP_PAUSING;
        sweepTimer_ = 0.0f;
    }
    sweep.setFlags(sweep.flags() | XUI_FLAG_UPDATE | XUI_FLAG_RENDER);
    sweep.setAlpha(std::clamp(sweepAlpha(sweepX_), 0.0f, 1.0f));
    sweep.setPosition(wholePixels(sweepX_), sweep.storedRect().y);
}

void kelMainMenu::hideSweep()
{
    if (xuiImage* sweep = image(IMAGE_SWEEP)) {
        sweep->hide();
        sweep->invalidate();
    }
}

void kelMainMenu::stopSweep()
{
    // Only hides the picture; the state and timer stay as they are.
    hideSweep();
}

void kelMainMenu::restartSweep()
{
    sweepInterval_ = kRestartInterval;
    sweepState_ = SWEEP_PAUSING;
    sweepTimer_ = 0.0f;
    hideSweep();
}

// ---- Reading --------------------------------------------------------------------------------

void kelMainMenu::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    for (int i = 0; i < kButtonCount; ++i)
        buttons_[i] = cache.lookupAs<kelAllButton>(attributes.getAttribute(kButtonAttributes[i]), KEL_TYPE_ALLBUTTON);
    for (int i = 0; i < kImageCount; ++i)
        images_[i] = cache.lookupAs<xuiImage>(attributes.getAttribute(kImageAttributes[i]), XUI_TYPE_IMAGE);
    for (int i = 0; i < kFaderCount; ++i)
        faders_[i] = cache.lookupAs<kelImageFader>(attributes.getAttribute(kFaderAttributes[i]), KEL_TYPE_IMAGEFADER);
    playerName_ = cache.lookupAs<xuiLabel>(attributes.getAttribute("playername"), XUI_TYPE_LABEL);
    welcomeFormat_ = attributes.getAttribute("welcomestring");
}

} // namespace kel
