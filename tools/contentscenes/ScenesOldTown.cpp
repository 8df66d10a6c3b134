// The scene tables of the old town's rooms: the clockmaker's workshop, the lending library, the
// bakery, the town hall archive, the apothecary and the chapel belfry, each by day and at dusk,
// and the keeper's cottage at the end of the trail. Positions are the room's pixels (ArtScenes.cpp
// paints the rooms): a thing's foot, where it rests on a shelf, a table or the floor.
//
// Sections: clockmaker | library | bakery | archive | apothecary | chapel belfry | keeper's cottage
#include "SceneTables.h"

namespace kel::scenes {

namespace {

using namespace tables;
namespace c = covers;

// ---- Clockmaker --------------------------------------------------------------------------------

std::vector<Cover> clockmakerCovers()
{
    // Returns a fresh vector on every call, so the day and dusk clockmaker scenes each get their
    // own copy of the same layout. The entries sit on a few shared rows (y 308, 316, 330, 430–434,
    // 504–548) that the items below reuse; for example, the jar at (224, 308) sits beside the day
    // thimble at (214, 308). Three entries are c::thing gears rather than furniture, and each is
    // near a gear item in the sets.
    return {
        c::plant(104, 308, 40, 0xc201),
        c::jar(224, 308, 20, 28, Rgba::hex(0xb89040)),
        c::thing(T::Gear, "copper", 34, 64, 434),
        c::thing(T::Gear, "brass", 36, 212, 434),
        c::bookPile(424, 432, 2, 44, 0xc202),
        c::jar(370, 330, 20, 26, Rgba::hex(0xa0a0a8)),
        c::bottle(712, 316, 12, 30, Rgba::hex(0x6a4a2a)),
        c::jar(758, 316, 18, 24, Rgba::hex(0xb89040)),
        c::crate(70, 504, 70, 40, 24, 0xc203),
        c::basket(270, 548, 60, 30),
        c::crock(500, 548, 36, 40, Rgba::hex(0x6a6a5a)),
        c::basket(660, 548, 56, 28),
        c::thing(T::Gear, "steel", 30, 716, 516),
        c::crock(840, 548, 34, 38, Rgba::hex(0x8a6a4a)),
        c::jar(614, 316, 18, 24, Rgba::hex(0xa0a0a8)),
        c::thing(T::Gear, "steel", 24, 168, 434),
        c::bookPile(506, 318, 2, 28, 0xc204),
    };
}

// Daytime clockmaker scene: one task, one clue followed by thirteen sets, and one of each
// collectible.
Scene clockmakerDay()
{
    // The scene is filled field by field and returned by value. The dusk field is never touched
    // here, while every "_dusk" scene sets it to true.
    Scene s;
    // Day scenes use the plain room stem as their name; the dusk twin appends "_dusk" to the same
    // stem, so the two names stay distinct while sharing one Location.
    s.name = "clockmaker";
    s.room = Location::Clockmaker;
    // Descriptions are prose only; nothing in this file reads them back or branches on them.
    s.description = "the clockmaker's workshop by day, every clock on the wall ticking";
    // The covers come from the shared builder, so moving an entry there moves it in both
    // clockmaker scenes. Any item placed against it in either scene has to be checked after such a
    // change.
    s.covers = clockmakerCovers();
    // A SetCandle task takes a key and a spot, (404, 330), then its tools placed elsewhere in the
    // room. Every SetCandle task in this file lists a candle and a matchbox; here they are the red
    // candle at (46, 430) and the matchbox on the floor row at (240, 540).
    s.tasks = {
        task(TaskKind::SetCandle, "candle", 404, 330, 56, {at(T::Candle, "red", 30, 46, 430), at(T::Matchbox, "yellow", 28, 240, 540)}),
    };
    // Every scene's sets begin with exactly one clue holding a single item; each set after it
    // lists one to three items. The three-gear set puts its steel gear at (698, 512), close to the
    // steel gear cover at (716, 516).
    s.sets = {
        clue("watch", "Keeper's watch", at(T::PocketWatch, "silver", 28, 196, 430)),
        set("gear", "Gears", {at(T::Gear, "brass", 26, 480, 540), at(T::Gear, "steel", 24, 698, 512), at(T::Gear, "copper", 22, 752, 316)}),
        set("key", "Clock key", {at(T::Key, "silver", 28, 448, 430)}),
        set("spectacles", "Spectacles", {at(T::Spectacles, "gold", 34, 356, 330)}),
        set("magnifier", "Magnifier", {at(T::Magnifier, "brass", 32, 640, 536)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "brass", 32, 68, 540)}),
        set("scissors", "Scissors", {at(T::Scissors, "steel", 34, 820, 540)}),
        set("thimble", "Thimble", {at(T::Thimble, "brass", 20, 214, 308)}),
        set("quill", "Brown quill", {at(T::Quill, "brown", 36, 724, 316)}),
        set("coin", "Copper coin", {at(T::Coin, "copper", 20, 80, 430)}),
        set("bell", "Silver bell", {at(T::HandBell, "silver", 30, 600, 316)}),
        set("bow", "Green ribbon", {at(T::Bow, "green", 30, 140, 420)}),
        set("envelope", "Letter", {at(T::Envelope, "cream", 32, 300, 540)}),
        set("leaf", "Ivy leaves", {at(T::Leaf, "green", 28, 88, 308), at(T::Leaf, "orange", 26, 238, 308)}),
    };
    // Every scene places one shard, one page and one token, and their first numbers are 18, 22 and
    // 14 everywhere in the file. The clockmaker shard stays at (766, 316) in both scenes, while
    // the page and token move.
    collectibles(s, shard(18, 766, 316), page(22, 520, 316), token(14, 158, 430));
    return s;
}

// Dusk clockmaker scene: the same covers as by day, two tasks, one clue and thirteen sets.
Scene clockmakerDusk()
{
    Scene s;
    s.name = "clockmaker_dusk";
    s.room = Location::Clockmaker;
    // Only the six "_dusk" scenes set this flag; the day scenes and the cottage leave it alone.
    s.dusk = true;
    s.description = "the clockmaker's workshop at dusk, the green lamp lit over the bench";
    s.covers = clockmakerCovers();
    // The Unlock task's only tool is the brass key at (820, 540), the spot where the day scissors
    // sit. Spots are recycled between day and dusk, so a tool and a set item can trade places
    // across the two scenes.
    s.tasks = {
        task(TaskKind::CleanLantern, "lantern", 444, 432, 60, {at(T::Rag, "check", 34, 634, 536), at(T::Matchbox, "blue", 28, 90, 308)}),
        task(TaskKind::Unlock, "lock", 380, 418, 22, {at(T::Key, "brass", 28, 820, 540)}),
    };
    // The dusk clue sits at (196, 430), the same spot as the day clue watch, so both times of day
    // use one clue position.
    s.sets = {
        clue("button", "Silver button", at(T::Button, "silver", 22, 196, 430)),
        set("compass", "Compass", {at(T::Compass, "brass", 28, 480, 540)}),
        set("coin", "Coins", {at(T::Coin, "gold", 20, 80, 430), at(T::Coin, "silver", 20, 698, 512)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "wood", 32, 68, 540)}),
        set("ring", "Sapphire ring", {at(T::Ring, "sapphire", 22, 212, 308)}),
        set("die", "Die", {at(T::Die, "ivory", 22, 600, 316)}),
        set("card", "Playing card", {at(T::PlayingCard, "hearts", 28, 298, 540)}),
        set("spoon", "Spoon", {at(T::Spoon, "silver", 32, 140, 424)}),
        set("teacup", "Teacup", {at(T::Teacup, "rose", 28, 724, 316)}),
        set("candle", "Candles", {at(T::Candle, "white", 30, 240, 540), at(T::Candle, "honey", 28, 46, 430)}),
        set("hammer", "Hammer", {at(T::Hammer, "iron", 36, 356, 330)}),
        set("pear", "Pear", {at(T::Pear, "yellow", 28, 238, 308)}),
        set("gear", "Steel gear", {at(T::Gear, "steel", 24, 752, 316)}),
        set("thimble", "Thimbles", {at(T::Thimble, "silver", 20, 520, 316), at(T::Thimble, "brass", 18, 160, 430)}),
    };
    // The shard keeps the day spot, but the page moves from (520, 316) to (570, 316) and the token
    // from (158, 430) to (226, 430).
    collectibles(s, shard(18, 766, 316), page(22, 570, 316), token(14, 226, 430));
    return s;
}

