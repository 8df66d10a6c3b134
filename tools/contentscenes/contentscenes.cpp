// contentscenes: makes the demo adventure's hidden-object scenes from the scene tables: the
// pictures of the things hidden in each room, its front layer, its document and its texts, the
// same bytes on every run; and each scene's spot-the-difference level (SpotBuild.h), with the
// spot-the-difference puzzles the level sets name. A scene or a level that breaks a rule
// (SceneRules.h, SpotBuild.h) is not written: every broken rule is reported and nothing is written
// at all.
//
//   contentscenes OUTDIR [--levels LEVELSET]... [--preview FOLDER] [--report] [SCENE...]
//
// With scene names it makes only those; --preview also writes pictures of each scene and level as
// laid out, broken or not, and --report says how much of each scene's things can be seen.
#include "ArtFiles.h"
#include "SceneBuild.h"
#include "SceneDocument.h"
#include "ScenePreview.h"
#include "SceneRules.h"
#include "SpotBuild.h"
#include "SpotDocument.h"
#include "SpotPreview.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace kel::scenes;

struct Options {
    fs::path out;
    fs::path preview;
    bool report = false;
    std::vector<fs::path> levelSets;
    std::vector<std::string> names;
};

Options parse(int argc, char** argv)
{
    if (argc < 2)
        throw std::invalid_argument("usage: contentscenes OUTDIR [--levels LEVELSET]... [--preview FOLDER] [--report] [SCENE...]");
    Options options;
    options.out = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--preview" && i + 1 < argc)
            options.preview = argv[++i];
        else if (arg == "--levels" && i + 1 < argc)
            options.levelSets.push_back(argv[++i]);
        else if (arg == "--report")
            options.report = true;
        else
            options.names.push_back(arg);
    }
    return options;
}

std::vector<const Scene*> selection(const std::vector<std::string>& names)
{
    std::vector<const Scene*> chosen;
    for (const Scene& scene : allScenes()) {
        if (names.empty() || std::find(names.begin(), names.end(), scene.name) != names.end())
            chosen.push_back(&scene);
    }
    for (const std::string& name : names) {
        if (std::none_of(chosen.begin(), chosen.end(), [&](const Scene* scene) { return scene->name == name; }))
            throw std::runtime_error(name + ": no such scene");
    }
    return chosen;
}

void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file)
        throw std::runtime_error(path.string() + ": cannot be written");
}

void makeFolderOf(const fs::path& path)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error)
        throw std::runtime_error(path.parent_path().string() + ": " + error.message());
}

void writePicture(cairo_surface_t* image, const fs::path& path, bool opaque = false)
{
    makeFolderOf(path);
    try {
        if (opaque)
            kel::art::writeJpeg(image, path, 90);
        else
            kel::art::writePng(image, path);
    } catch (const std::exception& failure) {
        throw std::runtime_error(path.string() + ": " + failure.what());
    }
}

void write(const BuiltScene& built, const fs::path& out, std::set<std::string>& written)
{
    const std::string& name = built.scene->name;
    for (const Piece& piece : built.pieces) {
        // Scenes share the pictures of things that lie in the room's clear middle by day.
        if (written.insert(piece.file).second)
            writePicture(piece.image.get(), out / piece.file);
    }
    writePicture(built.front.get(), out / ("scenes/" + name + "_front.png"));
    writeText(out / ("scene_" + name + ".msl"), sceneDocument(built));
    writeText(out / ("scene_" + name + ".xml"), sceneTexts(built));
}

void write(const BuiltSpot& spot, const std::vector<SpotPuzzle>& puzzles, const fs::path& out)
{
    writePicture(spot.picture.get(), out / spot.pictureFile, true);
    for (const Difference& difference : spot.differences)
        writePicture(difference.drawn.image.get(), out / difference.file);
    writeText(out / ("spot_" + spot.scene->name + ".std"), spotDocument(spot, aboutSceneLevel(spot)));
    for (const SpotPuzzle& puzzle : puzzles) {
        if (puzzle.scene != spot.scene->name)
            continue;
        makeFolderOf(out / puzzle.file);
        writeText(out / puzzle.file, spotDocument(spot, aboutPuzzle(spot, puzzle)));
    }
}

