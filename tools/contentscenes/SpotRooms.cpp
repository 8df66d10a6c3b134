/*
 * Holds, for each room, where its day and dusk pictures start and the rectangles a
 * spot-the-difference thing may stand in or hang inside, and hands them out by room. The table is
 * built once, on the first call to spotRoom, and searched in order. band, ledge and wall only turn
 * corner coordinates into Rect's x, y, w and h.
 */
#include "SpotRooms.h"

#include <stdexcept>

namespace kel::scenes {

namespace {

// A band a foot may rest in: from x0 to x1, between y0 (the back) and y1 (the front).
constexpr Rect band(double x0, double x1, double y0, double y1)
{
    // band(430, 800, 400, 414) gives {430, 400, 370, 14}; note the argument order x0, x1 then y0,
    // y1, unlike wall.
    return {x0, y0, x1 - x0, y1 - y0};
}

// A shelf's board: feet rest on its line.
constexpr Rect ledge(double x0, double x1, double y)
{
    // Height 0: ledge(50, 285, 305) gives {50, 305, 235, 0}, a line rather than a band.
    return {x0, y, x1 - x0, 0};
}

// Bare wall from (x0, y0) to (x1, y1).
constexpr Rect wall(double x0, double y0, double x1, double y1)
{
    // Corners are given as x0, y0 then x1, y1, so wall(575, 190, 665, 292) gives {575, 190, 90,
    // 102}. Passing them in band's argument order would silently give a different rectangle.
    return {x0, y0, x1 - x0, y1 - y0};
}

// Each entry follows SpotRoom's member order: the room, dayLeft, duskLeft, the stands, then the
// walls. So Harbourmaster's day picture starts at 520 and its dusk picture at 20.
std::vector<SpotRoom> rooms()
{
    using enum Location;
    return {
        {Harbourmaster, 520, 20,
         {ledge(50, 285, 305), band(430, 800, 400, 414), band(60, 200, 472, 478), band(540, 860, 574, 612), band(290, 480, 580, 612),
          band(560, 750, 490, 525)},
         {wall(575, 190, 665, 292), wall(768, 196, 828, 288), wall(836, 32, 990, 126), wall(282, 76, 326, 292), wall(332, 238, 560, 296),
          wall(828, 310, 952, 375), wall(568, 100, 618, 188), wall(5, 320, 220, 420)}},
        {FishMarket, 520, 0,
         {band(665, 990, 426, 444), band(55, 385, 426, 444), band(828, 900, 468, 478), band(700, 795, 566, 612), band(290, 395, 576, 612),
          band(520, 600, 548, 575), band(945, 995, 522, 526), band(80, 140, 508, 514), band(418, 480, 498, 504)},
         {wall(660, 256, 900, 345), wall(50, 256, 370, 350), wall(895, 125, 1005, 192), wall(20, 130, 135, 192), wall(340, 130, 395, 192)}},
        {NetLoft, 150, 500,
         {band(600, 915, 416, 434), band(600, 775, 522, 565), band(770, 905, 562, 612), band(180, 330, 562, 612), band(315, 395, 496, 520)},
         {wall(445, 355, 585, 460), wall(370, 20, 490, 165), wall(535, 20, 655, 165)}},
        {Galley, 500, 170,
         {band(620, 940, 432, 448), ledge(625, 935, 540), band(305, 525, 298, 302), band(520, 960, 580, 615), band(300, 390, 562, 612)},
         {wall(540, 310, 600, 440), wall(610, 320, 800, 395), wall(170, 255, 295, 470), wall(305, 80, 452, 225)}},
        {Customs, 0, 520,
         {ledge(35, 155, 296), band(160, 270, 396, 402), band(290, 370, 450, 454), band(385, 455, 468, 472), band(340, 450, 585, 615),
          band(885, 1000, 402, 406), band(650, 860, 560, 612), band(785, 852, 496, 504)},
         {wall(10, 60, 115, 220), wall(290, 60, 395, 220), wall(165, 262, 275, 390), wall(300, 345, 550, 435), wall(565, 60, 655, 215),
          wall(835, 60, 1015, 220), wall(775, 265, 862, 350), wall(895, 262, 1015, 345)}},
        {LighthouseStairs, 0, 520,
         {band(45, 235, 452, 462), band(240, 420, 582, 615), band(530, 740, 380, 384), band(520, 700, 432, 436), band(765, 905, 484, 490),
          band(950, 1010, 498, 502), band(600, 780, 566, 615)},
         {wall(250, 300, 420, 500), wall(5, 30, 120, 265), wall(895, 90, 1015, 270), wall(520, 40, 790, 190), wall(780, 300, 890, 470)}},
        {Clockmaker, 300, 0,
         {band(30, 440, 410, 430), ledge(40, 250, 308), band(400, 690, 566, 615), band(695, 785, 518, 524), band(180, 440, 566, 615),
          band(310, 420, 480, 530), ledge(385, 428, 329)},
         {wall(385, 240, 470, 300), wall(795, 180, 855, 300), wall(440, 350, 800, 465), wall(268, 40, 318, 195)}},
        {Library, 0, 524,
         {ledge(35, 320, 133), ledge(35, 320, 216), ledge(35, 320, 300), ledge(35, 320, 383), ledge(35, 320, 466), ledge(800, 995, 133),
          ledge(800, 995, 216), ledge(800, 995, 300), ledge(800, 995, 383), ledge(800, 995, 466), band(350, 690, 422, 440),
          band(745, 845, 496, 500)},
         {wall(645, 60, 688, 340)}},
        {Bakery, 350, 0,
         {band(370, 995, 422, 444), band(25, 330, 392, 398), band(500, 800, 562, 612), band(340, 500, 562, 615)},
         {wall(400, 25, 540, 112), wall(625, 25, 790, 112), wall(10, 20, 330, 140), wall(335, 20, 398, 140), wall(440, 348, 700, 396)}},
        {Archive, 0, 500,
         {band(25, 225, 356, 360), ledge(25, 235, 419), band(310, 710, 426, 448), band(815, 955, 418, 422), band(320, 700, 566, 612),
          band(700, 800, 562, 612)},
         {wall(215, 60, 265, 350), wall(275, 18, 398, 104), wall(652, 110, 698, 330), wall(615, 15, 700, 105)}},
        {Apothecary, 0, 520,
         {band(260, 780, 438, 458), band(270, 450, 566, 615), band(540, 830, 566, 615), band(340, 450, 475, 510)},
         {wall(5, 345, 250, 462), wall(345, 352, 455, 398), wall(724, 70, 784, 330), wall(790, 395, 1010, 470)}},
        {Chapel, 300, 0,
         {band(575, 765, 452, 456), ledge(565, 775, 522), band(480, 590, 566, 612), band(665, 715, 580, 612), band(340, 690, 42, 46),
          band(65, 150, 426, 432), band(225, 355, 512, 518), band(125, 195, 404, 410), band(245, 320, 404, 410), band(705, 900, 404, 410),
          band(362, 428, 556, 612)},
         {wall(410, 362, 590, 480), wall(0, 90, 92, 410), wall(325, 190, 378, 480)}},
        {Cottage, 300, 300,
         {band(345, 675, 184, 186), band(270, 560, 562, 612), band(645, 755, 525, 530)},
         {wall(300, 30, 372, 135), wall(468, 30, 552, 140), wall(640, 70, 800, 170), wall(675, 200, 800, 430)}},
    };
}

} // namespace

const SpotRoom& spotRoom(Location room)
{
    // Built on the first call and kept for the program's life, so the returned references stay
    // valid; C++ makes this initialisation happen once even with several threads.
    static const std::vector<SpotRoom> all = rooms();
    // A linear search; if a room were listed twice, the first entry would win.
    for (const SpotRoom& spot : all) {
        if (spot.room == room)
            return spot;
    }
    // A room with no entry is a programming error rather than bad input, hence logic_error.
    throw std::logic_error("a room without its spot-the-difference table");
}

} // namespace kel::scenes
