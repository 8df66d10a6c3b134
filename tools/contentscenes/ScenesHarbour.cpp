// The scene tables of the harbour's rooms: the harbourmaster's office, the fish market, the net
// loft, the ship's galley, the customs warehouse and the lighthouse stairs, each by day and at
// dusk. Positions are the room's pixels (ArtScenes.cpp paints the rooms): a thing's foot, where it
// rests on a shelf, a table or the floor.
//
// Sections: harbourmaster | fish market | net loft | galley | customs | lighthouse stairs
#include "SceneTables.h"

namespace kel::scenes {

namespace {

using namespace tables;
namespace c = covers;

// ---- Harbourmaster -----------------------------------------------------------------------------

// The sill, the desk, the shelf by the shelf of charts and the floor round the rug.
std::vector<Cover> harbourmasterCovers()
{
    // The day and dusk scenes of this room both start from this list, so the covers they share
    // stay the same; each scene then appends covers of its own after these.
    return {
        c::plant(128, 306, 40, 0x4b02),
        c::jar(222, 306, 22, 30, Rgba::hex(0xc89a40)),
        c::bottle(272, 306, 16, 40, Rgba::hex(0x6a3a20)),
        c::bookPile(562, 410, 2, 64, 0x4b03),
        c::paper(648, 404, 66, 44, 0.18, 0x4b04),
        c::cup(466, 415, 26, Rgba::hex(0xe8e0d0)),
        c::bookPile(784, 415, 4, 66, 0x4b05),
        c::jar(930, 290, 24, 34, Rgba::hex(0x7a3a2a)),
        c::bottle(890, 196, 12, 30, Rgba::hex(0x6a3a20)),
        c::sack(330, 548, 86, 72, Rgba::hex(0xc8b48a)),
        c::basket(455, 548, 70, 40),
        c::rope(630, 540, 40, 12),
        c::bookPile(790, 542, 3, 62, 0x4b06),
        c::bookPile(852, 482, 3, 58, 0x4b07),
    };
}

Scene harbourmasterDay()
{
    Scene s;
    s.name = "harbourmaster";
    s.room = Location::Harbourmaster;
    s.description = "the harbourmaster's office by day, the first room the detective searches";
    s.covers = harbourmasterCovers();
    // Extra covers are pushed after the shared ones, so they come last in s.covers.
    s.covers.push_back(c::scroll(86, 472, 70, 6, 0.04));
    s.covers.push_back(c::drape(146, 214, 474, 44, Rgba::hex(0x7a2e28), 0x4b01));
    // Fourteen sets, the clue's included, hold 18 things: three coins, two shells and two
    // feathers, with the rest single. That is within the 16 to 22 a level needs. Only the first
    // set is built with clue(), so the clue count is one and that set holds the ticket alone.
    s.sets = {
        clue("ticket", "Torn ticket", at(T::Ticket, "buff", 34, 616, 412)),
        set("key", "Brass key", {at(T::Key, "brass", 32, 446, 413)}),
        set("compass", "Compass", {at(T::Compass, "brass", 30, 816, 404)}),
        set("watch", "Pocket watch", {at(T::PocketWatch, "gold", 30, 748, 398)}),
        set("spectacles", "Spectacles", {at(T::Spectacles, "gold", 40, 172, 478)}),
        set("coin", "Coins", {at(T::Coin, "gold", 22, 600, 538), at(T::Coin, "silver", 22, 422, 532), at(T::Coin, "copper", 20, 262, 304)}),
        set("shell", "Shells", {at(T::Shell, "pink", 26, 70, 476), at(T::Shell, "cream", 28, 868, 470)}),
        set("anchor", "Anchor", {at(T::Anchor, "iron", 44, 360, 520)}),
        set("quill", "Quill", {at(T::Quill, "white", 40, 560, 394)}),
        set("bottle", "Green bottle", {at(T::Bottle, "green", 34, 232, 306)}),
        set("magnifier", "Magnifier", {at(T::Magnifier, "brass", 36, 476, 522)}),
        set("call", "Bosun's whistle", {at(T::BosunsCall, "brass", 36, 946, 290)}),
        set("envelope", "Letter", {at(T::Envelope, "cream", 36, 760, 532)}),
        set("feather", "Feathers", {at(T::Feather, "grey", 40, 150, 306), at(T::Feather, "brown", 38, 642, 532)}),
    };
    // The collectibles are kept apart from the sets, so they add nothing to the count of 18
    // things.
    collectibles(s, shard(20, 900, 196), page(24, 284, 302), token(16, 530, 412));
    return s;
}

// With dusk set this scene is no longer early and falls under twoTasks, so it needs exactly one
// task of two steps and one of one step.
Scene harbourmasterDusk()
{
    Scene s;
    s.name = "harbourmaster_dusk";
    s.room = Location::Harbourmaster;
    s.dusk = true;
    s.description = "the harbourmaster's office at dusk, its lamps lit and the harbour going dark";
    s.covers = harbourmasterCovers();
    s.covers.push_back(c::bottle(880, 290, 14, 36, Rgba::hex(0x2e5a3a)));
    // OpenChest, a two-step task, comes before LightLantern, a one-step task, because the reverse
    // order would be reported. The chest's carried things are listed knife then key, the same
    // order as its captions.
    s.tasks = {
        onHost(TaskKind::OpenChest, "chest", {52, 466, 156, 74}, 129, 540, 30,
               {at(T::Knife, "bone", 36, 604, 413), at(T::Key, "iron", 30, 904, 196)}),
        task(TaskKind::LightLantern, "lantern", 64, 306, 56, {at(T::Matchbox, "blue", 30, 942, 290)}),
    };
    // Fourteen sets hold 16 things, the dice and the apples being the only pairs. That is exactly
    // the fewest a level allows, so dropping any single thing would be reported.
    s.sets = {
        clue("button", "Brass button", at(T::Button, "brass", 22, 482, 413)),
        set("cap", "Skipper's cap", {at(T::Hat, "cap", 40, 892, 290)}),
        set("pipe", "Clay pipe", {at(T::Pipe, "clay", 40, 430, 534)}),
        set("die", "Dice", {at(T::Die, "ivory", 22, 816, 413), at(T::Die, "red", 20, 262, 304)}),
        set("card", "Playing card", {at(T::PlayingCard, "hearts", 30, 556, 396)}),
        set("ring", "Ruby ring", {at(T::Ring, "ruby", 24, 752, 402)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "wood", 36, 240, 306)}),
        set("starfish", "Starfish", {at(T::Starfish, "orange", 32, 600, 540)}),
        set("hook", "Fish hook", {at(T::FishHook, "steel", 30, 758, 528)}),
        set("scissors", "Scissors", {at(T::Scissors, "steel", 38, 886, 470)}),
        set("map", "Sea chart", {at(T::Map, "chart", 40, 386, 522)}),
        set("thimble", "Thimble", {at(T::Thimble, "brass", 22, 140, 306)}),
        set("apple", "Apples", {at(T::Apple, "red", 30, 686, 414), at(T::Apple, "green", 28, 454, 415)}),
        set("horseshoe", "Horseshoe", {at(T::Horseshoe, "iron", 34, 290, 530)}),
    };
    // The page and token keep their day spots, and only the shard moves, from x 900 to 952 on the
    // same row, 196.
    collectibles(s, shard(20, 952, 196), page(24, 284, 302), token(16, 530, 412));
    return s;
}

// ---- Fish market -------------------------------------------------------------------------------

std::vector<Cover> fishMarketCovers()
{
    // Both fish-market scenes use this list unchanged, and neither adds a cover of its own.
    return {
        c::fish(250, 400, 60, -0.2, Rgba::hex(0x4a6a7a)),
        c::fish(100, 396, 56, 0.3, Rgba::hex(0x6a7a5a)),
        c::fish(300, 396, 54, 0.15, Rgba::hex(0x8a5a4a)),
        c::fish(178, 398, 44, 0.5, Rgba::hex(0x3a5a6a)),
        c::basket(340, 446, 50, 24),
        c::fish(140, 438, 50, 0.15, Rgba::hex(0x3a5a6a)),
        c::paper(690, 438, 40, 28, -0.3, 0xf201),
        c::fish(792, 436, 44, -0.1, Rgba::hex(0x6a7a5a)),
        c::fish(870, 436, 50, 0.2, Rgba::hex(0x8a5a4a)),
        c::crock(980, 444, 30, 34, Rgba::hex(0x6a6a5a)),
        c::crate(410, 505, 76, 40, 24, 0xf202),
        c::crock(556, 534, 36, 40, Rgba::hex(0x8a6a4a)),
        c::sack(640, 548, 66, 56, Rgba::hex(0xc8b48a)),
        c::rope(716, 536, 34, 10),
        c::basket(764, 546, 50, 24),
        c::basket(170, 546, 50, 26),
        c::basket(240, 540, 60, 30),
        c::rope(896, 474, 22, 7),
    };
}

// An early room by day, so it has no tasks.
Scene fishMarketDay()
{
    Scene s;
    s.name = "fishmarket";
    s.room = Location::FishMarket;
    s.description = "the fish market by day, its stalls laid out with the morning's catch";
    s.covers = fishMarketCovers();
    // Fourteen sets hold 18 things: three shells, two starfish and two coins, with the rest
    // single.
    s.sets = {
        clue("glove", "Keeper's glove", at(T::Glove, "leather", 34, 366, 442)),
        set("starfish", "Starfish", {at(T::Starfish, "orange", 34, 232, 404), at(T::Starfish, "red", 30, 608, 530)}),
        set("shell", "Shells", {at(T::Shell, "pink", 24, 110, 398), at(T::Shell, "cream", 26, 886, 442), at(T::Shell, "orange", 22, 700, 528)}),
        set("crab", "Crab", {at(T::Crab, "red", 36, 402, 500)}),
        set("hook", "Fish hook", {at(T::FishHook, "steel", 30, 300, 398)}),
        set("bell", "Hand bell", {at(T::HandBell, "brass", 34, 960, 442)}),
        set("coin", "Coins", {at(T::Coin, "silver", 20, 318, 440), at(T::Coin, "copper", 20, 774, 442)}),
        set("hat", "Straw hat", {at(T::Hat, "straw", 46, 870, 476)}),
        set("apple", "Green apple", {at(T::Apple, "green", 28, 150, 530)}),
        set("lantern", "Red lantern", {at(T::Lantern, "red", 40, 540, 516)}),
        set("bottle", "Blue bottle", {at(T::Bottle, "blue", 34, 220, 520)}),
        set("spoon", "Wooden spoon", {at(T::Spoon, "wood", 36, 156, 440)}),
        set("feather", "Gull feather", {at(T::Feather, "grey", 38, 740, 528)}),
        set("scissors", "Scissors", {at(T::Scissors, "steel", 36, 676, 444)}),
    };
    // The token's spot is the same by day and at dusk; the shard and the page move.
    collectibles(s, shard(18, 170, 392), page(22, 498, 500), token(16, 682, 540));
    return s;
}

Scene fishMarketDusk()
{
    Scene s;
    s.name = "fishmarket_dusk";
    s.room = Location::FishMarket;
    // Dusk makes the preview paint the room at dusk and puts the scene under the two-task rule.
    s.dusk = true;
    s.description = "the fish market at dusk, the stalls closing and the lanterns lit";
    s.covers = fishMarketCovers();
    // The lamp's oil can and matchbox come first, in step order, and the cobweb follows. Its zeros
    // for position and size go unused, because a sweep only pictures the host corner, here {385,
    // 144, 56, 52}, unmirrored.
    s.tasks = {
        task(TaskKind::FillLamp, "lamp", 900, 444, 80, {at(T::OilCan, "red", 36, 232, 396), at(T::Matchbox, "yellow", 30, 536, 516)}),
        cobweb("web", {385, 144, 56, 52}, false, at(T::Duster, "grey", 40, 492, 500)),
    };
    // The clue lies at 366, 442, the same spot as the glove by day. Fourteen sets hold 17 things,
    // counting two anchors and three gold coins.
    s.sets = {
        clue("ticket", "Ferry ticket", at(T::Ticket, "green", 34, 366, 442)),
        set("anchor", "Anchors", {at(T::Anchor, "iron", 36, 600, 530), at(T::Anchor, "brass", 30, 150, 530)}),
        set("crab", "Crab", {at(T::Crab, "brown", 34, 700, 528)}),
        set("pear", "Pear", {at(T::Pear, "yellow", 30, 108, 398)}),
        set("coin", "Coins", {at(T::Coin, "gold", 20, 318, 440), at(T::Coin, "gold", 18, 774, 442), at(T::Coin, "gold", 20, 264, 396)}),
        set("bottle", "Green bottle", {at(T::Bottle, "green", 34, 220, 520)}),
        set("hook", "Fish hook", {at(T::FishHook, "brass", 28, 740, 528)}),
        set("shell", "Shell", {at(T::Shell, "pink", 24, 820, 442)}),
        set("starfish", "Starfish", {at(T::Starfish, "red", 30, 150, 440)}),
        set("cap", "Skipper's cap", {at(T::Hat, "cap", 42, 870, 476)}),
        set("bell", "Silver bell", {at(T::HandBell, "silver", 32, 670, 444)}),
        set("card", "Playing card", {at(T::PlayingCard, "spades", 28, 322, 404)}),
        set("pipe", "Pipe", {at(T::Pipe, "briar", 36, 566, 504)}),
        set("bow", "Red ribbon", {at(T::Bow, "red", 30, 958, 442)}),
    };
    collectibles(s, shard(18, 288, 394), page(22, 470, 496), token(16, 682, 540));
    return s;
}

// ---- Net loft ----------------------------------------------------------------------------------

std::vector<Cover> netLoftCovers()
{
    // Both net-loft scenes start from this list; by day a drape is appended, and at dusk a basket.
    return {
        c::cup(404, 421, 22, Rgba::hex(0x5a7a8a)),
        c::bottle(350, 420, 12, 30, Rgba::hex(0x3a6a3a)),
        c::bookPile(612, 436, 2, 48, 0x2f01),
        c::rope(730, 430, 20, 7),
        c::crock(850, 436, 26, 26, Rgba::hex(0x3a3634)),
        c::glassFloat(720, 300, 16, Rgba::hex(0x4a9a7a)),
        c::glassFloat(186, 300, 15, Rgba::hex(0x3a7aa0)),
        c::rope(540, 538, 40, 12),
        c::crock(450, 512, 30, 32, Rgba::hex(0x6a6a5a)),
        c::sack(420, 548, 60, 50, Rgba::hex(0xd8ccb0)),
        c::basket(250, 544, 56, 30),
        c::basket(620, 548, 50, 26),
        c::sack(70, 548, 56, 70, Rgba::hex(0xc8b48a)),
        c::crock(640, 404, 22, 22, Rgba::hex(0x8a6a4a)),
        c::rope(100, 474, 26, 8),
    };
}

// An early room by day, so it needs no task of either kind and has none.
Scene netLoftDay()
{
    Scene s;
    s.name = "netloft";
    s.room = Location::NetLoft;
    s.description = "the net loft by day, the nets hung up to dry and the mending bench in the light";
    s.covers = netLoftCovers();
    s.covers.push_back(c::drape(820, 900, 466, 60, Rgba::hex(0x4a6a7a), 0x2f02));
    // Fourteen sets hold 17 things: two thimbles and three fish hooks, with the rest single.
    s.sets = {
        clue("pipe", "Keeper's pipe", at(T::Pipe, "clay", 40, 830, 476)),
        set("thimble", "Thimbles", {at(T::Thimble, "brass", 22, 836, 432), at(T::Thimble, "silver", 20, 470, 510)}),
        set("scissors", "Scissors", {at(T::Scissors, "brass", 36, 740, 430)}),
        set("hook", "Fish hooks", {at(T::FishHook, "steel", 28, 862, 430), at(T::FishHook, "brass", 26, 342, 420), at(T::FishHook, "steel", 24, 706, 300)}),
        set("anchor", "Brass anchor", {at(T::Anchor, "brass", 36, 520, 540)}),
        set("spectacles", "Spectacles", {at(T::Spectacles, "dark", 38, 634, 432)}),
        set("crab", "Crab", {at(T::Crab, "brown", 34, 380, 534)}),
        set("lantern", "Lantern", {at(T::Lantern, "iron", 40, 262, 520)}),
        set("shell", "Shell", {at(T::Shell, "cream", 24, 388, 420)}),
        set("bottle", "Brown bottle", {at(T::Bottle, "brown", 32, 910, 520)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "brass", 34, 640, 540)}),
        set("bow", "Blue ribbon", {at(T::Bow, "blue", 32, 200, 300)}),
        set("coin", "Gold coin", {at(T::Coin, "gold", 20, 896, 474)}),
        set("starfish", "Starfish", {at(T::Starfish, "sand", 32, 40, 540)}),
    };
    // All three collectible spots differ from those of the dusk scene.
    collectibles(s, shard(18, 804, 404), page(22, 870, 472), token(14, 708, 436));
    return s;
}

