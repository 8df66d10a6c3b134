// Images, frames, fonts and labels read from a document through the engine's element factory:
// each element reaches its class and is read in its pass.
#include "support/InProcessGraphics.h"
#include "xui/xuiDocument.h"
#include "xui/xuiFont.h"
#include "xui/xuiFrame.h"
#include "xui/xuiImage.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLParser.h"
#include "xui/xuicmnXMLExtension.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace kel {
namespace {

class ImageDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Host files through stdio: the test needs no mounted file systems.
        gfSDLSetCallBacksForRWOps(
            [](const char* path, const char* mode) -> void* { return std::fopen(path, mode); },
            [](void* stream, long offset, int whence) { return std::fseek(static_cast<FILE*>(stream), offset, whence); },
            [](void* buffer, std::size_t size, std::size_t count, void* stream) {
                return std::fread(buffer, size, count, static_cast<FILE*>(stream));
            },
            [](const void* buffer, std::size_t size, std::size_t count, void* stream) {
                return std::fwrite(buffer, size, count, static_cast<FILE*>(stream));
            },
            [](void* stream) { return std::fclose(static_cast<FILE*>(stream)); });
        folder = std::filesystem::temp_directory_path() / ("xuiImageDocumentTest-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // The sheet is a 256x64 all-white texture saved as a PNG in the per-process folder. The
        // assertion expects gfSDLSaveTexture to return non-zero when the save succeeds.
        GfTexture* sheet = gfSDLCreateTexture(256, 64, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                                              kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
        std::fill_n(static_cast<uint32_t*>(gfSDLLockTexture(sheet)), 64 * (sheet->pitch / 4), 0xFFFFFFFFu);
        gfSDLUnlockTexture(sheet);
        sheetPath = (folder / "sheet.png").string();
        ASSERT_NE(gfSDLSaveTexture(sheet, sheetPath.c_str()), 0);
        gfSDLFreeTexture(sheet);
    }
    void TearDown() override
    {
        // Clearing the hooks keeps later tests in the same process from using these stdio
        // callbacks.
        gfSDLSetCallBacksForRWOps(nullptr, nullptr, nullptr, nullptr, nullptr);
        std::filesystem::remove_all(folder);
    }

    std::unique_ptr<xuiDocument> load(const std::string& text)
    {
        const std::string path = (folder / "doc.xui").string();
        std::ofstream(path) << text;
        xuiXMLParser parser;
        // The common extension is registered before loading so that its elements are built as
        // their classes.
        parser.registerExtension(std::make_unique<xuicmnXMLExtension>());
        return parser.loadDocument(path);
    }

    test::InProcessGraphics graphics;
    std::filesystem::path folder;
    std::string sheetPath;
};

TEST_F(ImageDocumentTest, ReadsEachElementInItsPass)
{
    // Order matters here: the sheet texture and font f come before the labels, while font g and
    // texture latesheet come after them, and H is defined twice.
    const auto document = load(R"doc(<xui>
  <texture id="sheet" uri=")doc" + sheetPath + R"doc("/>
  <font id="f" tex="sheet" spacewidth="5"/>
  <container>
    <label id="early" font="f" caption="Hi" textalpha="0.25" x="1" y="2" w="30" h="10"/>
    <label id="late" font="g" caption="Hi"/>
    <image id="walker" tex="sheet" framew="64" frameh="64" playtype="bounce" framedur="0.1" frame="3"/>
    <image id="before" tex="latesheet"/>
    <frame id="fill" color="rgba(1,2,3,4)"/>
  </container>
  <charinfo font="f" char="H" width="7"/>
  <charinfo font="f" char="H" width="9"/>
  <kerninfo font="f" char1="H" char2="i" spacing="-1"/>
  <font id="g" tex="sheet"/>
  <texture id="latesheet" uri=")doc" + sheetPath + R"doc("/>
</xui>)doc");
    ASSERT_NE(document, nullptr);
    xuiNode* root = document.get();
    auto* sheet = static_cast<xuiTexture*>(findNodeById(root, "sheet", XUI_TYPE_TEXTURE));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->width(), 256);

    auto* font = xuiFont::cast(findNodeById(root, "f", XUI_TYPE_FONT));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->texture(), sheet);
    EXPECT_EQ(font->spaceWidth(), 5);
    ASSERT_NE(font->metrics(U'H'), nullptr);
    // Of the two H charinfo elements, the first, with width 7, wins.
    EXPECT_EQ(font->metrics(U'H')->width, 7);
    EXPECT_EQ(font->kerning(U'H', U'i'), -1.0f);

    auto* early = xuiLabel::cast(findNodeById(root, "early", XUI_TYPE_LABEL));
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->font(), font);
    EXPECT_FLOAT_EQ(early->alpha(), 0.75f);
    EXPECT_EQ(xuiLabel::cast(findNodeById(root, "late", XUI_TYPE_LABEL))->font(), nullptr)
        << "labels are read at their start tag";

    auto* walker = xuiImage::cast(findNodeById(root, "walker", XUI_TYPE_IMAGE));
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->texture(), sheet);
    // A 64x64 frame fits 4 times across the 256x64 sheet, giving 4 frames, of which frame 3 is the
    // last. The stored rect takes the whole sheet's size, not a single frame's.
    EXPECT_EQ(walker->frameCount(), 4);
    EXPECT_EQ(walker->frame(), 3);
    EXPECT_EQ(walker->playType(), xuiImage::PLAY_BOUNCE);
    EXPECT_EQ(walker->storedRect().w, 256);
    EXPECT_EQ(walker->storedRect().h, 64);
    EXPECT_FALSE(walker->hasFlags(XUI_FLAG_EVENTS));
    EXPECT_NE(xuiImage::cast(findNodeById(root, "before", XUI_TYPE_IMAGE))->texture(), nullptr)
        << "images are read once every id is known";

    auto* fill = static_cast<xuiFrame*>(findNodeById(root, "fill", XUI_TYPE_FRAME));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->alpha(), 4);
}

} // namespace
} // namespace kel
