// The scene's elements make the scene's classes, and each class is read in its pass: sets and
// items at the start tag (a set names items written before it), the rest after the whole
// document.
#include "game/hiddenobject/kelEyeSpyAnimation.h"
#include "game/hiddenobject/kelEyeSpyArea.h"
#include "game/hiddenobject/kelEyeSpyImage.h"
#include "game/hiddenobject/kelEyeSpyObjects.h"
#include "game/hiddenobject/kelEyeSpyPlaylist.h"
#include "game/hiddenobject/kelEyeSpySet.h"
#include "game/hiddenobject/kelInteractiveItem.h"
#include "game/hiddenobject/kelInteractiveSet.h"
#include "game/hiddenobject/kelInteractiveStartItem.h"
#include "game/hiddenobject/kelSpecialItem1.h"
#include "game/kelElementTable.h"
#include "game/kelXMLExtension.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace kel {
namespace {

// Each row names an element, the exact class the factory must build for it, the kind its reader
// reports and the pass it is read in.
TEST(kelSceneElementsTest, EachSceneElementMakesItsClassAndIsReadInItsPass)
{
    struct Case {
        const char* name;
        std::type_index made;
        int32_t readerKind; // 0: no game reader
        int pass;
    };
    // The eyespyanimation row has no game reader, so its pass is never checked. The eyespyobjects
    // row is read under the generic XUI_TYPE_CONTAINER kind rather than a game kind.
    const Case cases[] = {
        {"eyespyanimation", typeid(kelEyeSpyAnimation), 0, 0},
        {"eyespyarea", typeid(kelEyeSpyArea), KEL_TYPE_EYESPYAREA, 1},
        {"eyespyimage", typeid(kelEyeSpyImage), KEL_TYPE_EYESPYIMAGE, 0},
        {"eyespyset", typeid(kelEyeSpySet), KEL_TYPE_EYESPYSET, 0},
        {"interactiveset", typeid(kelInteractiveSet), KEL_TYPE_INTERACTIVESET, 0},
        {"interactivestart", typeid(kelInteractiveStartItem), KEL_TYPE_INTERACTIVESTARTITEM, 1},
        {"interactiveend", typeid(kelInteractiveEndItem), KEL_TYPE_INTERACTIVEENDITEM, 1},
        {"eyespyobjects", typeid(kelEyeSpyObjects), XUI_TYPE_CONTAINER, 1},
        {"eyespyplaylist", typeid(kelEyeSpyPlaylist), KEL_TYPE_EYESPYPLAYLIST, 1},
        {"specialitem1", typeid(kelSpecialItem1), KEL_TYPE_SPECIALITEM1, 1},
        {"specialitem2", typeid(kelSpecialItem2), KEL_TYPE_SPECIALITEM2, 1},
        {"hiddenitem", typeid(kelHiddenItem), KEL_TYPE_HIDDENITEM, 1},
    };
    kelXMLExtension factory;
    for (const Case& c : cases) {
        // Tags every failure in this iteration with the element name, so a failing row can be told
        // apart.
        SCOPED_TRACE(c.name);
        const auto node = factory.createElement(c.name);
        // ASSERT leaves the whole test on a null node, which also keeps the dereference below from
        // running on null.
        ASSERT_NE(node, nullptr);
        // typeid on the dereferenced node gives its dynamic type, so a base or sibling class does
        // not pass.
        EXPECT_EQ(std::type_index(typeid(*node)), c.made);
        const kelKindReader* reader = findKindReader(*node);
        // A missing reader counts as kind 0, matching the table's marker.
        EXPECT_EQ(reader ? reader->kind : 0, c.readerKind);
        if (reader) {
            EXPECT_EQ(reader->pass, c.pass);
        }
    }
}

} // namespace
} // namespace kel