Scene netLoftDusk()
{
    Scene s;
    s.name = "netloft_dusk";
    s.room = Location::NetLoft;
    s.dusk = true;
    s.description = "the net loft at dusk, the last light through the round window";
    s.covers = netLoftCovers();
    s.covers.push_back(c::basket(936, 540, 40, 22));
    // CleanLantern comes first with the rag and matchbox in step order. CutRope passes zeros for
    // position and size because its picture is only the rope drawn round the host {782, 468, 116,
    // 72}.
    s.tasks = {
        task(TaskKind::CleanLantern, "lantern", 790, 434, 70, {at(T::Rag, "check", 36, 380, 534), at(T::Matchbox, "blue", 30, 262, 520)}),
        onHost(TaskKind::CutRope, "rope", {782, 468, 116, 72}, 0, 0, 0, {at(T::Knife, "wood", 36, 640, 432)}),
    };
    // Thirteen sets hold 16 things, three candles and two feathers among them. That keeps it above
    // the 12 sets required and right at the floor of 16 things.
    s.sets = {
        clue("tobacco", "Pipe tobacco", at(T::TobaccoTin, "green", 30, 504, 540)),
        set("candle", "Candles", {at(T::Candle, "white", 34, 342, 420), at(T::Candle, "honey", 30, 644, 540), at(T::Candle, "red", 32, 918, 520)}),
        set("compass", "Compass", {at(T::Compass, "silver", 28, 388, 420)}),
        set("feather", "Feathers", {at(T::Feather, "grey", 38, 200, 300), at(T::Feather, "brown", 36, 706, 300)}),
        set("teacup", "Teacup", {at(T::Teacup, "green", 32, 470, 510)}),
        set("apple", "Red apple", {at(T::Apple, "red", 28, 866, 432)}),
        set("spoon", "Spoon", {at(T::Spoon, "silver", 34, 700, 430)}),
        set("ring", "Sapphire ring", {at(T::Ring, "sapphire", 24, 838, 432)}),
        set("horseshoe", "Horseshoe", {at(T::Horseshoe, "gold", 32, 40, 540)}),
        set("die", "Die", {at(T::Die, "ivory", 22, 416, 420)}),
        set("key", "Silver key", {at(T::Key, "silver", 30, 620, 400)}),
        set("envelope", "Blue letter", {at(T::Envelope, "blue", 34, 122, 470)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "wood", 32, 222, 536)}),
    };
    collectibles(s, shard(18, 520, 358), page(22, 596, 540), token(14, 756, 436));
    return s;
}