// ---- Library -----------------------------------------------------------------------------------

std::vector<Cover> libraryCovers()
{
    // Library layout shared by day and dusk. The last hex arguments run from 0x1201 to 0x120e; the
    // day scene adds 0x120f. Across the whole file, no two of these values are the same.
    return {
        c::books(176, 383, 22, 50, 0x1201),
        c::books(880, 216, 20, 52, 0x1202),
        c::books(300, 300, 18, 46, 0x1203),
        c::books(904, 383, 16, 48, 0x1204),
        c::bookPile(420, 374, 2, 40, 0x1205),
        c::cup(440, 442, 22, Rgba::hex(0xe8e0d0)),
        c::bookPile(590, 446, 2, 44, 0x1206),
        c::scroll(796, 496, 56, 6, 0.0),
        c::bookPile(330, 548, 3, 60, 0x1207),
        c::basket(640, 548, 60, 30),
        c::bookPile(800, 548, 2, 50, 0x1208),
        c::drape(100, 170, 512, 34, Rgba::hex(0x3a5a7a), 0x1209),
        c::crock(960, 548, 34, 38, Rgba::hex(0x5a7a8a)),
        c::bookPile(514, 376, 2, 30, 0x120a),
        c::bookPile(930, 468, 2, 30, 0x120b),
        c::bookPile(282, 135, 2, 28, 0x120c),
        c::bookPile(876, 302, 2, 30, 0x120d),
        c::crock(268, 218, 20, 24, Rgba::hex(0x5a7a8a)),
        c::bookPile(536, 548, 2, 36, 0x120e),
    };
}

// Daytime library scene: the shared covers plus one extra book pile, one FillVase task, a clue and
// thirteen sets.
Scene libraryDay()
{
    Scene s;
    s.name = "library";
    s.room = Location::Library;
    s.description = "the lending library by day, the sun through the tall window on the reading table";
    s.covers = libraryCovers();
    // This must come after the assignment on the line above, because assigning the vector replaces
    // its contents and would drop a pile pushed earlier. Only the day library gets this pile at
    // (706, 446), which sits beside the teacup set at (690, 444).
    s.covers.push_back(c::bookPile(706, 446, 2, 30, 0x120f));
    // Every FillVase task in the file lists an enamel jug and a posy. Here the posy sits at (902,
    // 216), next to the books cover at (880, 216), and the jug is on the floor row at (612, 540).
    s.tasks = {
        task(TaskKind::FillVase, "vase", 604, 372, 48, {at(T::Jug, "enamel", 34, 612, 540), at(T::Posy, "pink", 34, 902, 216)}),
    };
    // The clue spectacles at (196, 383) rest beside the books cover at (176, 383) on the same
    // shelf row.
    s.sets = {
        clue("spectacles", "His spectacles", at(T::Spectacles, "dark", 34, 196, 383)),
        set("bow", "Red ribbon", {at(T::Bow, "red", 28, 316, 300)}),
        set("magnifier", "Magnifier", {at(T::Magnifier, "brass", 32, 456, 442)}),
        set("key", "Brass key", {at(T::Key, "brass", 28, 920, 383)}),
        set("candle", "Candle", {at(T::Candle, "white", 32, 404, 372)}),
        set("envelope", "Letters", {at(T::Envelope, "cream", 32, 574, 446), at(T::Envelope, "blue", 30, 776, 498)}),
        set("feather", "Blue feather", {at(T::Feather, "blue", 34, 500, 372)}),
        set("card", "Playing card", {at(T::PlayingCard, "spades", 26, 306, 540)}),
        set("leaf", "Leaves", {at(T::Leaf, "green", 26, 946, 466), at(T::Leaf, "orange", 26, 266, 133)}),
        set("coin", "Silver coin", {at(T::Coin, "silver", 20, 786, 540)}),
        set("watch", "Pocket watch", {at(T::PocketWatch, "gold", 26, 150, 516)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "wood", 32, 944, 540)}),
        set("teacup", "Teacup", {at(T::Teacup, "blue", 28, 690, 444)}),
        set("scissors", "Scissors", {at(T::Scissors, "brass", 32, 862, 300)}),
    };
    // The shard sits at (256, 216), the spot the dusk starfish set uses.
    collectibles(s, shard(18, 256, 216), page(22, 520, 540), token(14, 640, 372));
    return s;
}