void report(const BuiltScene& built, const Review& review)
{
    double least = 1, sum = 0;
    std::string leastId;
    for (const InView& seen : review.inView) {
        sum += seen.share;
        if (seen.share < least) {
            least = seen.share;
            leastId = seen.id;
        }
    }
    size_t things = 0;
    for (const FindSet& set : built.scene->sets)
        things += set.things.size();
    std::printf("%-22s %2zu sets %2zu things %zu tasks; in view: least %3.0f%% (%s), mean %3.0f%%\n", built.scene->name.c_str(),
                built.scene->sets.size(), things, built.scene->tasks.size(), least * 100, leastId.c_str(),
                sum / double(std::max<size_t>(1, review.inView.size())) * 100);
    // Things hidden too much, or not at all, with the nearest move along their surface that
    // leaves between half and three quarters of them in view.
    for (size_t i = 0; i < review.inView.size(); ++i) {
        const double share = review.inView[i].share;
        if (share >= kLeastInView + 0.05 && share <= 0.97)
            continue;
        for (int step = 0; step <= 60; step += 2) {
            const int found = [&] {
                for (const int dx : {step, -step}) {
                    const double moved = inViewMoved(built, i, dx, 0);
                    if (moved >= 0.5 && moved <= 0.75)
                        return dx;
                }
                return 999;
            }();
            if (found != 999) {
                std::printf("    %-16s %3.0f%% in view; moved %+d it would be %3.0f%%\n", review.inView[i].id.c_str(), share * 100, found,
                            inViewMoved(built, i, found, 0) * 100);
                break;
            }
            if (step == 60)
                std::printf("    %-16s %3.0f%% in view\n", review.inView[i].id.c_str(), share * 100);
        }
    }
}

int run(const Options& options)
{
    std::vector<BuiltScene> built;
    std::vector<BuiltSpot> spots;
    std::vector<std::string> broken;
    std::vector<SpotPuzzle> puzzles;
    for (const fs::path& levelSet : options.levelSets) {
        for (SpotPuzzle& puzzle : spotPuzzlesIn(levelSet)) {
            if (std::none_of(allScenes().begin(), allScenes().end(), [&](const Scene& scene) { return scene.name == puzzle.scene; }))
                broken.push_back(levelSet.string() + ": level " + std::to_string(puzzle.level) + " plays " + puzzle.file + " in " + puzzle.scene +
                                 ", which is no scene");
            puzzles.push_back(std::move(puzzle));
        }
    }
    for (const Scene* scene : selection(options.names)) {
        try {
            BuiltScene one = build(*scene);
            const Review checked = review(one);
            broken.insert(broken.end(), checked.broken.begin(), checked.broken.end());
            if (!options.preview.empty())
                writePreviews(one, checked, options.preview);
            if (options.report)
                report(one, checked);
            built.push_back(std::move(one));
        } catch (const std::exception& error) {
            broken.push_back("scene " + scene->name + ": " + error.what());
        }
        try {
            BuiltSpot spot = buildSpot(*scene);
            const std::vector<std::string> checked = reviewSpot(spot);
            broken.insert(broken.end(), checked.begin(), checked.end());
            if (!options.preview.empty())
                writeSpotPreviews(spot, options.preview);
            spots.push_back(std::move(spot));
        } catch (const std::exception& error) {
            broken.push_back("spot_" + scene->name + ": " + error.what());
        }
    }
    if (!broken.empty()) {
        for (const std::string& message : broken)
            std::fprintf(stderr, "contentscenes: %s\n", message.c_str());
        std::fprintf(stderr, "contentscenes: %zu broken rules; no scene written\n", broken.size());
        return 1;
    }
    std::set<std::string> written;
    for (const BuiltScene& scene : built)
        write(scene, options.out, written);
    for (const BuiltSpot& spot : spots)
        write(spot, puzzles, options.out);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int status = 0;
    try {
        status = run(parse(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "contentscenes: %s\n", error.what());
        status = 1;
    }
    // cairo and fontconfig keep their font caches until told to let go; without this the
    // sanitizer build reports them as leaks and fails the run.
    cairo_debug_reset_static_data();
    FcFini();
    return status;
}
