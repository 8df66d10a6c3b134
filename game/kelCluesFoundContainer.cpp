/*
 * Runs the clue-found dialog. prepare hides every part and picks the clue's picture, and start
 * chooses whether to wait for a watched node. update then advances one state per frame: first it
 * fades in the pictures with the sound, then the labels and the OK button. The parts are looked up
 * by id each time, so a missing one is skipped rather than stopping the sequence.
 */
#include "kelCluesFoundContainer.h"

#include "xui/game/kelAllButton.h"
#include "xui/game/kelKinds.h"
#include "xui/xuiFrame.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiSFX.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

#include <optional>

namespace kel {

namespace {

constexpr const char* kCluesId = "cluefoundclues";
constexpr const char* kCluePrefix = "clue";
constexpr const char* kDialogPictureId = "cluedlg";
constexpr const char* kLabelIds[] = {"cluefoundlabel1", "cluefoundlabel2"};
constexpr const char* kOkButtonId = "cluefoundokbutton";

// The node's alpha out of 255; none for a node of a kind that has no alpha.
std::optional<float> alphaOf(xuiNode* node)
{
    // Frames already report alpha on the 0 to 255 scale. Images and labels hold 0 to 1, so their
    // alpha is scaled up.
    if (node && node->isKindOf(XUI_TYPE_FRAME))
        return static_cast<float>(static_cast<xuiFrame*>(node)->alpha());
    if (xuiImage* image = xuiImage::cast(node))
        return image->alpha() * 255.0f;
    if (xuiLabel* label = xuiLabel::cast(node))
        return label->alpha() * 255.0f;
    return std::nullopt;
}

// Shown, transparent and fading in.
void fadeIn(xuiImage* image, float seconds)
{
    if (!image)
        return;
    image->show();
    // The alpha drops to 0 before the fade, so the fade starts from transparent even if the part
    // was visible before.
    image->setAlpha(0.0f);
    image->fadeTo(1.0f, seconds, 0.0f);
}

void fadeIn(xuiLabel* label, float seconds)
{
    if (!label)
        return;
    label->show();
    label->setAlpha(0.0f);
    label->fadeTo(1.0f, seconds, 0.0f);
}

void fadeIn(kelAllButton* button, float seconds)
{
    if (!button)
        return;
    button->show();
    // A game button keeps separate alphas for its texture and its caption, so both are set to
    // transparent before the fade.
    button->setTextureAlpha(0.0f);
    button->setCaptionAlpha(0.0f);
    button->fadeTo(1.0f, seconds, 0.0f);
}

} // namespace

kelCluesFoundContainer::kelCluesFoundContainer() : xuiContainer(KEL_TYPE_CLUESFOUNDCONTAINER)
{
}

kelCluesFoundContainer* kelCluesFoundContainer::cast(xuiNode* node)
{
    return node != nullptr && node->isKindOf(KEL_TYPE_CLUESFOUNDCONTAINER) ? static_cast<kelCluesFoundContainer*>(node)
                                                                             : nullptr;
}

bool kelCluesFoundContainer::isKindOf(int32_t kind) const
{
    return countsAs(*this, kind, {XUI_TYPE_CONTROL, XUI_TYPE_CONTAINER});
}

// ---- Preparing and starting -----------------------------------------------------------------

void kelCluesFoundContainer::prepare(const std::string& clueName)
{
    hide();
    xuiNode* clues = findNodeById(this, kCluesId, XUI_TYPE_CONTAINER);
    for (xuiNode* picture : findAllNodes(clues, XUI_TYPE_IMAGE))
        picture->hide();
    // Example: the clue name "key" looks for the picture "cluekey" inside the clues container.
    // When there is no such picture, cluePicture_ is null and only the dialog picture fades in.
    cluePicture_ = xuiImage::cast(findNodeById(clues, kCluePrefix + clueName, XUI_TYPE_IMAGE));
    if (xuiImage* dialog = xuiImage::cast(findNodeById(this, kDialogPictureId, XUI_TYPE_IMAGE))) {
        dialog->hide();
        dialog->setAlpha(0.0f);
    }
    for (const char* id : kLabelIds)
        kel::setShown(findNodeById(this, id, XUI_TYPE_LABEL), false);
    kel::setShown(findNodeById(this, kOkButtonId, KEL_TYPE_ALLBUTTON), false);
    // Cleared so that a watch from an earlier run is not reused.
    watched_ = nullptr;
    state_ = STATE_PREPARED;
}

void kelCluesFoundContainer::start(State from, xuiNode* watched)
{
    // A refused start leaves both the state and the watched node as they were.
    if (from != STATE_WAITING && from != STATE_APPEARING)
        return;
    state_ = from;
    watched_ = watched;
}

// ---- Appearance -----------------------------------------------------------------------------

void kelCluesFoundContainer::update(float dt)
{
    xuiContainer::update(dt);
    // Each state lasts one frame. The pictures come one frame after the watch ends, and the labels
    // and button one frame after the pictures.
    switch (state_) {
    case STATE_WAITING:
        if (watchedIsOpaqueEnough())
            state_ = STATE_APPEARING;
        break;
    case STATE_APPEARING:
        showPictures();
        state_ = STATE_REVEALING;
        break;
    case STATE_REVEALING:
        showTexts();
        state_ = STATE_SHOWN;
        break;
    default:
        break;
    }
}

// Nothing to wait for is never a reason to wait for ever.
bool kelCluesFoundContainer::watchedIsOpaqueEnough() const
{
    const std::optional<float> alpha = alphaOf(watched_);
    // Example: a frame at alpha 150 lets the dialog appear, while one at 149 keeps it waiting. An
    // image at 0.6 counts as 153.
    return !alpha || *alpha > kWatchedAlphaThreshold;
}

void kelCluesFoundContainer::showPictures()
{
    fadeIn(xuiImage::cast(findNodeById(this, kDialogPictureId, XUI_TYPE_IMAGE)), kDialogFadeSeconds);
    fadeIn(cluePicture_, kPartFadeSeconds);
    // The sound plays once, together with the pictures.
    playControlSound(sound_);
}

void kelCluesFoundContainer::showTexts()
{
    for (const char* id : kLabelIds)
        fadeIn(xuiLabel::cast(findNodeById(this, id, XUI_TYPE_LABEL)), kPartFadeSeconds);
    fadeIn(kelAllButton::cast(findNodeById(this, kOkButtonId, KEL_TYPE_ALLBUTTON)), kPartFadeSeconds);
}

// ---- Reading --------------------------------------------------------------------------------

void kelCluesFoundContainer::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    // The sound is looked up by name in the cache.
    sound_ = cache.lookupAs<xuiSFX>(attributes.getAttribute("sfx"), XUI_TYPE_SFX);
}

} // namespace kel
