// Loading a large screen document (about 2000 elements) through the engine's reader, by host
// path and through a mounted folder, beside what it cannot beat: Expat alone over the same bytes
// with empty handlers, once from memory and once with the same whole-file read the reader does. The textures name no picture, so no decoding
// hides in the figures: this measures the reader and the tree it builds.
#include "platform/vfs/gfvfs.h"
#include "platform/vfs/wholeFile.h"
#include "xui/xuiDocument.h"
#include "xui/xuiXMLParser.h"
#include "xui/xuicmnXMLExtension.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace kel {
namespace {

constexpr int kTextures = 8;
constexpr int kFonts = 4;
constexpr int kOuterContainers = 16;
constexpr int kInnerContainers = 5;
constexpr int kControlPairs = 10; // an image and a label each

std::string attribute(const std::string& name, const std::string& value)
{
    return " " + name + "=\"" + value + "\"";
}

std::string attribute(const std::string& name, int value)
{
    return attribute(name, std::to_string(value));
}

// The printable ASCII characters as attribute text.
std::string escapedCharacter(char c)
{
    switch (c) {
    case '<':
        return "&lt;";
    case '&':
        return "&amp;";
    case '"':
        return "&quot;";
    default:
        return std::string(1, c);
    }
}

void writeFonts(std::string& out)
{
    for (int f = 0; f < kFonts; ++f) {
        const std::string font = "font" + std::to_string(f);
        out += "  <font" + attribute("id", font) + attribute("tex", "sheet" + std::to_string(f))
            + attribute("baseline", 14) + attribute("spacing", "1.5") + attribute("spacewidth", 6) + "/>\n";
        for (char c = ' '; c <= '~'; ++c) {
            out += "  <charinfo" + attribute("font", font) + attribute("char", escapedCharacter(c))
                + attribute("offset", (c - ' ') * 12) + attribute("width", 6 + c % 5) + attribute("xadj", c % 3 - 1)
                + "/>\n";
        }
    }
}

void writeControls(std::string& out, int container)
{
    for (int i = 0; i < kControlPairs; ++i) {
        const std::string name = std::to_string(container) + "_" + std::to_string(i);
        out += "      <image" + attribute("id", "image" + name) + attribute("tex", "sheet" + std::to_string(i % kTextures))
            + attribute("x", i * 40) + attribute("y", 10) + attribute("framew", 32) + attribute("frameh", 32)
            + attribute("framedur", "0.08") + attribute("playtype", "repeat") + attribute("playcount", "infinite")
            + "/>\n";
        out += "      <label" + attribute("id", "label" + name) + attribute("font", "font" + std::to_string(i % kFonts))
            + attribute("caption", "The lantern by the quay, item " + name) + attribute("x", i * 40)
            + attribute("y", 50) + attribute("w", 200) + attribute("h", 20) + attribute("halign", "center")
            + attribute("valign", "middle") + attribute("textalpha", "0.25") + "/>\n";
    }
}

// A screen as the game writes them: picture sheets, fonts with their glyph tables, then nested
// containers of animated images and captions.
std::string screenDocument()
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xui id=\"screen\" flags=\"traverse, render\">\n";
    for (int t = 0; t < kTextures; ++t)
        out += "  <texture" + attribute("id", "sheet" + std::to_string(t)) + "/>\n";
    writeFonts(out);
    for (int o = 0; o < kOuterContainers; ++o) {
        out += "  <container" + attribute("id", "panel" + std::to_string(o)) + attribute("x", o * 8)
            + attribute("y", o * 4) + attribute("w", 800) + attribute("h", 600) + attribute("clip", "true") + ">\n";
        for (int i = 0; i < kInnerContainers; ++i) {
            const int index = o * kInnerContainers + i;
            out += "    <container" + attribute("id", "row" + std::to_string(index)) + attribute("y", i * 100) + ">\n";
            writeControls(out, index);
            out += "    </container>\n";
        }
        out += "  </container>\n";
    }
    out += "</xui>\n";
    return out;
}

constexpr int64_t kElements = 1 + kTextures + kFonts * (1 + ('~' - ' ' + 1))
    + kOuterContainers * (1 + kInnerContainers * (1 + 2 * kControlPairs));

// The document in a temporary folder for the whole run, and its bytes in memory. The folder is
// also mounted as "bench", the way the game reaches its documents; a folder file system names
// its files relative to the working directory, so the run works inside the folder.
struct BenchDocument {
    std::filesystem::path folder;
    std::filesystem::path startFolder = std::filesystem::current_path();
    std::string path;
    std::string bytes = screenDocument();

    BenchDocument()
    {
        folder = std::filesystem::temp_directory_path() / ("qm_document_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        path = (folder / "screen.xui").string();
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        std::filesystem::current_path(folder);
        vfsMountFolder("bench");
    }

    ~BenchDocument()
    {
        vfsUnmount("bench");
        std::filesystem::current_path(startFolder);
        std::filesystem::remove_all(folder);
    }
};

BenchDocument& benchDocument()
{
    static BenchDocument document;
    return document;
}

void countWork(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kElements);
    state.SetBytesProcessed(state.iterations() * int64_t(benchDocument().bytes.size()));
}

void loadThroughEngine(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        xuiXMLParser parser;
        parser.registerExtension(std::make_unique<xuicmnXMLExtension>());
        std::unique_ptr<xuiDocument> document = parser.loadDocument(path);
        if (!document) {
            state.SkipWithError("the document did not load");
            break;
        }
        benchmark::DoNotOptimize(document.get());
    }
    countWork(state);
}

void BM_EngineLoadDocument(benchmark::State& state)
{
    loadThroughEngine(state, benchDocument().path);
}
BENCHMARK(BM_EngineLoadDocument)->Unit(benchmark::kMicrosecond);

void BM_EngineLoadMountedDocument(benchmark::State& state)
{
    benchDocument();
    loadThroughEngine(state, "bench:screen.xui");
}
BENCHMARK(BM_EngineLoadMountedDocument)->Unit(benchmark::kMicrosecond);

void XMLCALL ignoreStart(void*, const XML_Char*, const XML_Char**)
{
}

void XMLCALL ignoreEnd(void*, const XML_Char*)
{
}

bool expatParse(const char* data, std::size_t size)
{
    XML_Parser expat = XML_ParserCreate("UTF-8");
    XML_SetElementHandler(expat, ignoreStart, ignoreEnd);
    const bool accepted = XML_Parse(expat, data, static_cast<int>(size), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(expat);
    return accepted;
}

// The reference: the tokeniser alone, over bytes already in memory.
void BM_ExpatEmptyHandlers(benchmark::State& state)
{
    const std::string& bytes = benchDocument().bytes;
    for (auto _ : state) {
        if (!expatParse(bytes.data(), bytes.size())) {
            state.SkipWithError("Expat refused the document");
            break;
        }
    }
    countWork(state);
}
BENCHMARK(BM_ExpatEmptyHandlers)->Unit(benchmark::kMicrosecond);

// The same with the reader's file read in front, which tells the file's share from the tree's.
void BM_ExpatEmptyHandlersWithFileRead(benchmark::State& state)
{
    const std::string& path = benchDocument().path;
    for (auto _ : state) {
        const std::optional<std::vector<uint8_t>> bytes = readWholeFile(path);
        if (!bytes || !expatParse(reinterpret_cast<const char*>(bytes->data()), bytes->size())) {
            state.SkipWithError("the document did not read");
            break;
        }
    }
    countWork(state);
}
BENCHMARK(BM_ExpatEmptyHandlersWithFileRead)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kel

BENCHMARK_MAIN();
