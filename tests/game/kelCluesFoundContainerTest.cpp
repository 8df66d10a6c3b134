// The clue-found dialog: what prepare hides and picks, the wait for the watched node (and none
// when there is nothing to watch), and the steps in which its parts fade in.
#include "game/kelCluesFoundContainer.h"
#include "kelGameDocument.h"
#include "kelHudTestSupport.h"
#include "kelTestPointer.h"

#include "xui/game/kelAllButton.h"
#include "xui/xuiFrame.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiSFX.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel {
namespace {

using C = kelCluesFoundContainer;

// The sound and the watched frame sit outside the dialog. Inside it are the dialog image, a
// container of clue pictures with a nested container, two labels and an OK button.
const char* const kClueDocument = R"(
  <sfx id="clueSfx"/><frame id="dim"/>
  <vnr:cluesfoundcontainer id="dlg" sfx="clueSfx">
    <image id="cluedlg"/>
    <container id="cluefoundclues"><image id="cluelantern"/><image id="cluekey"/><container id="cluemore"><image id="cluemap"/></container></container>
    <label id="cluefoundlabel1"/><label id="cluefoundlabel2"/>
    <vnr:allbutton id="cluefoundokbutton"/>
  </vnr:cluesfoundcontainer>)";

// Counts as shown only with both the update and the render flag set; either one alone is not
// enough.
bool shown(const xuiNode* node)
{
    return node->hasFlags(XUI_FLAG_UPDATE | XUI_FLAG_RENDER);
}

class kelCluesFoundContainerTest : public ::testing::Test {
protected:
    // Every test starts from a dialog already prepared for "key", so in STATE_PREPARED with the
    // key picture chosen. doc is declared before dialog, so the node exists when the reference is
    // bound.
    kelCluesFoundContainerTest() : doc(kClueDocument), dialog(*C::cast(doc.byId("dlg"))) { dialog.prepare("key"); }

    template <typename Node = xuiNode>
    Node* node(const std::string& id) const
    {
        return doc.byId<Node>(id);
    }

    test::TestPointer graphics;
    test::GameDocument doc;
    C& dialog;
    // Records each sound effect played while the test runs, in order.
    test::SoundLog sounds;
};

TEST_F(kelCluesFoundContainerTest, ReadsItsSound)
{
    EXPECT_EQ(dialog.typeId(), KEL_TYPE_CLUESFOUNDCONTAINER);
    EXPECT_TRUE(dialog.isKindOf(XUI_TYPE_CONTAINER));
    EXPECT_EQ(dialog.sound(), node("clueSfx"));
}

TEST_F(kelCluesFoundContainerTest, PrepareHidesEveryPartAndPicksTheCluesPicture)
{
    EXPECT_EQ(dialog.state(), C::STATE_PREPARED);
    EXPECT_FALSE(shown(&dialog));
    for (const char* id : {"cluedlg", "cluelantern", "cluekey", "cluemap", "cluefoundlabel1", "cluefoundlabel2",
                           "cluefoundokbutton"})
        EXPECT_FALSE(shown(node(id))) << id;
    // Prepare hides the pictures themselves. The nested container stays visible because hiding its
    // map image is enough.
    EXPECT_TRUE(shown(node("cluemore"))) << "only the pictures of the clues";
    EXPECT_EQ(dialog.cluePicture(), node("cluekey"));
    // The dialog image starts fully transparent so the reveal step can fade it in from nothing.
    EXPECT_FLOAT_EQ(node<xuiImage>("cluedlg")->alpha(), 0.0f);

    dialog.prepare("map");
    // The search reaches into the nested container.
    EXPECT_EQ(dialog.cluePicture(), node("cluemap"));
    dialog.prepare("nothing");
    // An unknown name leaves no picture rather than keeping the last one.
    EXPECT_EQ(dialog.cluePicture(), nullptr);
}

