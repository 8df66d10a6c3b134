// The splash and environment documents give the application every node it takes from them. The
// application bears a missing node quietly (the screen or dialog simply never shows), so the demo
// is held to the whole contract here: the screens before the menu, the menu's nodes, each dialog
// the menus open with its panel, and the controls the options dialogs are searched for.
#include "ContentArchive.h"

#include "game/kelXMLExtension.h"
#include "xui/game/kelTypeIds.h"
#include "xui/xmlStringParser.h"
#include "xui/xmlStringTable.h"
#include "xui/xuiContainer.h"
#include "xui/xuiDialog.h"
#include "xui/xuiDocument.h"
#include "xui/xuiMusicPlayer.h"
#include "xui/xuiMusicTrack.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiXMLParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kel {
namespace {

using test::ContentArchive;

// The documents are loaded once for all the tests: the environment decodes all the music.
class ContentContractTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. If the archive cannot be opened it returns at
    // once and leaves both documents null, so SetUp fails every test on the archive's own error
    // rather than on a missing document.
    static void SetUpTestSuite()
    {
        archive_ = new ContentArchive;
        if (!archive_->error().empty())
            return;
        // The string table is filled before either document is parsed, because load hands each
        // parser a pointer to it; parsing first would attach a table that is still empty.
        xmlStringParser(strings_).loadSection("strings.xml", "main");
        // release moves each tree into a plain static pointer that TearDownTestSuite deletes; a
        // document the reader cannot load leaves its pointer null, which SetUp reports.
        splash_ = load("splashscreens.xui").release();
        environment_ = load("envs.mse").release();
    }
    // Frees the documents, then the strings, then the archive, the reverse of the order
    // SetUpTestSuite built them in, and nulls each pointer so a second run of the suite starts
    // from the same state.
    static void TearDownTestSuite()
    {
        delete splash_;
        delete environment_;
        splash_ = environment_ = nullptr;
        strings_.clear();
        delete archive_;
        archive_ = nullptr;
    }

    // An ASSERT here ends the test before its body runs, so each test fails with one plain message
    // instead of reaching a null document.
    void SetUp() override
    {
        // The archive is checked first because, when it fails, both documents are null too and
        // only this message says why.
        ASSERT_TRUE(archive_->error().empty())
            << "cannot open the demo's archive " << ContentArchive::path() << ": " << archive_->error();
        ASSERT_TRUE(splash_) << "the game's reader does not load splashscreens.xui";
        ASSERT_TRUE(environment_) << "the game's reader does not load envs.mse";
    }

    // Each document gets a fresh parser with the game's extensions registered and the shared
    // string table attached; a null result is what SetUp reports as a document the reader does not
    // load.
    static std::unique_ptr<xuiDocument> load(const std::string& member)
    {
        xuiXMLParser parser;
        registerGameExtensions(parser);
        parser.setStringTable(&strings_);
        return parser.loadDocument(member);
    }

    static ContentArchive* archive_;
    static xmlStringTable strings_;
    static xuiDocument* splash_;
    static xuiDocument* environment_;
};

ContentArchive* ContentContractTest::archive_ = nullptr;
xmlStringTable ContentContractTest::strings_;
xuiDocument* ContentContractTest::splash_ = nullptr;
xuiDocument* ContentContractTest::environment_ = nullptr;

// One expected node: the id it must carry and the kind findNodeById must find it as.
struct Wanted {
    const char* id;
    int32_t kind;
};

TEST_F(ContentContractTest, TheSplashDocumentHoldsTheSplashesAndEveryTitleWhole)
{
    for (const char* picture : {"publisher", "distributor", "kelworkssplash"})
        EXPECT_TRUE(findNodeById(splash_, picture, XUI_TYPE_IMAGE)) << picture;

    // The application draws title n at random among the containers of "titles".
    xuiContainer* titles = xuiContainer::cast(findNodeById(splash_, "titles", XUI_TYPE_CONTAINER));
    ASSERT_TRUE(titles);
    // With a single title the random draw would always land on the same one.
    EXPECT_GE(titles->childCount(), 2);
    // Titles are numbered from 1 up to the child count of "titles": with three children the loop
    // looks for title1 to title3 inside it, and for titleback1 to titleback3 anywhere in the
    // splash document.
    for (int n = 1; n <= titles->childCount(); ++n) {
        SCOPED_TRACE("title " + std::to_string(n));
        xuiNode* title = findNodeById(titles, "title" + std::to_string(n), XUI_TYPE_CONTAINER);
        ASSERT_TRUE(title);
        EXPECT_TRUE(findNodeById(splash_, "titleback" + std::to_string(n), XUI_TYPE_IMAGE));
        EXPECT_TRUE(findNodeById(title, "titleoverlay", XUI_TYPE_IMAGE));
        // The moving parts must be of the game's own image kind, not the generic image kind
        // checked for the overlay.
        EXPECT_TRUE(findNodeById(title, "titlemove1", KEL_TYPE_IMAGE));
        EXPECT_TRUE(findNodeById(title, "titlemove2", KEL_TYPE_IMAGE));
    }
}