// ---- Galley ------------------------------------------------------------------------------------

std::vector<Cover> galleyCovers()
{
    // Both galley scenes use this list unchanged.
    return {
        c::crock(326, 302, 24, 24, Rgba::hex(0x6a6a5a)),
        c::cup(440, 302, 22, Rgba::hex(0xe8e0d0)),
        c::crock(526, 302, 22, 22, Rgba::hex(0x9a5a34)),
        c::jar(626, 262, 24, 32, Rgba::hex(0xc89a40)),
        c::jar(744, 262, 24, 30, Rgba::hex(0x7a3a2a)),
        c::cup(858, 263, 22, Rgba::hex(0x4a6a8a)),
        c::drape(560, 600, 108, 60, Rgba::hex(0xe8dcc0), 0x6b01),
        c::drape(780, 806, 271, 24, Rgba::hex(0xb8c8d0), 0x6b02),
        c::crock(674, 448, 28, 28, Rgba::hex(0x8a6a4a)),
        c::cup(940, 448, 24, Rgba::hex(0xe8e0d0)),
        c::crock(252, 500, 30, 30, Rgba::hex(0x9a5a34)),
        c::sack(360, 548, 80, 60, Rgba::hex(0xc8b48a)),
        c::basket(500, 548, 70, 34),
        c::crock(600, 548, 40, 44, Rgba::hex(0x6a6a5a)),
        c::basket(730, 548, 50, 24),
        c::cup(690, 543, 20, Rgba::hex(0xe8e0d0)),
        c::cup(898, 450, 22, Rgba::hex(0x4a6a8a)),
    };
}