TEST_F(kelCluesFoundContainerTest, WaitsUntilTheWatchedNodeIsMostlyOpaqueThenFadesItsPartsInStepByStep)
{
    auto* dim = node<xuiFrame>("dim");
    // The frame's alpha is on a 0 to 255 scale. 149 keeps the dialog waiting and 150 lets it move
    // on.
    dim->setAlpha(100);
    dialog.show();
    dialog.start(C::STATE_WAITING, dim);
    EXPECT_EQ(dialog.state(), C::STATE_WAITING);
    for (int32_t alpha : {100, 149}) {
        dim->setAlpha(alpha);
        dialog.update(0.033f);
        EXPECT_EQ(dialog.state(), C::STATE_WAITING) << alpha;
    }
    dim->setAlpha(150);
    dialog.update(0.033f);
    EXPECT_EQ(dialog.state(), C::STATE_APPEARING);
    // Leaving the wait plays no sound; the sound belongs to the next step.
    EXPECT_TRUE(sounds.played().empty());

    // The second update reveals the dialog image, fading to 1 over a second, and only the chosen
    // clue over a quarter second. It also plays the dialog's sound once, while the other clue
    // pictures and the texts stay hidden.
    dialog.update(0.033f);
    EXPECT_EQ(dialog.state(), C::STATE_REVEALING);
    auto* picture = node<xuiImage>("cluedlg");
    auto* clue = node<xuiImage>("cluekey");
    EXPECT_TRUE(shown(picture));
    EXPECT_TRUE(shown(clue));
    EXPECT_FALSE(shown(node("cluelantern")));
    EXPECT_FLOAT_EQ(picture->fadeTarget(), 1.0f);
    EXPECT_FLOAT_EQ(picture->fadeDuration(), 1.0f);
    EXPECT_FLOAT_EQ(clue->fadeDuration(), 0.25f);
    EXPECT_FLOAT_EQ(clue->alpha(), 0.0f);
    EXPECT_EQ(sounds.played(), (std::vector<xuiSFX*>{node<xuiSFX>("clueSfx")}));
    EXPECT_FALSE(shown(node("cluefoundlabel1")));

    // The third update shows both labels and the OK button, each starting at alpha 0 with a fade
    // toward 1.
    dialog.update(0.033f);
    EXPECT_EQ(dialog.state(), C::STATE_SHOWN);
    for (const char* id : {"cluefoundlabel1", "cluefoundlabel2"}) {
        auto* text = node<xuiLabel>(id);
        EXPECT_TRUE(shown(text)) << id;
        EXPECT_FLOAT_EQ(text->alpha(), 0.0f) << id;
        EXPECT_FLOAT_EQ(text->fadeTarget(), 1.0f) << id;
    }
    auto* ok = node<kelAllButton>("cluefoundokbutton");
    EXPECT_TRUE(shown(ok));
    EXPECT_FLOAT_EQ(ok->captionAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(ok->fade().target, 1.0f);
    EXPECT_FLOAT_EQ(ok->fade().duration, 0.25f);

    // The fades advance through the images' own updates, not the dialog's. A quarter second
    // finishes the clue but not the one-second dialog image.
    clue->update(0.25f);
    picture->update(0.25f);
    EXPECT_FLOAT_EQ(clue->alpha(), 1.0f) << "the clue comes up in a quarter of a second";
    EXPECT_LT(picture->alpha(), 1.0f) << "the dialog takes a second";

    // A shown dialog stays shown and does not play its sound again.
    dialog.update(0.033f);
    EXPECT_EQ(dialog.state(), C::STATE_SHOWN);
    EXPECT_EQ(sounds.played().size(), 1u);
}

TEST_F(kelCluesFoundContainerTest, NothingToWatchHoldsNothingUp)
{
    struct Case {
        const char* name;
        xuiNode* watched;
    };
    // Neither a missing node nor one with no alpha to read can hold the wait; one update moves
    // straight to appearing.
    const Case cases[] = {{"no node", nullptr}, {"a node without an alpha", node("cluemore")}};
    for (const Case& c : cases) {
        dialog.prepare("key");
        dialog.start(C::STATE_WAITING, c.watched);
        dialog.update(0.033f);
        EXPECT_EQ(dialog.state(), C::STATE_APPEARING) << c.name;
    }
}

TEST_F(kelCluesFoundContainerTest, AnImageOrLabelMayBeWatchedByItsAlpha)
{
    auto* watched = node<xuiImage>("cluelantern");
    // An image's alpha runs 0 to 1 and is compared on the 0 to 255 scale. 0.5 gives 127, below
    // 150, while 0.6 gives 153.
    watched->setAlpha(0.5f);
    dialog.start(C::STATE_WAITING, watched);
    dialog.update(0.033f);
    EXPECT_EQ(dialog.state(), C::STATE_WAITING) << "127 of 255";
    watched->setAlpha(0.6f);
    dialog.update(0.033f);
    EXPECT_EQ(dialog.state(), C::STATE_APPEARING) << "153 of 255";
}

TEST_F(kelCluesFoundContainerTest, StartsOnlyWaitingOrAppearing)
{
    // Starting in appearing skips the wait, so the first update already reveals.
    dialog.start(C::STATE_APPEARING);
    EXPECT_EQ(dialog.state(), C::STATE_APPEARING);
    dialog.update(0.033f);
    EXPECT_EQ(dialog.state(), C::STATE_REVEALING);
    // Any other starting state is ignored: the dialog stays prepared, and updates do not move it
    // on.
    for (C::State refused : {C::STATE_PREPARED, C::STATE_REVEALING, C::STATE_SHOWN}) {
        dialog.prepare("key");
        dialog.start(refused);
        EXPECT_EQ(dialog.state(), C::STATE_PREPARED) << refused;
        dialog.update(0.033f);
        EXPECT_EQ(dialog.state(), C::STATE_PREPARED) << "a prepared dialog waits for its start";
    }
}

// With no sound, pictures, labels or button, and nothing to watch, three updates still walk
// waiting, appearing, revealing and shown.
TEST(kelCluesFoundContainerAloneTest, ADialogWithoutItsPartsStillRunsItsSteps)
{
    const test::GameDocument doc(R"(<vnr:cluesfoundcontainer id="dlg"/>)");
    C* dialog = C::cast(doc.byId("dlg"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->sound(), nullptr);
    dialog->prepare("key");
    EXPECT_EQ(dialog->cluePicture(), nullptr);
    dialog->start(C::STATE_WAITING);
    for (int i = 0; i < 3; ++i)
        dialog->update(0.033f);
    EXPECT_EQ(dialog->state(), C::STATE_SHOWN);
}

} // namespace
} // namespace kel
