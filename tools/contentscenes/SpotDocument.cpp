/*
 * Finds the spot-the-difference puzzles a level set names, by matching its level elements with
 * regular expressions, and writes the XML document a built level is played from. spotDocument
 * declares one texture for the shared picture and one per difference, then an outer screen-sized
 * container holding two sides. side() writes each side, the right one shifted by kSpotOffset. The
 * about string, made by aboutSceneLevel or aboutPuzzle, goes escaped into the document's opening
 * comment, so one writer serves both a scene's own level and each puzzle made from that scene.
 */
#include "SpotDocument.h"

#include "SceneDocument.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace kel::scenes {

namespace {

// Every container shares the screen's origin and size, as the scene documents' do: the game
// compares the pointer with rectangles of nodes under different parents.
constexpr const char* kScreen = R"(x="0" y="0" w="1024" h="768")";
const char* kGenerated = "Written by tools/contentscenes from its scene and spot-the-difference tables; change them there, not here.";

// Writes one side: the picture at kSpotLeft plus offset, then one object per difference, placed at
// that same offset plus the difference's own x and y and sized to its drawn image. With offset 0
// and one.x 100 the object lands at kSpotLeft + 100; on the right side it lands at kSpotLeft +
// kSpotOffset + 100.
void side(std::ostringstream& out, const BuiltSpot& built, const char* name, int offset)
{
    out << "\t\t<vnr:spotdiffobjects id=\"" << name << "side\" " << kScreen << ">\n"
        << "\t\t\t<image id=\"spotpicture" << name << "\" tex=\"tex_spot\" x=\"" << kSpotLeft + offset << "\" y=\"" << kSpotTop << "\" w=\""
        << kSpotWidth << "\" h=\"" << kSpotHeight << "\"/>\n";
    for (size_t i = 0; i < built.differences.size(); ++i) {
        const Difference& one = built.differences[i];
        // The id and the texture both carry pairNumber(i + 1), so the i-th object of the left side
        // and the i-th of the right share a texture, counted from 1.
        out << "\t\t\t<vnr:spotdiffobject id=\"" << name << pairNumber(i + 1) << "\" side=\"" << name << "\" tex=\"tex_spot_d" << pairNumber(i + 1)
            << "\" x=\"" << kSpotLeft + offset + one.x << "\" y=\"" << kSpotTop + one.y << "\" w=\"" << one.drawn.width() << "\" h=\""
            << one.drawn.height() << "\"/>\n";
    }
    out << "\t\t</vnr:spotdiffobjects>\n";
}

} // namespace

std::vector<SpotPuzzle> spotPuzzlesIn(const std::filesystem::path& levelSet)
{
    std::ifstream file(levelSet, std::ios::binary);
    if (!file)
        throw std::runtime_error(levelSet.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    const std::string document = text.str();

    // The level sets are written by hand in one plain form: a level is one element whose
    // attributes are name="value" pairs.
    static const std::regex level(R"(<vnr:level\s([^>]*)>)");
    static const std::regex attribute(R"re(([\w:]+)\s*=\s*"([^"]*)")re");
    std::vector<SpotPuzzle> puzzles;
    int number = 0;
    for (auto found = std::sregex_iterator(document.begin(), document.end(), level); found != std::sregex_iterator(); ++found) {
        // Counted before the filter below, so a puzzle's level number is its position among all
        // levels of the set, not only among the spot-the-difference ones.
        ++number;
        std::string game, scene;
        const std::string attributes = (*found)[1];
        // A repeated attribute overwrites the earlier value, and attributes other than these two
        // are ignored.
        for (auto pair = std::sregex_iterator(attributes.begin(), attributes.end(), attribute); pair != std::sregex_iterator(); ++pair) {
            if ((*pair)[1] == "minigame")
                game = (*pair)[2];
            else if ((*pair)[1] == "minigamescene")
                scene = (*pair)[2];
        }
        // Only levels whose minigame ends in ".std" are kept; a missing or shorter name is
        // skipped, not reported.
        if (game.size() < 4 || game.compare(game.size() - 4, 4, ".std") != 0)
            continue;
        if (scene.empty())
            throw std::runtime_error(levelSet.string() + ": level " + std::to_string(number) + " plays " + game + " in no scene");
        puzzles.push_back({game, scene, levelSet.filename().string(), number});
    }
    return puzzles;
}

std::string spotDocument(const BuiltSpot& built, const std::string& about)
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        << "<!-- " << escaped(about) << "\n     " << kGenerated << " -->\n"
        << "<xui xmlns:vnr=\"urn:quillmoor\">\n"
        << "\t<texture id=\"tex_spot\" uri=\"" << built.pictureFile << "\"/>\n";
    // Each pair has a texture of its own: a found thing fades its texture, and would take the
    // things of other pairs with it.
    for (size_t i = 0; i < built.differences.size(); ++i)
        out << "\t<texture id=\"tex_spot_d" << pairNumber(i + 1) << "\" uri=\"" << built.differences[i].file << "\"/>\n";
    out << "\t<vnr:spotdiffobjects id=\"spotcontent\" " << kScreen << ">\n";
    side(out, built, "left", 0);
    // The right side differs only by its offset, and both sides list the same pairs in the same
    // order.
    side(out, built, "right", kSpotOffset);
    out << "\t</vnr:spotdiffobjects>\n"
        << "</xui>\n";
    return out.str();
}

std::string aboutSceneLevel(const BuiltSpot& built)
{
    return "Spot the difference in " + built.scene->description + ": the picture both sides show and " +
           std::to_string(built.differences.size()) + " places where one side may show a thing the other lacks.";
}

std::string aboutPuzzle(const BuiltSpot& built, const SpotPuzzle& puzzle)
{
    return "The puzzle after level " + std::to_string(puzzle.level) + " of " + puzzle.levelSet + ": spot the difference in " +
           built.scene->description + ", " + std::to_string(built.differences.size()) + " places.";
}

} // namespace kel::scenes