// The galley by day is not early, so it needs one task of two steps. It is neither a dusk scene
// nor one of the twoTasks rooms, so it needs no task of one step either.
Scene galleyDay()
{
    Scene s;
    s.name = "galley";
    s.room = Location::Galley;
    s.description = "the ship's galley by day, the stove hot and the crew's supper on the table";
    s.covers = galleyCovers();
    // The single FillLamp carries an oil can and a matchbox, one for each of its two steps.
    s.tasks = {
        task(TaskKind::FillLamp, "lamp", 820, 448, 76, {at(T::OilCan, "green", 36, 536, 540), at(T::Matchbox, "yellow", 28, 760, 541)}),
    };
    // Thirteen sets hold 17 things: two spoons, two apples and three mushrooms, with the rest
    // single.
    s.sets = {
        clue("tin", "Tobacco tin", at(T::TobaccoTin, "red", 34, 924, 446)),
        set("teacup", "Rose teacup", {at(T::Teacup, "rose", 30, 454, 302)}),
        set("spoon", "Spoons", {at(T::Spoon, "silver", 34, 660, 446), at(T::Spoon, "wood", 36, 628, 532)}),
        set("pear", "Green pear", {at(T::Pear, "green", 30, 314, 300)}),
        set("apple", "Apples", {at(T::Apple, "red", 28, 466, 540), at(T::Apple, "red", 26, 270, 496)}),
        set("mushroom", "Mushrooms", {at(T::Mushroom, "brown", 28, 406, 540), at(T::Mushroom, "red", 26, 636, 262), at(T::Mushroom, "brown", 24, 706, 541)}),
        set("bottle", "Brown bottle", {at(T::Bottle, "brown", 32, 732, 262)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "wood", 34, 516, 300)}),
        set("hook", "Fish hook", {at(T::FishHook, "brass", 28, 590, 186)}),
        set("shell", "Shell", {at(T::Shell, "orange", 24, 846, 262)}),
        set("coin", "Gold coin", {at(T::Coin, "gold", 20, 676, 541)}),
        set("scissors", "Scissors", {at(T::Scissors, "steel", 36, 312, 540)}),
        set("bell", "Ship's bell", {at(T::HandBell, "brass", 34, 792, 305)}),
    };
    collectibles(s, shard(18, 700, 262), page(22, 520, 514), token(14, 866, 448));
    return s;
}