// Dusk library scene: the shared covers without the day's extra pile, a candle task and a cobweb,
// a clue and thirteen sets.
Scene libraryDusk()
{
    Scene s;
    s.name = "library_dusk";
    s.room = Location::Library;
    s.dusk = true;
    s.description = "the lending library at dusk, the reading lamp lit and the shelves in shadow";
    s.covers = libraryCovers();
    // The cobweb takes a key, a four-number brace block, a flag and a duster tool. This one passes
    // true, as does the archive day cobweb; the bakery and chapel day cobwebs pass false.
    s.tasks = {
        task(TaskKind::SetCandle, "candle", 690, 446, 60, {at(T::Candle, "honey", 30, 404, 372), at(T::Matchbox, "blue", 28, 302, 540)}),
        cobweb("web", {270, 58, 56, 56}, true, at(T::Duster, "grey", 38, 620, 540)),
    };
    // The dusk clue key sits at (920, 383), the exact spot of the day brass key set. The same
    // place is a clue at dusk and an ordinary set by day.
    s.sets = {
        clue("key", "Spare lamp key", at(T::Key, "silver", 28, 920, 383)),
        set("pipe", "Clay pipe", {at(T::Pipe, "clay", 34, 206, 383)}),
        set("die", "Dice", {at(T::Die, "ivory", 20, 316, 300), at(T::Die, "red", 18, 568, 446)}),
        set("thimble", "Thimble", {at(T::Thimble, "silver", 20, 456, 442)}),
        set("spoon", "Wooden spoon", {at(T::Spoon, "wood", 32, 500, 372)}),
        set("pear", "Green pear", {at(T::Pear, "green", 28, 942, 540)}),
        set("apple", "Red apple", {at(T::Apple, "red", 26, 786, 540)}),
        set("ring", "Ruby ring", {at(T::Ring, "ruby", 22, 776, 498)}),
        set("quill", "Quills", {at(T::Quill, "white", 34, 266, 133), at(T::Quill, "grey", 32, 946, 466)}),
        set("compass", "Compass", {at(T::Compass, "silver", 26, 862, 300)}),
        set("bell", "Silver bell", {at(T::HandBell, "silver", 28, 900, 216)}),
        set("horseshoe", "Horseshoe", {at(T::Horseshoe, "gold", 28, 150, 516)}),
        set("starfish", "Starfish", {at(T::Starfish, "orange", 28, 256, 216)}),
        set("button", "Brass button", {at(T::Button, "brass", 20, 520, 540)}),
    };
    // The token at (440, 374) lands near the book pile cover at (420, 374).
    collectibles(s, shard(18, 630, 372), page(22, 330, 466), token(14, 440, 374));
    return s;
}

// ---- Bakery ------------------------------------------------------------------------------------

std::vector<Cover> bakeryCovers()
{
    // Bakery layout shared by day and dusk. The loaf entries pass 0 or 0.1 as their last argument,
    // and the only crate uses 0xb101.
    return {
        c::loaf(88, 390, 40, 20, 0),
        c::crock(316, 396, 28, 30, Rgba::hex(0xe8e0d0)),
        c::loaf(412, 326, 30, 16, 0),
        c::loaf(410, 236, 32, 18, 0),
        c::jar(992, 310, 18, 24, Rgba::hex(0xd8a860)),
        c::loaf(530, 444, 40, 20, 0.1),
        c::cup(668, 444, 22, Rgba::hex(0xe8e0d0)),
        c::sack(460, 548, 70, 60, Rgba::hex(0xece4d2)),
        c::basket(660, 548, 70, 34),
        c::crock(840, 548, 40, 44, Rgba::hex(0xe8e0d0)),
        c::crate(930, 506, 60, 38, 20, 0xb101),
        c::crock(280, 520, 26, 26, Rgba::hex(0x8a6a4a)),
        c::cup(780, 446, 20, Rgba::hex(0xe8e0d0)),
        c::crock(276, 396, 22, 22, Rgba::hex(0x8a6a4a)),
        c::loaf(760, 326, 26, 14, 0),
        c::loaf(770, 236, 28, 16, 0),
    };
}

