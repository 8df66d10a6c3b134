/*
 * Drives the game's button handler, onButton(), by button name over a small environment written to
 * a temp folder: a main menu with one player, and dialogs whose panels hold only the controls the
 * handlers read. Each test checks which dialog a name shows, the mode the game ends in, which of
 * the player's flags, scores and levels change, and that unknown names change nothing. Screens a
 * handler may go to are added by addScreen() only where a test needs them. finishFades() runs
 * pending fades to their end before the next step is checked.
 */
#include "support/InProcessGraphics.h"

#include "app/kelPlayers.h"
#include "app/kelVantor.h"
#include "game/kelPlayerProfile.h"
#include "platform/audio/AudioMixer.h"
#include "platform/vfs/gfvfs.h"
#include "xui/game/kelEditBox.h"
#include "xui/game/kelSlider.h"
#include "xui/xuiCheckbox.h"
#include "xui/xuiContainer.h"
#include "xui/xuiNodeSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kel {
namespace {

// The dialogs the handlers open, with only the controls they read; no pictures.
constexpr const char* kEnvironment = R"xml(<xui xmlns:vnr="urn:quillmoor">
  <container id="screens" x="0" y="0" w="1024" h="768">
    <vnr:mainmenu id="mainmenu" x="0" y="0" w="1024" h="768"/>
  </container>
  <container id="missionsummary" x="0" y="0" w="10" h="10"/>
  <container id="dialogs" x="0" y="0" w="1024" h="768">
    <container id="gameMenuPanel" x="0" y="0" w="100" h="100"/>
    <container id="leavePanel" x="0" y="0" w="100" h="100">
      <checkbox id="leavegamecheckbox" x="0" y="0" w="10" h="10"/>
    </container>
    <container id="optionsPanel" x="0" y="0" w="400" h="300">
      <vnr:slider id="slidermusic" typevalue="1" x="0" y="0" w="300" h="20" min="0" max="100"/>
      <vnr:slider id="slidersound" typevalue="2" x="0" y="40" w="300" h="20" min="0" max="100"/>
      <checkbox id="checkboxfullscreen" x="0" y="80" w="10" h="10"/>
      <checkbox id="checkboxrelaxed" x="0" y="100" w="10" h="10"/>
    </container>
    <container id="gameOptionsPanel" x="0" y="0" w="400" h="300">
      <vnr:slider id="slidermusic" typevalue="1" x="0" y="0" w="300" h="20" min="0" max="100"/>
      <vnr:slider id="slidersound" typevalue="2" x="0" y="40" w="300" h="20" min="0" max="100"/>
    </container>
    <container id="newPlayerPanel" x="0" y="0" w="400" h="300">
      <vnr:editbox id="playernamebox" x="10" y="10" w="300" h="30"/>
      <label id="playernamemsg1" x="0" y="50" w="300" h="20" flags="traverse"/>
      <label id="playernamemsg2" x="0" y="50" w="300" h="20" flags="traverse"/>
    </container>
    <container id="page1" x="0" y="0" w="100" h="100"/>
    <container id="page2" x="0" y="0" w="100" h="100"/>
    <container id="help1" x="0" y="0" w="100" h="100"/>
    <container id="help2" x="0" y="0" w="100" h="100"/>
    <container id="help13" x="0" y="0" w="100" h="100"/>
    <container id="restartPanel" x="0" y="0" w="100" h="100"/>
    <container id="restartUnlimitedPanel" x="0" y="0" w="100" h="100"/>
    <container id="restartBonusPanel" x="0" y="0" w="100" h="100"/>
  </container>
  <vnr:leavedialog id="newPlayerDlg" overlay="newPlayerPanel" centered="false"/>
  <vnr:leavedialog id="menuDialog" overlay="gameMenuPanel" centered="false"/>
  <vnr:leavedialog id="leaveGameDlg" overlay="leavePanel" centered="false"/>
  <vnr:leavedialog id="mainOptionsDlg" overlay="optionsPanel" centered="false"/>
  <vnr:leavedialog id="inGameOptionsDlg" overlay="gameOptionsPanel" centered="false"/>
  <vnr:leavedialog id="mainOverlayDlg1" overlay="page1" centered="false"/>
  <vnr:leavedialog id="mainOverlayDlg2" overlay="page2" centered="false"/>
  <vnr:leavedialog id="helpDlg1" overlay="help1" centered="false"/>
  <vnr:leavedialog id="helpDlg2" overlay="help2" centered="false"/>
  <vnr:leavedialog id="helpDlg13" overlay="help13" centered="false"/>
  <vnr:leavedialog id="restartGameDlg" overlay="restartPanel" centered="false"/>
  <vnr:leavedialog id="restartUnlimitedDlg" overlay="restartUnlimitedPanel" centered="false"/>
  <vnr:leavedialog id="restartUnlimitedBonusGameDlg" overlay="restartBonusPanel" centered="false"/>
</xui>
)xml";