Scene galleyDusk()
{
    Scene s;
    s.name = "galley_dusk";
    s.room = Location::Galley;
    s.dusk = true;
    s.description = "the ship's galley at dusk, the stove banked and the lantern lit";
    s.covers = galleyCovers();
    // SetCandle, with two steps, is listed before the cobweb sweep, which takes its corner {152,
    // 70, 60, 60} unmirrored.
    s.tasks = {
        task(TaskKind::SetCandle, "candle", 810, 448, 70, {at(T::Candle, "honey", 30, 516, 300), at(T::Matchbox, "blue", 28, 466, 540)}),
        cobweb("web", {152, 70, 60, 60}, false, at(T::Duster, "brown", 40, 398, 540)),
    };
    // Thirteen sets hold 17 things, with pairs of teacups, bottles, coins and acorns.
    s.sets = {
        clue("letter", "Keeper's letter", at(T::Envelope, "cream", 34, 924, 446)),
        set("teacup", "Teacups", {at(T::Teacup, "blue", 30, 454, 302), at(T::Teacup, "green", 26, 628, 536)}),
        set("pear", "Yellow pear", {at(T::Pear, "yellow", 30, 314, 300)}),
        set("apple", "Green apple", {at(T::Apple, "green", 26, 270, 496)}),
        set("bottle", "Bottles", {at(T::Bottle, "green", 32, 732, 262), at(T::Bottle, "blue", 30, 536, 540)}),
        set("hook", "Fish hook", {at(T::FishHook, "steel", 28, 590, 186)}),
        set("shell", "Pink shell", {at(T::Shell, "pink", 24, 846, 262)}),
        set("coin", "Silver coins", {at(T::Coin, "silver", 20, 660, 446), at(T::Coin, "silver", 18, 706, 541)}),
        set("thimble", "Thimble", {at(T::Thimble, "silver", 20, 636, 262)}),
        set("leaf", "Bay leaf", {at(T::Leaf, "green", 30, 126, 240)}),
        set("acorn", "Acorns", {at(T::Acorn, "brown", 24, 316, 540), at(T::Acorn, "green", 22, 760, 541)}),
        set("key", "Brass key", {at(T::Key, "brass", 30, 792, 305)}),
        set("scissors", "Scissors", {at(T::Scissors, "brass", 34, 880, 448)}),
    };
    // The shard and the page keep their day spots, and only the token moves, from 866, 448 to 770,
    // 446.
    collectibles(s, shard(18, 700, 262), page(22, 520, 514), token(14, 770, 446));
    return s;
}