TEST_F(ContentContractTest, TheEnvironmentHoldsEveryNodeTheApplicationTakes)
{
    for (const Wanted& node : {Wanted{"minimize", XUI_TYPE_IMAGE}, Wanted{"missionsummary", XUI_TYPE_CONTAINER},
                               Wanted{"fnt_debug", XUI_TYPE_FONT}})
        EXPECT_TRUE(findNodeById(environment_, node.id, node.kind)) << node.id;
    // These nodes are found by kind alone, with no id, so any one node of each kind anywhere in
    // the environment passes.
    for (int32_t kind : {int32_t{XUI_TYPE_CURSOR}, int32_t{KEL_TYPE_MAINMENU}, int32_t{KEL_TYPE_LISTBOX},
                         int32_t{KEL_TYPE_EDITBOX}, int32_t{KEL_TYPE_QUITBUTTON}, int32_t{KEL_TYPE_HSCORETABLE}})
        EXPECT_TRUE(findNode(environment_, kind)) << "no node of kind " << kind;

    // The two player buttons are searched for only inside the main menu.
    xuiNode* menu = findNode(environment_, KEL_TYPE_MAINMENU);
    for (const char* button : {"mmcreateplayer", "mmselectplayer"})
        EXPECT_TRUE(findNodeById(menu, button, KEL_TYPE_ALLBUTTON)) << button;

    // findNode was asked for the music player's kind, so the static_cast matches what it returns.
    auto* music = static_cast<xuiMusicPlayer*>(findNode(environment_, XUI_TYPE_MUSICPLAYER));
    ASSERT_TRUE(music);
    for (const char* theme : {"mainmenu", "eyespy1", "eyespy2", "minigametheme", "bonusgame"}) {
        bool found = false;
        // Every track is scanned by name for each theme; the match is exact, so a name that
        // differs in case counts as missing.
        for (int i = 0; i < music->trackCount(); ++i)
            found = found || music->trackAt(i)->name() == theme;
        EXPECT_TRUE(found) << "no music track \"" << theme << "\"";
    }
}

TEST_F(ContentContractTest, EveryDialogTheMenusOpenHasItsPanelAndDimFrame)
{
    for (const char* id : {"newPlayerDlg", "selectPlayerDlg", "deleteDlg", "mainOptionsDlg", "inGameOptionsDlg",
                           "highScoreDlg", "menuDialog", "leaveGameDlg", "mainOverlayDlg1", "mainOverlayDlg2",
                           "mainOverlayDlg3", "firstTimeRestartGameDlg", "restartGameDlg"}) {
        SCOPED_TRACE(id);
        // Every dialog on the list is looked up as the leave-dialog kind, whatever it is for; the
        // ASSERT stops this test at the first one not found as that kind.
        xuiDialog* dialog = xuiDialog::cast(findNodeById(environment_, id, KEL_TYPE_LEAVEDIALOG));
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->getOverlay());
        EXPECT_TRUE(dialog->getUnderlay());
        EXPECT_TRUE(dialog->getDimControl());
        // The dialog node is hidden once read: a panel inside it could never be seen.
        EXPECT_NE(dialog->getOverlay()->parent(), dialog);
    }
    // These labels are looked up in the whole environment, not inside any one dialog.
    for (const char* id : {"playernamemsg1", "playernamemsg2", "deletedialogplayername"})
        EXPECT_TRUE(findNodeById(environment_, id, XUI_TYPE_LABEL)) << id;
    EXPECT_TRUE(findNodeById(environment_, "leavegamecheckbox", XUI_TYPE_CHECKBOX));
}

TEST_F(ContentContractTest, BothOptionsPanelsHoldEveryControlTheOptionsAreReadFrom)
{
    for (const char* id : {"mainOptionsDlg", "inGameOptionsDlg"}) {
        SCOPED_TRACE(id);
        xuiDialog* dialog = xuiDialog::cast(findNodeById(environment_, id, KEL_TYPE_LEAVEDIALOG));
        ASSERT_TRUE(dialog && dialog->getOverlay());
        // The controls are searched inside each dialog's overlay panel, the node that holds them,
        // not in the dialog node itself.
        for (const Wanted& control :
             {Wanted{"slidermusic", XUI_TYPE_SLIDER}, Wanted{"slidersound", XUI_TYPE_SLIDER},
              Wanted{"checkboxrelaxed", XUI_TYPE_CHECKBOX}, Wanted{"checkboxhints", XUI_TYPE_CHECKBOX},
              Wanted{"checkboxfullscreen", XUI_TYPE_CHECKBOX}, Wanted{"checkboxacceleration", XUI_TYPE_CHECKBOX}})
            EXPECT_TRUE(findNodeById(dialog->getOverlay(), control.id, control.kind)) << control.id;
    }
}

} // namespace
} // namespace kel
