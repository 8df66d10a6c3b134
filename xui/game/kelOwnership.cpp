/*
 * Hands one owner to every game control under a root, kind by kind: each kind is searched for with
 * findAllNodes and every match is given the owner.
 */
#include "kelOwnership.h"

#include "xui/game/kelTypeIds.h"
#include "xui/game/kelAllButton.h"
#include "xui/game/kelEditBox.h"
#include "xui/game/kelListBox.h"
#include "xui/game/kelPauseButton.h"
#include "xui/game/kelQuitButton.h"
#include "xui/game/kelSlider.h"
#include "xui/game/kelUnpauseHotSpot.h"
#include "xui/xuiNodeSearch.h"

namespace kel {

namespace {

template <typename Control>
void adoptAll(xuiNode* root, int32_t typeId, kelOwner* owner)
{
    // The static cast relies on the type id matching the class given; calling again with another
    // owner replaces the one set before.
    for (xuiNode* node : findAllNodes(root, typeId))
        static_cast<Control*>(node)->setOwner(owner);
}

} // namespace

void adoptGameControls(xuiNode* root, kelOwner* owner)
{
    adoptAll<kelAllButton>(root, KEL_TYPE_ALLBUTTON, owner);
    adoptAll<kelPauseButton>(root, KEL_TYPE_PAUSEBUTTON, owner);
    adoptAll<kelQuitButton>(root, KEL_TYPE_QUITBUTTON, owner);
    adoptAll<kelUnpauseHotSpot>(root, KEL_TYPE_UNPAUSEHOTSPOT, owner);
    adoptAll<kelEditBox>(root, KEL_TYPE_EDITBOX, owner);
    adoptAll<kelListBox>(root, KEL_TYPE_LISTBOX, owner);
    adoptAll<kelSlider>(root, KEL_TYPE_SLIDER, owner);
}

} // namespace kel