// ---- Customs -----------------------------------------------------------------------------------

std::vector<Cover> customsCovers()
{
    // Both customs scenes use this list unchanged.
    return {
        c::crock(60, 298, 30, 30, Rgba::hex(0x8a7a5a)),
        c::bottle(522, 330, 14, 38, Rgba::hex(0x3a6a3a)),
        c::basket(980, 406, 50, 28),
        c::crock(316, 454, 30, 30, Rgba::hex(0x6a6a5a)),
        c::basket(436, 472, 40, 20),
        c::paper(690, 316, 40, 30, -0.15, 0xc601),
        c::paper(596, 296, 34, 44, 0.1, 0xc602),
        c::sack(660, 548, 70, 60, Rgba::hex(0xc8b48a)),
        c::crate(780, 510, 70, 36, 22, 0xc603),
        c::bottle(136, 298, 12, 30, Rgba::hex(0x6a3a20)),
        c::bottle(486, 330, 12, 32, Rgba::hex(0x3a6a3a)),
        c::crock(174, 400, 22, 22, Rgba::hex(0x8a7a5a)),
        c::crock(922, 407, 22, 24, Rgba::hex(0x6a6a5a)),
        c::bookPile(408, 332, 2, 36, 0xc604),
        c::paper(752, 312, 30, 24, -0.2, 0xc605),
    };
}

// Not an early room and not a twoTasks room by day, so one two-step task is enough: the chest is
// roped round the host {152, 402, 106, 92}, with its padlock's foot at 205, 476.
Scene customsDay()
{
    Scene s;
    s.name = "customs";
    s.room = Location::Customs;
    s.description = "the customs warehouse by day, cargo stacked under the high windows";
    s.covers = customsCovers();
    s.tasks = {
        onHost(TaskKind::OpenChest, "crate", {152, 402, 106, 92}, 205, 476, 26,
               {at(T::Knife, "bone", 34, 740, 310), at(T::Key, "brass", 28, 950, 404)}),
    };
    // Thirteen sets hold 16 things, three coins and two dice among them.
    s.sets = {
        clue("cap", "Keeper's cap", at(T::Hat, "cap", 42, 86, 296)),
        set("coin", "Coins", {at(T::Coin, "gold", 20, 336, 452), at(T::Coin, "silver", 20, 416, 470), at(T::Coin, "copper", 20, 122, 296)}),
        set("compass", "Compass", {at(T::Compass, "brass", 30, 470, 330)}),
        set("anchor", "Anchor", {at(T::Anchor, "brass", 40, 624, 540)}),
        set("bottle", "Green bottle", {at(T::Bottle, "green", 32, 160, 394)}),
        set("map", "Sea chart", {at(T::Map, "chart", 40, 578, 300)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "brass", 34, 780, 530)}),
        set("magnifier", "Magnifier", {at(T::Magnifier, "silver", 34, 700, 322)}),
        set("scissors", "Scissors", {at(T::Scissors, "brass", 34, 906, 404)}),
        set("bow", "Green ribbon", {at(T::Bow, "green", 30, 885, 432)}),
        set("quill", "Quill", {at(T::Quill, "grey", 38, 420, 330)}),
        set("die", "Dice", {at(T::Die, "ivory", 22, 528, 506), at(T::Die, "red", 20, 296, 452)}),
        set("hook", "Fish hook", {at(T::FishHook, "steel", 28, 514, 330)}),
    };
    collectibles(s, shard(18, 616, 300), page(22, 1004, 404), token(14, 560, 506));
    return s;
}