// Daytime bakery scene: a vase task and a cobweb, a clue and twelve sets.
Scene bakeryDay()
{
    Scene s;
    s.name = "bakery";
    s.room = Location::Bakery;
    s.description = "the bakery by day, the oven glowing and the morning's bread on the racks";
    s.covers = bakeryCovers();
    // The posy tool at (62, 394) sits on the same row as the loaf cover at (88, 390). The duster
    // lies on the floor row at (818, 540), which the dusk hand bell later reuses.
    s.tasks = {
        task(TaskKind::FillVase, "vase", 880, 444, 50, {at(T::Jug, "enamel", 32, 424, 540), at(T::Posy, "blue", 32, 62, 394)}),
        cobweb("web", {340, 22, 60, 60}, false, at(T::Duster, "brown", 38, 818, 540)),
    };
    // The clue badge at (300, 394) sits between the two crocks at (276, 396) and (316, 396). At
    // dusk the same spot holds a mushroom.
    s.sets = {
        clue("badge", "Keeper's badge", at(T::CapBadge, "brass", 26, 300, 394)),
        set("spoon", "Spoons", {at(T::Spoon, "wood", 34, 508, 446), at(T::Spoon, "silver", 30, 396, 326)}),
        set("pear", "Pear", {at(T::Pear, "green", 28, 396, 236)}),
        set("apple", "Apples", {at(T::Apple, "red", 26, 296, 516), at(T::Apple, "green", 26, 626, 540)}),
        set("mushroom", "Mushroom", {at(T::Mushroom, "brown", 26, 930, 540)}),
        set("teacup", "Teacup", {at(T::Teacup, "rose", 28, 684, 444)}),
        set("thimble", "Thimble", {at(T::Thimble, "silver", 20, 978, 310)}),
        set("coin", "Coins", {at(T::Coin, "gold", 20, 766, 444), at(T::Coin, "copper", 20, 498, 540)}),
        set("key", "Iron key", {at(T::Key, "iron", 28, 110, 392)}),
        set("bow", "Red ribbon", {at(T::Bow, "red", 30, 260, 392)}),
        set("feather", "Feather", {at(T::Feather, "brown", 32, 770, 330)}),
        set("acorn", "Acorn", {at(T::Acorn, "brown", 22, 862, 540)}),
        set("scissors", "Scissors", {at(T::Scissors, "steel", 32, 1000, 444)}),
    };
    // The page at (412, 150) sits well above the top loaf row at y 236.
    collectibles(s, shard(18, 780, 240), page(22, 412, 150), token(14, 540, 444));
    return s;
}

// Dusk bakery scene: a lamp task and a lock task, a clue and twelve sets.
Scene bakeryDusk()
{
    Scene s;
    s.name = "bakery_dusk";
    s.room = Location::Bakery;
    s.dusk = true;
    s.description = "the bakery at dusk, the oven's last glow and the shelves nearly empty";
    s.covers = bakeryCovers();
    // Every FillLamp task in the file lists an oil can and a matchbox. Every Unlock task lists
    // just a key; here the key sits at (932, 540), near the crate at (930, 506).
    s.tasks = {
        task(TaskKind::FillLamp, "lamp", 776, 444, 70, {at(T::OilCan, "red", 32, 422, 540), at(T::Matchbox, "yellow", 28, 296, 516)}),
        task(TaskKind::Unlock, "lock", 267, 410, 22, {at(T::Key, "brass", 28, 932, 540)}),
    };
    // The gold coin set holds two coins that differ only in their third number and their spot,
    // (498, 540) and (396, 326).
    s.sets = {
        clue("note", "Keeper's note", at(T::Envelope, "cream", 30, 508, 446)),
        set("teacup", "Teacups", {at(T::Teacup, "blue", 28, 684, 444), at(T::Teacup, "green", 26, 626, 540)}),
        set("pear", "Yellow pear", {at(T::Pear, "yellow", 28, 396, 236)}),
        set("apple", "Red apple", {at(T::Apple, "red", 26, 108, 392)}),
        set("coin", "Gold coins", {at(T::Coin, "gold", 20, 498, 540), at(T::Coin, "gold", 18, 396, 326)}),
        set("ring", "Ruby ring", {at(T::Ring, "ruby", 22, 978, 310)}),
        set("spoon", "Wooden spoon", {at(T::Spoon, "wood", 34, 62, 394)}),
        set("mushroom", "Mushrooms", {at(T::Mushroom, "red", 24, 862, 540), at(T::Mushroom, "brown", 24, 300, 394)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "brass", 30, 1000, 444)}),
        set("bell", "Hand bell", {at(T::HandBell, "brass", 28, 818, 540)}),
        set("horseshoe", "Horseshoe", {at(T::Horseshoe, "iron", 28, 770, 330)}),
        set("leaf", "Leaf", {at(T::Leaf, "orange", 26, 780, 240)}),
        set("acorn", "Acorn", {at(T::Acorn, "green", 22, 260, 392)}),
    };
    // The collectibles shift by one slot against the day scene: the shard takes the day page spot
    // (412, 150), and the page takes the day token spot (540, 444).
    collectibles(s, shard(18, 412, 150), page(22, 540, 444), token(14, 1002, 540));
    return s;
}

// ---- Archive -----------------------------------------------------------------------------------

std::vector<Cover> archiveCovers()
{
    // Archive layout shared by day and dusk. The paper entries pass signed values, 0.3 and -0.2,
    // where the scrolls pass 0.0.
    return {
        c::bottle(164, 358, 14, 34, Rgba::hex(0x1a2028)),
        c::scroll(210, 414, 50, 6, 0.0),
        c::books(330, 394, 18, 42, 0xa201),
        c::books(480, 323, 18, 40, 0xa202),
        c::books(560, 252, 16, 40, 0xa203),
        c::paper(580, 440, 50, 34, 0.3, 0xa204),
        c::bookPile(870, 422, 3, 60, 0xa205),
        c::bookPile(280, 548, 3, 60, 0xa206),
        c::crate(540, 506, 70, 40, 24, 0xa207),
        c::bookPile(790, 548, 2, 50, 0xa208),
        c::cup(716, 448, 22, Rgba::hex(0xe8e0d0)),
        c::bookPile(876, 132, 2, 30, 0xa209),
        c::bookPile(744, 232, 2, 34, 0xa20a),
        c::inkwell(954, 332, 22),
        c::scroll(390, 176, 44, 6, 0.0),
        c::scroll(372, 318, 36, 5, 0.0),
        c::scroll(620, 390, 40, 6, 0.0),
        c::paper(432, 448, 40, 26, -0.2, 0xa20b),
        c::bookPile(440, 548, 2, 44, 0xa20c),
    };
}