// The game's button handler over a small environment of its own, with one player, Ann, in
// the main menu.
class kelMenuButtonsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Writes every file the environment and level loading read: the environment, strings,
        // scoring, one mission and one endless location. The folder is then mounted, the display
        // and fades are prepared, and the environment is loaded in that order. The user folder and
        // options path point into the temp folder, so options saved by a test land there.
        std::filesystem::create_directories(folder_ / "user");
        std::ofstream(folder_ / "envs.mse") << kEnvironment;
        std::ofstream(folder_ / "strings.xml") << "<strings><section name=\"main\"/></strings>";
        std::ofstream(folder_ / "scoring.xml") << "<xui/>";
        std::ofstream(folder_ / "levels1.xui")
            << R"(<xui xmlns:vnr="urn:quillmoor"><vnr:missions><vnr:mission><vnr:level scenes="attic"/></vnr:mission></vnr:missions></xui>)";
        std::ofstream(folder_ / "unlimited.xui")
            << R"(<xui xmlns:vnr="urn:quillmoor"><vnr:levels mode="unlimited"><vnr:level location="attic"/></vnr:levels></xui>)";
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        vfsMountFolder("menu-buttons-test");
        vfsSelect("menu-buttons-test");
        game_.openDisplay();
        game_.prepareFades();
        game_.options.setUserFolder((folder_ / "user").string() + "/");
        game_.options.optionsPath = (folder_ / "user" / "options.mso").string();
        game_.ensureEnvironmentLoaded();
        // The main menu mode comes before the player is created; Ann then becomes the current
        // profile that ann() returns.
        game_.setMode(kModeMainMenu);
        game_.players->createPlayer("Ann", kGenderGeneric, 6);
        // The main menu's container; its LIVE flag is cleared while a dialog rests over the menu,
        // which menuLive() reads.
        menu_ = game_.screenContainer(kScreenMainMenu);
        ASSERT_NE(menu_, nullptr);
    }
    void TearDown() override
    {
        // The game shuts down before the folder it loaded from is unmounted and removed.
        game_.shutdown();
        vfsUnmount("menu-buttons-test");
        std::filesystem::current_path(previousFolder_);
        std::filesystem::remove_all(folder_);
    }

    kelPlayerProfile& ann() { return *game_.currentProfile(); }
    // flag() gives a pointer to the named flag's stored value, and the value is written through
    // it.
    void setFlag(const char* name, bool value) { *ann().flag(name) = value; }
    bool menuLive() const { return menu_->hasFlags(XUI_FLAGS_LIVE); }
    // A screen that later work brings, present for the test.
    void addScreen(int32_t screen)
    {
        // The container joins the root document as a child and is registered as the screen's
        // container. Tests that take the screen away later erase only the registration.
        auto* container = new xuiContainer();
        container->setRect(0, 0, 1024, 768, false);
        game_.rootDocument.addChild(container);
        game_.screens[screen] = container;
    }
    void finishFades()
    {
        // Completes running fades one at a time until none is left; the cap of ten bounds the loop
        // should fadeInProgress stay set.
        for (int i = 0; i < 10 && game_.fadeInProgress; ++i)
            game_.completeRunningFade();
    }
    // A control of a dialog's panel, which may be out of the tree while it fades.
    template <typename Control>
    Control* control(const char* dialog, const char* id)
    {
        // dynamic_cast gives null when the id is not found in the overlay or names a control of
        // another type.
        return dynamic_cast<Control*>(findNodeById(game_.dialog(dialog)->getOverlay(), id));
    }

    test::InProcessGraphics graphics_;
    kelVantor game_;
    xuiControl* menu_ = nullptr;
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("menu-buttons-test-" + std::to_string(::getpid()));
    std::filesystem::path previousFolder_;
};

