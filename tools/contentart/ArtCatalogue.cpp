/*
 * Builds the single table that ties each output path to its pixel size, its Finish and the
 * function that paints it, grouped by folder from splash through title, menu, dialogs, hud and
 * icons to cursor. Painters that need more than a Canvas, such as a button state, a seed, a
 * detective or an arrow, are bound per entry by a lambda with no captures, which converts to the
 * plain function pointer a Picture holds. Some painters serve several entries, like the dialog
 * panel at three sizes, and each call receives the canvas of that entry's size. The table can only
 * be reached through catalogue().
 */
#include "ArtCatalogue.h"

#include "ArtPictures.h"

namespace kel::art {

// Returns a reference to a function-local static, so the table is built on the first call only and
// lives until the program ends. C++ runs that initialisation once even when threads race to it.
// Every later call hands back the same vector. The using-enum lines let Jpeg, Png, HardEdgedPng
// and the ButtonState names appear bare below, while KnobState, Arrow, Detective and SpecialItem
// are still written qualified.
const std::vector<Picture>& catalogue()
{
    using enum Finish;
    using enum ButtonState;
    // Each brace is a Picture filled in field order: path, width, height, finish, paint. A lambda
    // here must stay free of captures, or it no longer converts to the function pointer and the
    // entry fails to compile. Only four entries are Jpeg, all 1024 by 768, and only the three
    // cursors are HardEdgedPng; every other entry is Png. Pairs of entries that differ only in the
    // seed they pass, such as the two mist strips, get two variants from one painter.
    static const std::vector<Picture> pictures = {
        {"splash/lanternlane.png", 560, 320, Png, paintLanternLaneLogo},
        {"splash/tidewater.png", 560, 320, Png, paintTidewaterLogo},
        {"splash/kelworks.jpg", 1024, 768, Jpeg, paintKelworksSplash},

        {"title/titleback1.jpg", 1024, 768, Jpeg, paintNightHarbour},
        {"title/titleback2.jpg", 1024, 768, Jpeg, paintFoggyOldTown},
        {"title/overlay.png", 1024, 768, Png, paintTitleOverlay},
        {"title/mist1a.png", 1424, 260, Png, [](Canvas& c) { paintSeaMist(c, 0x5ea1); }},
        {"title/mist1b.png", 1424, 260, Png, [](Canvas& c) { paintSeaMist(c, 0x5ea2); }},
        {"title/fog2a.png", 1424, 260, Png, [](Canvas& c) { paintTownFog(c, 0xf061); }},
        {"title/fog2b.png", 1424, 260, Png, [](Canvas& c) { paintTownFog(c, 0xf062); }},

        {"menu/background.jpg", 1024, 768, Jpeg, paintMenuBackground},
        {"menu/title.png", 600, 150, Png, paintMenuTitle},
        {"menu/glint.png", 960, 150, Png, paintGlintSheet},
        {"menu/lamp.png", 1280, 160, Png, paintLampSheet},
        {"menu/gull.png", 576, 64, Png, paintGullSheet},
        {"menu/waves.png", 2048, 96, Png, paintWavesSheet},
        {"menu/button_normal.png", 300, 56, Png, [](Canvas& c) { paintMenuButton(c, Normal); }},
        {"menu/button_hover.png", 300, 56, Png, [](Canvas& c) { paintMenuButton(c, Hover); }},
        {"menu/button_pushed.png", 300, 56, Png, [](Canvas& c) { paintMenuButton(c, Pushed); }},
        {"menu/button_disabled.png", 300, 56, Png, [](Canvas& c) { paintMenuButton(c, Disabled); }},
        {"menu/glow.png", 340, 90, Png, paintEntryGlow},
        {"menu/lock.png", 48, 56, Png, paintPadlock},
        {"menu/avatar_generic.png", 120, 140, Png, [](Canvas& c) { paintAvatar(c, Detective::Generic); }},
        {"menu/avatar_male.png", 120, 140, Png, [](Canvas& c) { paintAvatar(c, Detective::Male); }},
        {"menu/avatar_female.png", 120, 140, Png, [](Canvas& c) { paintAvatar(c, Detective::Female); }},
        {"menu/certified.png", 96, 96, Png, paintWaxSeal},
        {"menu/ribbon.png", 260, 60, Png, paintRibbon},
        {"menu/playerpanel.png", 320, 220, Png, paintPlayerPanel},

        {"dialogs/panel_large.png", 640, 480, Png, paintDialogPanel},
        {"dialogs/panel_medium.png", 560, 380, Png, paintDialogPanel},
        {"dialogs/panel_small.png", 460, 260, Png, paintDialogPanel},
        {"dialogs/button_normal.png", 180, 48, Png, [](Canvas& c) { paintDialogButton(c, Normal); }},
        {"dialogs/button_hover.png", 180, 48, Png, [](Canvas& c) { paintDialogButton(c, Hover); }},
        {"dialogs/button_pushed.png", 180, 48, Png, [](Canvas& c) { paintDialogButton(c, Pushed); }},
        {"dialogs/button_disabled.png", 180, 48, Png, [](Canvas& c) { paintDialogButton(c, Disabled); }},
        {"dialogs/arrowup_normal.png", 40, 40, Png, [](Canvas& c) { paintArrowButton(c, Arrow::Up, Normal); }},
        {"dialogs/arrowup_hover.png", 40, 40, Png, [](Canvas& c) { paintArrowButton(c, Arrow::Up, Hover); }},
        {"dialogs/arrowup_pushed.png", 40, 40, Png, [](Canvas& c) { paintArrowButton(c, Arrow::Up, Pushed); }},
        {"dialogs/arrowup_disabled.png", 40, 40, Png, [](Canvas& c) { paintArrowButton(c, Arrow::Up, Disabled); }},
        {"dialogs/arrowdown_normal.png", 40, 40, Png, [](Canvas& c) { paintArrowButton(c, Arrow::Down, Normal); }},
        {"dialogs/arrowdown_hover.png", 40, 40, Png, [](Canvas& c) { paintArrowButton(c, Arrow::Down, Hover); }},
        {"dialogs/arrowdown_pushed.png", 40, 40, Png, [](Canvas& c) { paintArrowButton(c, Arrow::Down, Pushed); }},
        {"dialogs/arrowdown_disabled.png", 40, 40, Png, [](Canvas& c) { paintArrowButton(c, Arrow::Down, Disabled); }},
        {"dialogs/checkbox_off.png", 36, 36, Png, [](Canvas& c) { paintCheckbox(c, false, false); }},
        {"dialogs/checkbox_offover.png", 36, 36, Png, [](Canvas& c) { paintCheckbox(c, false, true); }},
        {"dialogs/checkbox_on.png", 36, 36, Png, [](Canvas& c) { paintCheckbox(c, true, false); }},
        {"dialogs/checkbox_onover.png", 36, 36, Png, [](Canvas& c) { paintCheckbox(c, true, true); }},
        {"dialogs/radio_off.png", 32, 32, Png, [](Canvas& c) { paintRadio(c, false, false); }},
        {"dialogs/radio_offover.png", 32, 32, Png, [](Canvas& c) { paintRadio(c, false, true); }},
        {"dialogs/radio_on.png", 32, 32, Png, [](Canvas& c) { paintRadio(c, true, false); }},
        {"dialogs/radio_onover.png", 32, 32, Png, [](Canvas& c) { paintRadio(c, true, true); }},
        {"dialogs/slider_back.png", 300, 20, Png, paintSliderGroove},
        {"dialogs/slider_knob.png", 28, 36, Png, [](Canvas& c) { paintSliderKnob(c, KnobState::Normal); }},
        {"dialogs/slider_knob_hover.png", 28, 36, Png, [](Canvas& c) { paintSliderKnob(c, KnobState::Hover); }},
        {"dialogs/slider_knob_drag.png", 28, 36, Png, [](Canvas& c) { paintSliderKnob(c, KnobState::Drag); }},
        {"dialogs/editbox.png", 360, 48, Png, paintInsetField},
        {"dialogs/listbox.png", 360, 220, Png, paintInsetField},
        {"dialogs/highlight.png", 320, 26, Png, paintListHighlight},
        {"dialogs/caret.png", 2, 28, Png, paintTextCaret},
        {"dialogs/speaker.png", 40, 40, Png, paintSpeakerIcon},
        {"dialogs/screen.png", 40, 40, Png, paintScreenIcon},
        {"dialogs/hourglass.png", 72, 104, Png, paintHourglass},
        {"dialogs/letter.png", 200, 150, Png, paintLetter},

        {"hud/bar.png", 1024, 148, Png, paintHudBar},
        {"hud/hint_normal.png", 108, 108, Png, [](Canvas& c) { paintHintButton(c, Normal); }},
        {"hud/hint_hover.png", 108, 108, Png, [](Canvas& c) { paintHintButton(c, Hover); }},
        {"hud/hint_pushed.png", 108, 108, Png, [](Canvas& c) { paintHintButton(c, Pushed); }},
        {"hud/hint_disabled.png", 108, 108, Png, [](Canvas& c) { paintHintButton(c, Disabled); }},
        {"hud/button_normal.png", 100, 34, Png, [](Canvas& c) { paintHudButton(c, Normal); }},
        {"hud/button_hover.png", 100, 34, Png, [](Canvas& c) { paintHudButton(c, Hover); }},
        {"hud/button_pushed.png", 100, 34, Png, [](Canvas& c) { paintHudButton(c, Pushed); }},
        {"hud/button_disabled.png", 100, 34, Png, [](Canvas& c) { paintHudButton(c, Disabled); }},
        {"hud/pause_normal.png", 36, 32, Png, [](Canvas& c) { paintPauseButton(c, Normal); }},
        {"hud/pause_hover.png", 36, 32, Png, [](Canvas& c) { paintPauseButton(c, Hover); }},
        {"hud/pause_pushed.png", 36, 32, Png, [](Canvas& c) { paintPauseButton(c, Pushed); }},
        {"hud/pause_disabled.png", 36, 32, Png, [](Canvas& c) { paintPauseButton(c, Disabled); }},
        {"hud/specialitem1.png", 44, 44, Png, [](Canvas& c) { paintSpecialItem(c, SpecialItem::LensShard, false); }},
        {"hud/specialitem1_dim.png", 44, 44, Png, [](Canvas& c) { paintSpecialItem(c, SpecialItem::LensShard, true); }},
        {"hud/specialitem2.png", 44, 44, Png, [](Canvas& c) { paintSpecialItem(c, SpecialItem::JournalPage, false); }},
        {"hud/specialitem2_dim.png", 44, 44, Png, [](Canvas& c) { paintSpecialItem(c, SpecialItem::JournalPage, true); }},
        {"hud/itembar_back.png", 48, 10, Png, paintItemBarGroove},
        {"hud/itembar1_full.png", 48, 10, Png, [](Canvas& c) { paintItemBarFill(c, SpecialItem::LensShard); }},
        {"hud/itembar2_full.png", 48, 10, Png, [](Canvas& c) { paintItemBarFill(c, SpecialItem::JournalPage); }},
        {"hud/pause_overlay.png", 1024, 768, Png, paintPauseOverlay},

        {"icons/male.png", 24, 24, Png, [](Canvas& c) { paintGenderIcon(c, Detective::Male); }},
        {"icons/female.png", 24, 24, Png, [](Canvas& c) { paintGenderIcon(c, Detective::Female); }},
        {"icons/generic.png", 24, 24, Png, [](Canvas& c) { paintGenderIcon(c, Detective::Generic); }},

        {"cursor/arrow.png", 32, 32, HardEdgedPng, paintArrowCursor},
        {"cursor/hand.png", 32, 32, HardEdgedPng, paintHandCursor},
        {"cursor/ibeam.png", 32, 32, HardEdgedPng, paintIBeamCursor},
    };
    // The same static vector is returned on every call, in the entry order written above, so a
    // loop over catalogue() meets the splash pictures first and the cursors last. Because it is
    // const, callers can read entries but cannot add or change one at run time.
    return pictures;
}

} // namespace kel::art