// Daytime archive scene: a drawers task on a host, a cobweb, a clue and thirteen sets.
Scene archiveDay()
{
    Scene s;
    s.name = "archive";
    s.room = Location::Archive;
    s.description = "the town hall archive by day, its records boxed and filed to the ceiling";
    s.covers = archiveCovers();
    // onHost takes a kind and key, a four-number brace block, three more numbers (here 130, 500,
    // 24) and the tool list. The tools are a bone knife at (840, 420), beside the book pile at
    // (870, 422), and an iron key on the floor row at (420, 540).
    s.tasks = {
        onHost(TaskKind::OpenChest, "drawers", {24, 424, 212, 116}, 130, 500, 24,
               {at(T::Knife, "bone", 32, 840, 420), at(T::Key, "iron", 26, 420, 540)}),
        cobweb("web", {575, 116, 50, 50}, true, at(T::Duster, "grey", 36, 536, 538)),
    };
    // The gold coins sit far apart, at (772, 540) on the floor and at (860, 130), near the high
    // book pile at (876, 132).
    s.sets = {
        clue("letter", "Sealed letter", at(T::Envelope, "blue", 30, 180, 358)),
        set("quill", "Quills", {at(T::Quill, "white", 34, 324, 394), at(T::Quill, "brown", 32, 552, 446)}),
        set("map", "Sea chart", {at(T::Map, "chart", 36, 466, 323)}),
        set("magnifier", "Magnifier", {at(T::Magnifier, "silver", 30, 558, 252)}),
        set("spectacles", "Spectacles", {at(T::Spectacles, "gold", 34, 896, 420)}),
        set("candle", "Candle", {at(T::Candle, "white", 30, 726, 448)}),
        set("coin", "Gold coins", {at(T::Coin, "gold", 20, 772, 540), at(T::Coin, "gold", 18, 860, 130)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "brass", 30, 400, 181)}),
        set("bow", "Red ribbon", {at(T::Bow, "red", 28, 200, 418)}),
        set("button", "Silver button", {at(T::Button, "silver", 20, 608, 394)}),
        set("compass", "Compass", {at(T::Compass, "brass", 26, 760, 230)}),
        set("watch", "Pocket watch", {at(T::PocketWatch, "gold", 26, 948, 330)}),
        set("feather", "Blue feather", {at(T::Feather, "blue", 32, 412, 446)}),
        set("thimble", "Thimble", {at(T::Thimble, "brass", 18, 380, 321)}),
    };
    // The shard at (320, 252) is shared with the dusk archive scene.
    collectibles(s, shard(18, 320, 252), page(22, 624, 540), token(14, 706, 446));
    return s;
}

// Dusk archive scene: a vase task and a rope task on a host, a clue and thirteen sets.
Scene archiveDusk()
{
    Scene s;
    s.name = "archive_dusk";
    s.room = Location::Archive;
    s.dusk = true;
    s.description = "the town hall archive at dusk, the desk lamp lit over the records";
    s.covers = archiveCovers();
    // The CutRope host passes 0, 0, 0 for the three numbers the day drawers task sets to 130, 500,
    // 24. Its only tool is a wood knife at (840, 420), the same spot as the day bone knife.
    s.tasks = {
        task(TaskKind::FillVase, "vase", 110, 358, 44, {at(T::Jug, "enamel", 30, 536, 538), at(T::Posy, "pink", 30, 948, 330)}),
        onHost(TaskKind::CutRope, "rope", {56, 362, 84, 58}, 0, 0, 0, {at(T::Knife, "wood", 32, 840, 420)}),
    };
    // The clue key sits at (604, 394), right beside the day silver button spot at (608, 394).
    s.sets = {
        clue("key", "Logbook key", at(T::Key, "brass", 26, 604, 394)),
        set("pipe", "Briar pipe", {at(T::Pipe, "briar", 32, 316, 394)}),
        set("teacup", "Teacup", {at(T::Teacup, "green", 28, 738, 448)}),
        set("spoon", "Spoon", {at(T::Spoon, "silver", 30, 558, 446)}),
        set("ring", "Emerald ring", {at(T::Ring, "emerald", 22, 478, 323)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "wood", 30, 400, 181)}),
        set("scissors", "Scissors", {at(T::Scissors, "steel", 32, 906, 420)}),
        set("letter", "Letters", {at(T::Envelope, "cream", 30, 200, 418), at(T::Envelope, "blue", 28, 420, 446)}),
        set("acorn", "Acorns", {at(T::Acorn, "brown", 22, 772, 540), at(T::Acorn, "green", 20, 310, 540)}),
        set("apple", "Red apple", {at(T::Apple, "red", 26, 556, 252)}),
        set("pear", "Yellow pear", {at(T::Pear, "yellow", 26, 760, 230)}),
        set("thimble", "Thimble", {at(T::Thimble, "brass", 20, 860, 130)}),
        set("bell", "Silver bell", {at(T::HandBell, "silver", 26, 624, 540)}),
        set("card", "Playing card", {at(T::PlayingCard, "hearts", 26, 174, 358)}),
    };
    // The shard matches the day scene, while the page takes the day token spot (706, 446).
    collectibles(s, shard(18, 320, 252), page(22, 706, 446), token(14, 470, 252));
    return s;
}

// ---- Apothecary --------------------------------------------------------------------------------