TEST_F(kelMenuButtonsTest, NamesNoTableKnowsChangeNothing)
{
    // Wrong case, missing page numbers, pages that do not exist, trailing text, a negative page
    // and a done button without its number. None of these matches a handled button, so no dialog
    // opens, the menu stays live and the mode stays the main menu.
    for (const char* name : {"", "nosuchBtn", "NEWPLAYEROKBTN", "nextInstructionsBtn", "nextInstructionsBtn9",
                             "mainOverlayDoneBtn1x", "prevInstructionsBtn-1",
                             "nextHelpBtn20", "helpDoneBtn"}) {
        game_.onButton(name);
        EXPECT_EQ(game_.dialogState, kDialogNone) << name;
        EXPECT_EQ(game_.shownDialogId, "") << name;
        EXPECT_TRUE(menuLive()) << name;
        EXPECT_EQ(game_.mode, kModeMainMenu) << name;
    }
}

TEST_F(kelMenuButtonsTest, InstructionPagesTurnWithoutFadesAndAMissingPageKeepsTheReaderWhereTheyAre)
{
    // Instruction pages are the dialogs mainOverlayDlg<n>, chosen by the number at the end of the
    // button's name, and they open without a fade. Turning past the last page or before the first
    // leaves the current page shown.
    game_.onButton("instructionsBtn1");
    EXPECT_EQ(game_.shownDialogId, "mainOverlayDlg1");
    EXPECT_FALSE(game_.fadeInProgress);
    EXPECT_FALSE(menuLive()) << "the menu rests behind the page";
    game_.onButton("nextInstructionsBtn1");
    EXPECT_EQ(game_.shownDialogId, "mainOverlayDlg2");
    game_.onButton("nextInstructionsBtn2");
    EXPECT_EQ(game_.shownDialogId, "mainOverlayDlg2") << "there is no third page here";
    game_.onButton("prevInstructionsBtn2");
    EXPECT_EQ(game_.shownDialogId, "mainOverlayDlg1");
    game_.onButton("prevInstructionsBtn1");
    EXPECT_EQ(game_.shownDialogId, "mainOverlayDlg1");
    game_.onButton("mainOverlayDoneBtn1");
    EXPECT_EQ(game_.shownDialogId, "");
    EXPECT_TRUE(menuLive());
}

TEST_F(kelMenuButtonsTest, TheAdventureAsksAfterAFinishedCaseAndGoesOnlyWhereItsScreenIs)
{
    struct Case {
        const char* flags;     // set on Ann, comma-separated
        bool mapThere;
        const char* dialog;    // shown afterwards
        int32_t mode;
        bool beganAgain;
    };
    // Each case sets Ann's four flags from its list. A restarted game asks first only the first
    // time; after that it begins again at once, clearing score, clues and the restarted flag, but
    // only when the map screen exists. A final puzzle keeps the player in the main menu, and a
    // pending level summary still goes to the map.
    const Case cases[] = {
        {"isgamerestarted,isfirsttimerestartgame", true, "restartGameDlg", kModeMainMenu, false},
        {"isgamerestarted", true, "", kModeMap, true},
        {"isgamerestarted", false, "", kModeMainMenu, false},
        {"", true, "", kModeMap, false},
        {"isfinalpuzzle", true, "", kModeMainMenu, false},
        {"islevelsummary", true, "", kModeMap, false}, // the summary shows on the map
    };
    addScreen(kScreenMap);
    xuiControl* map = game_.screenContainer(kScreenMap);
    // The map's container is kept so each case can register it again or leave it out.
    for (const Case& c : cases) {
        for (const char* name : {"isgamerestarted", "isfirsttimerestartgame", "isfinalpuzzle", "islevelsummary"})
            setFlag(name, std::string(c.flags).find(name) != std::string::npos);
        // Cleared so that beginning again can be seen by the flag turning back on.
        setFlag("isfirsttimemap", false);
        ann().score = 500;
        ann().clues = 3;
        // Set before each press, so the check below shows that going to the map clears it and
        // staying in the main menu leaves it set.
        ann().unlimitedRunning = true;
        if (c.mapThere)
            game_.screens[kScreenMap] = map;
        else
            game_.screens.erase(kScreenMap);

        game_.onButton("adventureBtn");
        EXPECT_EQ(game_.shownDialogId, c.dialog) << c.flags;
        EXPECT_EQ(game_.mode, c.mode) << c.flags;
        EXPECT_EQ(ann().score == 0 && ann().clues == 0 && ann().flagValue("isfirsttimemap") &&
                      !ann().flagValue("isgamerestarted"),
                  c.beganAgain)
            << c.flags;
        EXPECT_EQ(ann().unlimitedRunning, c.mode != kModeMap) << c.flags;

        // Answers No to any open restart question, runs the fades, and returns to the main menu,
        // so every case starts from the same place.
        game_.onButton("restartGameNoBtn");
        finishFades();
        game_.setMode(kModeMainMenu);
    }
}

