// contentart: paints the demo adventure's pictures into a folder, the same bytes on every run.
// With picture paths after the folder it paints only those, which is handy while drawing.
#include "ArtCatalogue.h"
#include "ArtFiles.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kel::art::Finish;
using kel::art::Picture;

void paintAndWrite(const Picture& picture, const fs::path& target)
{
    kel::art::Canvas canvas(picture.width, picture.height);
    picture.paint(canvas);
    if (const std::string failure = canvas.failure(); !failure.empty())
        throw std::runtime_error("painting failed: " + failure);
    if (picture.finish == Finish::HardEdgedPng && !kel::art::hasHardEdges(canvas.surface()))
        throw std::runtime_error("a hard-edged picture came out with translucent pixels");

    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error)
        throw std::runtime_error("cannot make its folder: " + error.message());
    if (picture.finish == Finish::Jpeg)
        kel::art::writeJpeg(canvas.surface(), target, 90);
    else
        kel::art::writePng(canvas.surface(), target);
}

void render(const Picture& picture, const fs::path& outdir)
{
    const fs::path target = outdir / picture.path;
    try {
        paintAndWrite(picture, target);
    } catch (const std::exception& error) {
        throw std::runtime_error(target.string() + ": " + error.what());
    }
}

// The pictures named on the command line, or all of them when none is named.
std::vector<const Picture*> selection(const std::vector<std::string>& names)
{
    std::vector<const Picture*> chosen;
    for (const Picture& picture : kel::art::catalogue()) {
        if (names.empty() || std::find(names.begin(), names.end(), picture.path) != names.end())
            chosen.push_back(&picture);
    }
    for (const std::string& name : names) {
        if (std::none_of(chosen.begin(), chosen.end(), [&](const Picture* picture) { return name == picture->path; }))
            throw std::runtime_error(name + ": no such picture");
    }
    return chosen;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: contentart OUTDIR [PICTURE...]\n");
        return 1;
    }
    int status = 0;
    try {
        for (const Picture* picture : selection({argv + 2, argv + argc}))
            render(*picture, argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "contentart: %s\n", error.what());
        status = 1;
    }
    // cairo and fontconfig keep their font caches until told to let go; without this the
    // sanitizer build reports them as leaks and fails the run.
    cairo_debug_reset_static_data();
    FcFini();
    return status;
}