std::vector<Cover> apothecaryCovers()
{
    // Apothecary layout: jars, bottles and crocks on several shelf rows (y 120, 220, 308–320, 382,
    // 458) above the floor row at y 548. Each colour is a hex literal passed to Rgba::hex.
    return {
        c::jar(96, 220, 22, 30, Rgba::hex(0x6a3a8a)),
        c::jar(196, 120, 20, 28, Rgba::hex(0x3a8a5a)),
        c::bottle(244, 320, 14, 36, Rgba::hex(0x2a5a9a)),
        c::crock(338, 458, 26, 26, Rgba::hex(0x8a6a4a)),
        c::jar(444, 458, 20, 28, Rgba::hex(0xe8d8b0)),
        c::bottle(706, 458, 14, 34, Rgba::hex(0x3a6a3a)),
        c::jar(990, 308, 20, 26, Rgba::hex(0xc8d8d0)),
        c::jar(812, 382, 20, 26, Rgba::hex(0x9a5a2a)),
        c::basket(220, 548, 60, 30),
        c::crock(320, 548, 36, 40, Rgba::hex(0x6a6a5a)),
        c::sack(500, 548, 70, 60, Rgba::hex(0xd8ccb0)),
        c::basket(680, 548, 60, 30),
        c::bottle(962, 508, 14, 34, Rgba::hex(0x3a6a3a)),
        c::bottle(136, 120, 14, 34, Rgba::hex(0x8a2a3a)),
        c::jar(178, 320, 22, 28, Rgba::hex(0x9a6a2a)),
        c::crock(816, 310, 22, 22, Rgba::hex(0xc8d8d0)),
        c::crock(636, 460, 24, 24, Rgba::hex(0x8a6a4a)),
        c::bookPile(558, 460, 2, 36, 0xa7a1),
        c::basket(866, 548, 44, 24),
        c::jar(778, 383, 18, 24, Rgba::hex(0x8a2a3a)),
        c::basket(818, 548, 40, 22),
    };
}

// Daytime apothecary scene: a lamp task and a lock task, a clue and eleven sets.
Scene apothecaryDay()
{
    Scene s;
    s.name = "apothecary";
    s.room = Location::Apothecary;
    s.description = "the apothecary by day, a drawer for every remedy and herbs drying overhead";
    s.covers = apothecaryCovers();
    // The lamp spot (970, 308) sits beside the jar cover at (990, 308). The lock key at (356, 458)
    // is on the same row as the crock at (338, 458).
    s.tasks = {
        task(TaskKind::FillLamp, "lamp", 970, 308, 70, {at(T::OilCan, "green", 32, 192, 540), at(T::Matchbox, "blue", 28, 650, 540)}),
        task(TaskKind::Unlock, "lock", 510, 356, 24, {at(T::Key, "iron", 26, 356, 458)}),
    };
    // The bottle set is one of only three sets in the file with three items; the other two are the
    // clockmaker gears and the chapel feathers.
    s.sets = {
        clue("glove", "Dropped glove", at(T::Glove, "black", 30, 300, 540)),
        set("bottle", "Bottles", {at(T::Bottle, "green", 30, 84, 220), at(T::Bottle, "blue", 28, 236, 320), at(T::Bottle, "brown", 30, 954, 508)}),
        set("leaf", "Leaves", {at(T::Leaf, "green", 26, 430, 458), at(T::Leaf, "red", 24, 822, 382)}),
        set("mushroom", "Mushrooms", {at(T::Mushroom, "red", 24, 186, 120), at(T::Mushroom, "brown", 24, 462, 540)}),
        set("acorn", "Acorn", {at(T::Acorn, "brown", 20, 698, 458)}),
        set("spoon", "Spoon", {at(T::Spoon, "silver", 30, 540, 458)}),
        set("scissors", "Scissors", {at(T::Scissors, "brass", 30, 800, 308)}),
        set("magnifier", "Magnifier", {at(T::Magnifier, "brass", 30, 120, 120)}),
        set("spectacles", "Spectacles", {at(T::Spectacles, "gold", 32, 620, 456)}),
        set("quill", "Quill", {at(T::Quill, "brown", 32, 160, 320)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "brass", 28, 846, 540)}),
        set("bow", "Green ribbon", {at(T::Bow, "green", 28, 760, 382)}),
    };
    // The dusk apothecary scene repeats these three collectibles exactly. No other room repeats
    // all three, so a change here has no automatic effect on that scene.
    collectibles(s, shard(18, 40, 320), page(22, 900, 382), token(14, 372, 458));
    return s;
}

// Dusk apothecary scene: a lantern task and an AddFlowers task, a clue and thirteen sets.
Scene apothecaryDusk()
{
    Scene s;
    s.name = "apothecary_dusk";
    s.room = Location::Apothecary;
    s.dusk = true;
    s.description = "the apothecary at dusk, the bottles in the window dark against the evening";
    s.covers = apothecaryCovers();
    // Every CleanLantern task in the file lists a check rag and a matchbox. AddFlowers lists only
    // a posy, here at (846, 540), the spot the day hourglass uses.
    s.tasks = {
        task(TaskKind::CleanLantern, "lantern", 692, 456, 56, {at(T::Rag, "check", 32, 462, 540), at(T::Matchbox, "yellow", 28, 300, 540)}),
        task(TaskKind::AddFlowers, "vase", 150, 320, 40, {at(T::Posy, "blue", 30, 846, 540)}),
    };
    // The clue watch at (430, 458) takes the day green leaf spot.
    s.sets = {
        clue("watch", "Gold watch", at(T::PocketWatch, "gold", 26, 430, 458)),
        set("teacup", "Teacup", {at(T::Teacup, "rose", 28, 540, 458)}),
        set("spoon", "Wooden spoon", {at(T::Spoon, "wood", 30, 620, 456)}),
        set("apple", "Green apple", {at(T::Apple, "green", 24, 80, 220)}),
        set("pear", "Pear", {at(T::Pear, "green", 26, 184, 120)}),
        set("coin", "Coins", {at(T::Coin, "silver", 20, 192, 540), at(T::Coin, "copper", 18, 680, 458)}),
        set("ring", "Ruby ring", {at(T::Ring, "ruby", 22, 800, 308)}),
        set("thimble", "Thimble", {at(T::Thimble, "silver", 18, 350, 458)}),
        set("die", "Die", {at(T::Die, "ivory", 20, 824, 382)}),
        set("card", "Playing card", {at(T::PlayingCard, "spades", 26, 650, 540)}),
        set("compass", "Compass", {at(T::Compass, "brass", 26, 120, 120)}),
        set("bell", "Hand bell", {at(T::HandBell, "brass", 26, 948, 508)}),
        set("candle", "Candles", {at(T::Candle, "white", 28, 236, 320), at(T::Candle, "red", 26, 770, 382)}),
        set("feather", "Feather", {at(T::Feather, "grey", 30, 800, 540)}),
    };
    // These are identical to the day scene's collectibles.
    collectibles(s, shard(18, 40, 320), page(22, 900, 382), token(14, 372, 458));
    return s;
}