TEST_F(kelMenuButtonsTest, TheFirstRestartQuestionIsAskedOnceThenYesBeginsAgain)
{
    addScreen(kScreenMap);
    setFlag("isgamerestarted", true);
    setFlag("isfirsttimerestartgame", true);
    ann().score = 900;
    game_.onButton("adventureBtn");
    EXPECT_EQ(game_.shownDialogId, "restartGameDlg");
    // Showing the question clears isfirsttimerestartgame, so it is asked only once; Yes then
    // clears score and the restarted flag and goes to the map.
    EXPECT_FALSE(ann().flagValue("isfirsttimerestartgame"));
    game_.onButton("restartGameYesBtn");
    EXPECT_EQ(game_.mode, kModeMap);
    EXPECT_EQ(ann().score, 0);
    EXPECT_FALSE(ann().flagValue("isgamerestarted"));
}

TEST_F(kelMenuButtonsTest, TheEndlessGamesAskAfterTheyWereFinishedAndStartOnTheirOwnScreens)
{
    // Both endless buttons do nothing while their unlock flags are clear.
    game_.onButton("unlimitedBtn");
    game_.onButton("unlimitedBonusBtn");
    EXPECT_EQ(game_.shownDialogId, "") << "locked";

    setFlag("isunlimitedsafunlocked", true);
    setFlag("isunlimitedbonusunlocked", true);
    setFlag("isunlimitedsafrestarted", true);
    setFlag("isunlimitedbonusrestarted", true);
    // With the restarted flags set, the endless search button asks before starting.
    game_.onButton("unlimitedBtn");
    EXPECT_EQ(game_.shownDialogId, "restartUnlimitedDlg");
    // With no map screen, Yes closes the question but leaves the mode as it was.
    game_.onButton("restartUnlimitedYesBtn");
    EXPECT_EQ(game_.shownDialogId, "");
    EXPECT_TRUE(ann().flagValue("isunlimitedsafrestarted")) << "no map: nothing about the player changes";
    EXPECT_EQ(game_.mode, kModeMainMenu);

    addScreen(kScreenMap);
    // Once the map exists, Yes clears the restarted flag, marks the endless search as running in
    // seek-and-find mode and goes to the map.
    game_.onButton("unlimitedBtn");
    game_.onButton("restartUnlimitedYesBtn");
    EXPECT_FALSE(ann().flagValue("isunlimitedsafrestarted"));
    EXPECT_TRUE(ann().unlimitedRunning);
    EXPECT_EQ(ann().unlimitedMode, kUnlimitedSeekAndFind);
    EXPECT_EQ(game_.mode, kModeMap) << "the endless search is played on the map";

    finishFades();
    game_.setMode(kModeMainMenu);
    addScreen(kScreenMatchThree);
    // A bonus game level of 4 makes each answer visible: No keeps it, while Yes resets it to 1,
    // selects the bonus game mode, clears the restarted flag and goes to the match-three screen.
    ann().bonusGameLevel = 4;
    game_.onButton("unlimitedBonusBtn");
    EXPECT_EQ(game_.shownDialogId, "restartUnlimitedBonusGameDlg");
    game_.onButton("restartBonusGameNoBtn");
    EXPECT_EQ(ann().bonusGameLevel, 4);
    game_.onButton("unlimitedBonusBtn");
    game_.onButton("restartBonusGameYesBtn");
    EXPECT_EQ(ann().bonusGameLevel, 1);
    EXPECT_EQ(ann().unlimitedMode, kUnlimitedBonusGame);
    EXPECT_FALSE(ann().flagValue("isunlimitedbonusrestarted"));
    EXPECT_EQ(game_.mode, kModeMatchThree);
}