Scene customsDusk()
{
    Scene s;
    s.name = "customs_dusk";
    s.room = Location::Customs;
    s.dusk = true;
    s.description = "the customs warehouse at dusk, the lanterns lit over the cargo";
    s.covers = customsCovers();
    // FillLamp comes first. The Unlock takes the day padlock's point and size, 205, 476 and 26,
    // but without the rope.
    s.tasks = {
        task(TaskKind::FillLamp, "lamp", 940, 404, 80, {at(T::OilCan, "red", 34, 624, 540), at(T::Matchbox, "yellow", 28, 336, 452)}),
        task(TaskKind::Unlock, "lock", 205, 476, 26, {at(T::Key, "iron", 28, 470, 330)}),
    };
    // Thirteen sets hold 16 things, with pairs of letters, candles and gears.
    s.sets = {
        clue("hat", "Keeper's hat", at(T::Hat, "bowler", 40, 80, 296)),
        set("spectacles", "Spectacles", {at(T::Spectacles, "gold", 36, 710, 322)}),
        set("watch", "Pocket watch", {at(T::PocketWatch, "silver", 28, 416, 470)}),
        set("letter", "Letters", {at(T::Envelope, "cream", 32, 578, 300), at(T::Envelope, "blue", 30, 206, 410)}),
        set("card", "Playing card", {at(T::PlayingCard, "hearts", 28, 122, 296)}),
        set("thimble", "Thimble", {at(T::Thimble, "brass", 20, 532, 330)}),
        set("ring", "Emerald ring", {at(T::Ring, "emerald", 24, 298, 452)}),
        set("candle", "Candles", {at(T::Candle, "white", 32, 420, 330), at(T::Candle, "red", 30, 780, 530)}),
        set("horseshoe", "Horseshoe", {at(T::Horseshoe, "iron", 32, 528, 506)}),
        set("call", "Bosun's whistle", {at(T::BosunsCall, "silver", 34, 760, 306)}),
        set("bell", "Hand bell", {at(T::HandBell, "brass", 32, 160, 394)}),
        set("feather", "Feather", {at(T::Feather, "brown", 36, 885, 432)}),
        set("gear", "Gears", {at(T::Gear, "steel", 26, 1004, 404), at(T::Gear, "brass", 24, 700, 540)}),
    };
    // Only the page moves between day and dusk, from x 1004 to 880 on row 404.
    collectibles(s, shard(18, 616, 300), page(22, 880, 404), token(14, 560, 506));
    return s;
}

// ---- Lighthouse stairs -------------------------------------------------------------------------

std::vector<Cover> lighthouseCovers()
{
    // Both lighthouse scenes start from this list; by day a drape and a scroll are appended, and
    // at dusk a sack.
    return {
        c::jar(160, 330, 24, 32, Rgba::hex(0xe8f0f4)),
        c::bottle(48, 330, 14, 36, Rgba::hex(0x9a6a2a)),
        c::bottle(830, 278, 12, 30, Rgba::hex(0x3a6a5a)),
        c::bookPile(74, 464, 2, 48, 0x1c01),
        c::cup(214, 462, 22, Rgba::hex(0xe8e0d0)),
        c::basket(280, 548, 60, 30),
        c::crock(420, 548, 40, 40, Rgba::hex(0x6a6a60)),
        c::sack(626, 548, 66, 56, Rgba::hex(0xc8b48a)),
        c::crock(1000, 504, 26, 26, Rgba::hex(0x8a6a4a)),
        c::crock(640, 437, 28, 28, Rgba::hex(0x6a6a60)),
        c::rope(600, 482, 26, 8),
        c::crock(660, 386, 24, 24, Rgba::hex(0x8a6a4a)),
        c::basket(530, 522, 40, 22),
    };
}