// ---- Chapel belfry -----------------------------------------------------------------------------

std::vector<Cover> chapelCovers()
{
    // Chapel layout. Three crocks sit at y 44, far above every other row, and the items at y 42 in
    // both chapel scenes are placed against them.
    return {
        c::crock(160, 432, 24, 26, Rgba::hex(0x6a6a60)),
        c::bookPile(690, 452, 2, 40, 0xcc01),
        c::scroll(290, 512, 60, 6, 0.05),
        c::sack(440, 548, 60, 56, Rgba::hex(0xc8b48a)),
        c::crate(800, 508, 70, 38, 24, 0xcc02),
        c::basket(560, 548, 56, 28),
        c::bookPile(740, 522, 2, 36, 0xcc03),
        c::crock(356, 44, 22, 22, Rgba::hex(0x6a6a60)),
        c::crock(676, 44, 18, 18, Rgba::hex(0x6a6a60)),
        c::crock(576, 44, 18, 18, Rgba::hex(0x8a6a4a)),
        c::scroll(506, 546, 40, 6, 0.1),
        c::bookPile(86, 432, 2, 30, 0xcc04),
        c::basket(930, 548, 40, 22),
        c::crock(226, 518, 20, 22, Rgba::hex(0x6a6a60)),
        c::crock(664, 455, 18, 18, Rgba::hex(0x8a6a4a)),
        c::cup(712, 524, 20, Rgba::hex(0xe8e0d0)),
    };
}

// Daytime chapel scene: a candle task and a cobweb, a clue and twelve sets.
Scene chapelDay()
{
    Scene s;
    s.name = "chapel";
    s.room = Location::Chapel;
    s.description = "the chapel belfry by day, the great bell hanging still and pigeons in the eaves";
    s.covers = chapelCovers();
    // The candle spot (600, 522) is the same as the dusk vase spot. The duster lies at (540, 540),
    // next to the scroll at (506, 546).
    s.tasks = {
        task(TaskKind::SetCandle, "candle", 600, 522, 56, {at(T::Candle, "white", 28, 408, 540), at(T::Matchbox, "blue", 26, 798, 540)}),
        cobweb("web", {407, 75, 56, 56}, false, at(T::Duster, "grey", 36, 540, 540)),
    };
    // The feather set puts one grey feather up at (660, 42), beside the high crock at (676, 44),
    // and the other two near the lower rows.
    s.sets = {
        clue("ring", "Keeper's ring", at(T::Ring, "sapphire", 22, 148, 428)),
        set("bell", "Hand bell", {at(T::HandBell, "silver", 28, 716, 452)}),
        set("feather", "Feathers", {at(T::Feather, "grey", 32, 270, 512), at(T::Feather, "grey", 30, 660, 42), at(T::Feather, "brown", 30, 760, 520)}),
        set("key", "Iron key", {at(T::Key, "iron", 28, 372, 42)}),
        set("coin", "Coins", {at(T::Coin, "copper", 20, 500, 540), at(T::Coin, "silver", 18, 100, 430)}),
        set("horseshoe", "Horseshoe", {at(T::Horseshoe, "iron", 30, 912, 534)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "wood", 30, 240, 512)}),
        set("thimble", "Thimble", {at(T::Thimble, "brass", 18, 650, 452)}),
        set("bow", "Blue ribbon", {at(T::Bow, "blue", 26, 326, 512)}),
        set("leaf", "Leaves", {at(T::Leaf, "orange", 24, 472, 540), at(T::Leaf, "red", 22, 884, 540)}),
        set("acorn", "Acorn", {at(T::Acorn, "brown", 20, 586, 540)}),
        set("mushroom", "Mushroom", {at(T::Mushroom, "brown", 22, 700, 522)}),
        set("envelope", "Letter", {at(T::Envelope, "cream", 28, 176, 428)}),
    };
    // The page at (700, 42) is shared with the dusk chapel scene, and the shard at (616, 452) sits
    // near the crock at (664, 455).
    collectibles(s, shard(18, 616, 452), page(22, 700, 42), token(14, 640, 522));
    return s;
}

