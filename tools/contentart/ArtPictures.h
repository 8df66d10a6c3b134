// The painters of the demo's pictures, one family per source file. Each paints one picture onto a
// canvas of the size the catalogue gives it.
#pragma once

#include "ArtToolkit.h"

namespace kel::art {

enum class Detective { Generic, Male, Female };
enum class Arrow { Up, Down };
enum class KnobState { Normal, Hover, Drag };

// The town's thirteen locations, each a building on the map, an icon and a room to search.
enum class Location {
    Harbourmaster,
    FishMarket,
    NetLoft,
    Galley,
    Customs,
    LighthouseStairs,
    Clockmaker,
    Library,
    Bakery,
    Archive,
    Apothecary,
    Chapel,
    Cottage,
};
// The hours of the five missions, morning to night.
enum class Hour { Morning, Midday, Afternoon, Dusk, Night };
enum class SlotLook { Normal, Hover, Pressed, Done };
enum class Side { Left, Right };
enum class SpecialItem { LensShard, JournalPage };

// Splash screens (ArtSplash.cpp)
void paintLanternLaneLogo(Canvas& canvas);
void paintTidewaterLogo(Canvas& canvas);
void paintKelworksSplash(Canvas& canvas);

// Title screen (ArtTitle.cpp)
void paintNightHarbour(Canvas& canvas);
void paintFoggyOldTown(Canvas& canvas);
void paintTitleOverlay(Canvas& canvas);
void paintSeaMist(Canvas& canvas, uint64_t seed);
void paintTownFog(Canvas& canvas, uint64_t seed);

// Main menu (ArtMenu.cpp)
void paintMenuBackground(Canvas& canvas);
void paintMenuTitle(Canvas& canvas);
void paintGlintSheet(Canvas& canvas);
void paintLampSheet(Canvas& canvas);
void paintGullSheet(Canvas& canvas);
void paintWavesSheet(Canvas& canvas);
void paintMenuButton(Canvas& canvas, ButtonState state);
void paintEntryGlow(Canvas& canvas);
void paintPadlock(Canvas& canvas);
void paintAvatar(Canvas& canvas, Detective detective);
void paintWaxSeal(Canvas& canvas);
void paintRibbon(Canvas& canvas);
void paintPlayerPanel(Canvas& canvas);

// Dialogs (ArtDialogs.cpp)
void paintDialogPanel(Canvas& canvas);
void paintDialogButton(Canvas& canvas, ButtonState state);
void paintArrowButton(Canvas& canvas, Arrow arrow, ButtonState state);
void paintCheckbox(Canvas& canvas, bool checked, bool hovered);
void paintRadio(Canvas& canvas, bool selected, bool hovered);
void paintSliderGroove(Canvas& canvas);
void paintSliderKnob(Canvas& canvas, KnobState state);
void paintInsetField(Canvas& canvas);
void paintListHighlight(Canvas& canvas);
void paintTextCaret(Canvas& canvas);
void paintSpeakerIcon(Canvas& canvas);
void paintScreenIcon(Canvas& canvas);

// Dialog illustrations (ArtDialogPictures.cpp)
void paintHourglass(Canvas& canvas);
void paintLetter(Canvas& canvas);

// The town map and its pieces (ArtMap.cpp)
void paintTownMap(Canvas& canvas, Hour hour);
void paintMapMarker(Canvas& canvas);
void paintLocationSlot(Canvas& canvas, SlotLook look);
void paintPageArrow(Canvas& canvas, Side side, ButtonState state);
void paintCaseCard(Canvas& canvas);
void paintProgressFill(Canvas& canvas);

// The locations' icons, the vignettes in the map's slots (ArtLocations.cpp)
void paintLocationIcon(Canvas& canvas, Location location, ButtonState state);

// The rooms searched for objects (ArtScenes.cpp)
void paintScene(Canvas& canvas, Location location);
void paintSceneAtDusk(Canvas& canvas, Location location);
// A region of a room (in the room's pixels) stretched over the whole canvas, by day or at dusk,
// with what inFront paints (in the room's pixels too) over the room before its light is laid on.
// The canvas takes the vignette as a picture of its own.
void paintSceneRegion(Canvas& canvas, Location location, bool dusk, const Rect& region,
                      const std::function<void(cairo_t*)>& inFront);
// How dark a room's corners are painted (see vignette()).
inline constexpr double kRoomVignette = 0.42;
// A room's evening light: the tone it takes everywhere, the tone where its lamps shine and where
// they shine, so that what is laid over the room at dusk can be lit as the room is (relightAt()).
struct EveningLight {
    Tone ambient;
    Tone lamp;
    std::vector<LightPool> pools;
};
EveningLight eveningLight(Location location);

// The bar along the bottom of the play screens and the pause veil (ArtHud.cpp)
void paintHudBar(Canvas& canvas);
void paintHintButton(Canvas& canvas, ButtonState state);
void paintHudButton(Canvas& canvas, ButtonState state);
void paintPauseButton(Canvas& canvas, ButtonState state);
void paintSpecialItem(Canvas& canvas, SpecialItem item, bool dim);
void paintItemBarGroove(Canvas& canvas);
void paintItemBarFill(Canvas& canvas, SpecialItem item);
void paintNotebook(Canvas& canvas);
void paintPauseOverlay(Canvas& canvas);

// The scene's feedback animations (ArtEffects.cpp)
void paintHintSheet(Canvas& canvas);
void paintSuccessSheet(Canvas& canvas);
void paintWrongSheet(Canvas& canvas);
void paintListGlintSheet(Canvas& canvas);
void paintPickupSheet(Canvas& canvas);

// Small icons and mouse cursors (ArtIcons.cpp)
void paintGenderIcon(Canvas& canvas, Detective detective);
void paintArrowCursor(Canvas& canvas);
void paintHandCursor(Canvas& canvas);
void paintIBeamCursor(Canvas& canvas);

} // namespace kel::art