// Not early, so it needs one task of two steps, and this scene has just the lantern to clean and
// light.
Scene lighthouseDay()
{
    Scene s;
    s.name = "lighthousestairs";
    s.room = Location::LighthouseStairs;
    s.description = "the foot of the lighthouse stairs by day, the keeper's lamp room far above";
    s.covers = lighthouseCovers();
    s.covers.push_back(c::drape(850, 910, 476, 50, Rgba::hex(0x3a5a7a), 0x1c02));
    s.covers.push_back(c::scroll(790, 476, 60, 6, 0.05));
    s.tasks = {
        task(TaskKind::CleanLantern, "lantern", 150, 460, 64, {at(T::Rag, "check", 34, 250, 540), at(T::Matchbox, "blue", 28, 984, 500)}),
    };
    // Fifteen sets hold 16 things, and the candles are the only pair.
    s.sets = {
        clue("key", "Lamp-room key", at(T::Key, "iron", 30, 848, 276)),
        set("candle", "Candles", {at(T::Candle, "white", 34, 172, 330), at(T::Candle, "honey", 30, 396, 540)}),
        set("bottle", "Brown bottle", {at(T::Bottle, "brown", 32, 592, 540)}),
        set("hourglass", "Hourglass", {at(T::Hourglass, "wood", 34, 56, 462)}),
        set("compass", "Compass", {at(T::Compass, "silver", 28, 662, 536)}),
        set("anchor", "Anchor", {at(T::Anchor, "iron", 40, 442, 538)}),
        set("shell", "Shell", {at(T::Shell, "cream", 26, 228, 462)}),
        set("starfish", "Starfish", {at(T::Starfish, "sand", 30, 884, 480)}),
        set("feather", "Gull feather", {at(T::Feather, "grey", 36, 262, 240)}),
        set("bell", "Brass bell", {at(T::HandBell, "brass", 32, 621, 433)}),
        set("map", "Sea chart", {at(T::Map, "chart", 40, 575, 478)}),
        set("hammer", "Hammer", {at(T::Hammer, "iron", 40, 640, 383)}),
        set("gear", "Gear", {at(T::Gear, "steel", 28, 512, 517)}),
        set("spectacles", "Spectacles", {at(T::Spectacles, "gold", 36, 820, 482)}),
        set("call", "Bosun's whistle", {at(T::BosunsCall, "brass", 32, 36, 330)}),
    };
    collectibles(s, shard(18, 146, 330), page(22, 176, 206), token(14, 960, 374));
    return s;
}

Scene lighthouseDusk()
{
    Scene s;
    s.name = "lighthousestairs_dusk";
    s.room = Location::LighthouseStairs;
    s.dusk = true;
    s.description = "the foot of the lighthouse stairs at dusk, when the great lamp should be lit";
    s.covers = lighthouseCovers();
    s.covers.push_back(c::sack(120, 548, 60, 50, Rgba::hex(0xb8a47a)));
    // FillLamp comes first. CutRope again leaves position and size at zero and draws its rope
    // round the host {762, 474, 146, 66}.
    s.tasks = {
        task(TaskKind::FillLamp, "lamp", 150, 462, 76, {at(T::OilCan, "green", 34, 444, 538), at(T::Matchbox, "yellow", 28, 172, 330)}),
        onHost(TaskKind::CutRope, "rope", {762, 474, 146, 66}, 0, 0, 0, {at(T::Knife, "wood", 34, 640, 383)}),
    };
    // Fourteen sets hold 16 things, with coins and feathers as the two pairs.
    s.sets = {
        clue("pipe", "Briar pipe", at(T::Pipe, "briar", 36, 848, 276)),
        set("teacup", "Teacup", {at(T::Teacup, "blue", 30, 228, 462)}),
        set("spoon", "Spoon", {at(T::Spoon, "silver", 34, 56, 462)}),
        set("coin", "Coins", {at(T::Coin, "gold", 20, 590, 540), at(T::Coin, "silver", 20, 40, 330)}),
        set("ring", "Emerald ring", {at(T::Ring, "emerald", 22, 621, 433)}),
        set("envelope", "Letter", {at(T::Envelope, "cream", 32, 575, 478)}),
        set("card", "Playing card", {at(T::PlayingCard, "spades", 28, 512, 517)}),
        set("bow", "Blue ribbon", {at(T::Bow, "blue", 30, 262, 240)}),
        set("feather", "Feathers", {at(T::Feather, "blue", 34, 664, 536), at(T::Feather, "grey", 34, 396, 540)}),
        set("die", "Red die", {at(T::Die, "red", 20, 250, 540)}),
        set("horseshoe", "Horseshoe", {at(T::Horseshoe, "iron", 32, 984, 500)}),
        set("thimble", "Thimble", {at(T::Thimble, "silver", 20, 104, 330)}),
        set("crab", "Crab", {at(T::Crab, "red", 34, 150, 540)}),
        set("candle", "Red candle", {at(T::Candle, "red", 30, 176, 206)}),
    };
    // The page moves from 176, 206 to 520, 470, while the shard and the token keep their day
    // spots.
    collectibles(s, shard(18, 146, 330), page(22, 520, 470), token(14, 960, 374));
    return s;
}

} // namespace

// Twelve scenes, with each room's day scene followed by its dusk scene; every call builds them all
// afresh from their functions.
std::vector<Scene> harbourScenes()
{
    return {harbourmasterDay(), harbourmasterDusk(), fishMarketDay(), fishMarketDusk(), netLoftDay(),   netLoftDusk(),
            galleyDay(),        galleyDusk(),        customsDay(),   customsDusk(),   lighthouseDay(), lighthouseDusk()};
}

} // namespace kel::scenes