// Dusk chapel scene: a vase task and a LightCandle task, a clue and thirteen sets.
Scene chapelDusk()
{
    Scene s;
    s.name = "chapel_dusk";
    s.room = Location::Chapel;
    s.dusk = true;
    s.description = "the chapel belfry at dusk, the last light slanting through the louvres";
    s.covers = chapelCovers();
    // LightCandle lists only a matchbox, here at (532, 540). Its spot (150, 430) is near the crock
    // at (160, 432).
    s.tasks = {
        task(TaskKind::FillVase, "vase", 600, 522, 44, {at(T::Jug, "enamel", 30, 410, 540), at(T::Posy, "pink", 30, 780, 540)}),
        task(TaskKind::LightCandle, "candle", 150, 430, 50, {at(T::Matchbox, "yellow", 26, 532, 540)}),
    };
    // The clue ticket at (240, 512) takes the day hourglass spot, which sits beside the crock at
    // (226, 518).
    s.sets = {
        clue("ticket", "Keeper's ticket", at(T::Ticket, "buff", 28, 240, 512)),
        set("pear", "Green pear", {at(T::Pear, "green", 26, 474, 540)}),
        set("apple", "Red apple", {at(T::Apple, "red", 24, 500, 540)}),
        set("bell", "Brass bell", {at(T::HandBell, "brass", 28, 716, 452)}),
        set("coin", "Gold coins", {at(T::Coin, "gold", 20, 270, 512), at(T::Coin, "gold", 18, 650, 452)}),
        set("spectacles", "Spectacles", {at(T::Spectacles, "dark", 30, 740, 542)}),
        set("pipe", "Clay pipe", {at(T::Pipe, "clay", 32, 376, 42)}),
        set("scissors", "Scissors", {at(T::Scissors, "steel", 30, 806, 540)}),
        set("spoon", "Spoon", {at(T::Spoon, "silver", 30, 326, 512)}),
        set("thimble", "Thimble", {at(T::Thimble, "brass", 18, 100, 430)}),
        set("quill", "Quill", {at(T::Quill, "white", 30, 660, 42)}),
        set("button", "Brass button", {at(T::Button, "brass", 20, 588, 540)}),
        set("feather", "Feathers", {at(T::Feather, "grey", 30, 560, 42), at(T::Feather, "grey", 28, 884, 540)}),
        set("acorn", "Acorn", {at(T::Acorn, "green", 20, 758, 522)}),
    };
    // The token at (200, 428) is placed between the book pile at (86, 432) and the crock at (160,
    // 432).
    collectibles(s, shard(18, 630, 456), page(22, 700, 42), token(14, 200, 428));
    return s;
}

// ---- Keeper's cottage --------------------------------------------------------------------------

Scene cottage()
{
    // The cottage is the only room with a single scene and no dusk twin. Its covers are written
    // inline rather than taken from a shared builder.
    Scene s;
    s.name = "cottage";
    s.room = Location::Cottage;
    s.description = "the lighthouse keeper's cottage, where the trail ends";
    // The drape passes 760, 800, 512 as its first three numbers, where the library drape passes
    // 100, 170, 512. Its last value, 0xce12, follows 0xce11 on the book pile.
    s.covers = {
        c::crock(376, 186, 24, 26, Rgba::hex(0xc8b890)),
        c::bookPile(560, 186, 2, 40, 0xce11),
        c::crock(664, 186, 22, 24, Rgba::hex(0x3a5a8a)),
        c::jar(198, 304, 20, 26, Rgba::hex(0xd8a860)),
        c::cup(70, 442, 22, Rgba::hex(0xe8e0d0)),
        c::cup(936, 334, 22, Rgba::hex(0x4a6a8a)),
        c::basket(450, 548, 60, 30),
        c::crock(600, 548, 36, 40, Rgba::hex(0x6a6a5a)),
        c::basket(900, 548, 50, 26),
        c::basket(170, 548, 50, 28),
        c::drape(760, 800, 512, 26, Rgba::hex(0x8a3a2e), 0xce12),
        c::cup(164, 446, 20, Rgba::hex(0xe8e0d0)),
        c::jar(64, 306, 16, 22, Rgba::hex(0xc89a40)),
    };
    // This uses the same vase-and-candle pairing as the chapel dusk scene, with the jug at (422,
    // 540), the posy at (880, 540) and the matchbox at (190, 540).
    s.tasks = {
        task(TaskKind::FillVase, "vase", 150, 304, 44, {at(T::Jug, "enamel", 30, 422, 540), at(T::Posy, "blue", 30, 880, 540)}),
        task(TaskKind::LightCandle, "candle", 600, 184, 50, {at(T::Matchbox, "yellow", 26, 190, 540)}),
    };
    // The clue compass at (356, 184) sits beside the crock at (376, 186) on the top row at y
    // 184–186.
    s.sets = {
        clue("compass", "His compass", at(T::Compass, "silver", 26, 356, 184)),
        set("teacup", "Teacups", {at(T::Teacup, "blue", 28, 920, 332), at(T::Teacup, "green", 26, 580, 540)}),
        set("spoon", "Spoon", {at(T::Spoon, "silver", 30, 86, 440)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "wood", 30, 650, 184)}),
        set("anchor", "Brass anchor", {at(T::Anchor, "brass", 32, 210, 304)}),
        set("shell", "Shells", {at(T::Shell, "pink", 24, 540, 184), at(T::Shell, "cream", 22, 930, 304)}),
        set("starfish", "Starfish", {at(T::Starfish, "orange", 26, 754, 514)}),
        set("feather", "Gull feather", {at(T::Feather, "grey", 32, 300, 448)}),
        set("pear", "Pear", {at(T::Pear, "yellow", 26, 150, 444)}),
        set("key", "Iron key", {at(T::Key, "iron", 26, 50, 304)}),
        set("thimble", "Thimble", {at(T::Thimble, "silver", 18, 952, 332)}),
        set("horseshoe", "Horseshoe", {at(T::Horseshoe, "gold", 28, 150, 540)}),
        set("watch", "Pocket watch", {at(T::PocketWatch, "gold", 24, 930, 540)}),
        set("bow", "Red ribbon", {at(T::Bow, "red", 24, 372, 452)}),
    };
    // The token at (390, 184) is on the same top row as the clue compass.
    collectibles(s, shard(18, 342, 448), page(22, 620, 540), token(14, 390, 184));
    return s;
}

} // namespace

// This is the only function outside the anonymous namespace, so it is the only one other
// translation units can call. Each call rebuilds every scene and its covers from scratch.
std::vector<Scene> oldTownScenes()
{
    // Thirteen scenes in a fixed order: each room's day scene followed by its dusk scene, from the
    // clockmaker through the chapel, with the cottage last. Inserting a room means keeping that
    // pairing.
    return {clockmakerDay(), clockmakerDusk(), libraryDay(), libraryDusk(), bakeryDay(),     bakeryDusk(),     archiveDay(),
            archiveDusk(),   apothecaryDay(),  apothecaryDusk(), chapelDay(), chapelDusk(), cottage()};
}

} // namespace kel::scenes