TEST_F(kelMenuButtonsTest, OptionsSlidersAreLiveOnlyWhileOpenAndCancelRestoresTheVolumes)
{
    game_.options.musicVolume = 95;
    game_.options.soundVolume = 75;
    // restoreVolumes() applies the saved 95 and 75 to the mixer before the dialog is ever opened.
    game_.restoreVolumes();
    auto* music = control<kelSlider>("mainOptionsDlg", "slidermusic");
    ASSERT_NE(music, nullptr);
    music->setValue(10);
    music->onValueChanged();
    EXPECT_EQ(audioMixer().globalVolume(kAudioGroupStreams), 95) << "closed: the slider moves nothing";

    game_.onButton("optionsBtn");
    EXPECT_EQ(game_.shownDialogId, "mainOptionsDlg");
    // Opening the dialog loads the saved music volume into the slider and connects it, so a change
    // now sets the stream group's volume at once.
    EXPECT_EQ(music->value(), 95);
    music->setValue(40); // as a drag would
    music->onValueChanged();
    EXPECT_EQ(audioMixer().globalVolume(kAudioGroupStreams), 40);
    // Cancel puts back the saved volume, disconnects the slider from its owner and writes no
    // options file.
    game_.onButton("optionsCancelBtn");
    EXPECT_EQ(game_.shownDialogId, "");
    EXPECT_EQ(audioMixer().globalVolume(kAudioGroupStreams), 95);
    EXPECT_EQ(music->owner(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(game_.options.optionsPath));

    game_.onButton("optionsBtn");
    music->setValue(40);
    control<xuiCheckbox>("mainOptionsDlg", "checkboxrelaxed")->setChecked(true);
    control<xuiCheckbox>("mainOptionsDlg", "checkboxfullscreen")->setChecked(true);
    // OK copies the slider and both checkboxes into the options and saves the options file.
    game_.onButton("optionsOkBtn");
    EXPECT_EQ(game_.options.musicVolume, 40);
    EXPECT_TRUE(game_.options.relaxedMode);
    EXPECT_TRUE(std::filesystem::exists(game_.options.optionsPath));
    game_.renderFrame();
    EXPECT_TRUE(game_.options.fullScreen) << "the display changes once the frame is over";
}

TEST_F(kelMenuButtonsTest, ANewPlayerIsRefusedAnEmptyOrTakenNameAndTheOptionsAskedForFollow)
{
    // Releasing the profile leaves the game without a current player.
    game_.players->releaseProfile();
    game_.onButton("optionsBtn");
    EXPECT_EQ(game_.shownDialogId, "newPlayerDlg") << "nobody to keep the options for yet";
    auto* taken = control<xuiNode>("newPlayerDlg", "playernamemsg1");
    auto* empty = control<xuiNode>("newPlayerDlg", "playernamemsg2");
    struct Case {
        const char* typed;
        bool takenShown, emptyShown;
    };
    // Typed names are trimmed first, and each refusal keeps the dialog open. Blank text counts as
    // empty and shows the second message. " Ann " trims to a taken name and shows the first
    // message.
    for (const Case& c : {Case{"   ", false, true}, Case{" Ann ", true, false}, Case{"", false, true}}) {
        game_.environment.nameBox->setCaption(c.typed);
        game_.onButton("newPlayerOkBtn");
        EXPECT_EQ(game_.shownDialogId, "newPlayerDlg") << c.typed;
        EXPECT_EQ(taken->hasFlags(XUI_FLAG_RENDER), c.takenShown) << c.typed;
        EXPECT_EQ(empty->hasFlags(XUI_FLAG_RENDER), c.emptyShown) << c.typed;
    }
    // " ann" trims to "ann", which does not clash with "Ann", so taken names compare
    // case-sensitively. The player is created and becomes current, and the options dialog asked
    // for before opens over the menu.
    game_.environment.nameBox->setCaption(" ann");
    game_.onButton("newPlayerOkBtn");
    EXPECT_EQ(game_.currentPlayerName(), "ann");
    EXPECT_EQ(game_.shownDialogId, "mainOptionsDlg");
    EXPECT_FALSE(menuLive());
    EXPECT_EQ(game_.players->entries().size(), 2u);
}

TEST_F(kelMenuButtonsTest, TheGameMenuOpensTheHelpOfWhatIsPlayedAndItsPagesTurn)
{
    game_.openDialog("menuDialog", 2);
    game_.onButton("menuIntructionsBtn");
    EXPECT_EQ(game_.shownDialogId, "") << "the main menu has no help page: the game menu just closes";

    addScreen(kScreenMap);
    game_.gotoScreen(kScreenMap);
    finishFades();
    ASSERT_EQ(game_.mode, kModeMap);
    // On the map, the help shown depends on what is being played: helpDlg13 for the endless
    // search, helpDlg1 otherwise. The game menu closes first and the page appears without a fade.
    // The endless page is closed so the second pass starts clean, and that pass leaves helpDlg1
    // open for the page turns below.
    for (const bool endless : {true, false}) {
        ann().unlimitedRunning = endless;
        game_.openDialog("menuDialog", 2);
        game_.onButton("menuIntructionsBtn");
        EXPECT_FALSE(game_.dialogOpen("menuDialog"));
        EXPECT_EQ(game_.shownDialogId, endless ? "helpDlg13" : "helpDlg1");
        EXPECT_FALSE(game_.fadeInProgress) << "shown at once";
        if (endless)
            game_.onButton("helpDoneBtn13");
    }
    // Help pages turn like instruction pages: a next button past the last page leaves the page
    // shown.
    game_.onButton("nextHelpBtn1");
    EXPECT_EQ(game_.shownDialogId, "helpDlg2");
    game_.onButton("nextHelpBtn2");
    EXPECT_EQ(game_.shownDialogId, "helpDlg2") << "there is no third page here";
    game_.onButton("prevHelpBtn2");
    EXPECT_EQ(game_.shownDialogId, "helpDlg1");
    game_.onButton("helpDoneBtn1");
    EXPECT_EQ(game_.shownDialogId, "");
}

TEST_F(kelMenuButtonsTest, TheGameMenuLeavesAfterAskingUnlessTheAnswerWasRemembered)
{
    addScreen(kScreenMap);
    game_.gotoScreen(kScreenMap);
    finishFades();
    ASSERT_EQ(game_.mode, kModeMap);

    game_.openDialog("menuDialog", 2);
    // Leaving from the map asks first, and the question is shown with a fade delay of 0.1.
    game_.onButton("menuMainMenuBtn");
    EXPECT_EQ(game_.shownDialogId, "leaveGameDlg");
    EXPECT_FLOAT_EQ(game_.fadeDelay, 0.1f);
    // No closes the question and leaves isimmediateexit clear.
    game_.onButton("leaveGameNoBtn");
    EXPECT_EQ(game_.shownDialogId, "");
    EXPECT_FALSE(ann().flagValue("isimmediateexit"));

    game_.openDialog("menuDialog", 2);
    game_.onButton("menuMainMenuBtn");
    // Ticking the checkbox before Yes remembers the answer in isimmediateexit. The game then
    // requests the main menu screen and reaches it once the fades end.
    control<xuiCheckbox>("leaveGameDlg", "leavegamecheckbox")->setChecked(true);
    game_.onButton("leaveGameYesBtn");
    EXPECT_TRUE(ann().flagValue("isimmediateexit"));
    EXPECT_EQ(game_.requestedScreen, kScreenMainMenu);
    finishFades();
    EXPECT_EQ(game_.mode, kModeMainMenu);

    game_.gotoScreen(kScreenMap);
    finishFades();
    // With isimmediateexit set, the menu button leaves straight away and the question is skipped.
    game_.openDialog("menuDialog", 2);
    game_.onButton("menuMainMenuBtn");
    EXPECT_EQ(game_.shownDialogId, "") << "not asked again";
    finishFades();
    EXPECT_EQ(game_.mode, kModeMainMenu);
}

TEST_F(kelMenuButtonsTest, TheGameMenuChoosesThePlayVariantAndOpensTheOptionsInItsPlace)
{
    // Each variant button sets missionPlayVariant to its own number and closes the game menu,
    // leaving the main menu live again.
    const std::pair<const char*, int32_t> variants[] = {
        {"menuPlaceModeBtn", 1}, {"menuSpotDifferenceModeBtn", 2}, {"menuNormalModeBtn", 0}};
    for (const auto& [button, variant] : variants) {
        game_.openDialog("menuDialog", 2);
        game_.onButton(button);
        EXPECT_EQ(game_.missionPlayVariant, variant) << button;
        EXPECT_EQ(game_.shownDialogId, "") << button;
        EXPECT_TRUE(menuLive()) << button;
    }

    game_.openDialog("menuDialog", 2);
    // The options button replaces the game menu with the in-game options dialog. Its music slider
    // has an owner while the dialog is open and loses it on cancel, after which the menu is live
    // again.
    game_.onButton("menuOptionsBtn");
    EXPECT_EQ(game_.shownDialogId, "inGameOptionsDlg");
    EXPECT_FALSE(game_.dialogOpen("menuDialog"));
    auto* music = control<kelSlider>("inGameOptionsDlg", "slidermusic");
    EXPECT_NE(music->owner(), nullptr);
    game_.onButton("inGameOptionsCancelBtn");
    EXPECT_EQ(game_.shownDialogId, "");
    EXPECT_EQ(music->owner(), nullptr);
    EXPECT_TRUE(menuLive());
}

} // namespace
} // namespace kel
