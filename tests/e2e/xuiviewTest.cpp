/*
 * End-to-end checks that the viewer tool draws a hand-written document into a PNG, and that it
 * ends with status 1 and an error naming the document when loading fails. write() puts a document
 * into the data folder. view() runs the tool over that folder with the document name, an output
 * PNG in the same folder and a run length in seconds. The working directory is a separate scratch
 * folder, and the tests read pixels back from the written picture.
 */
#include "ProgramRun.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace kel {
namespace {

using test::ProgramRun;
using test::TemporaryFolder;
using test::pixelAt;
using test::readPicture;
using test::Picture;

class xuiviewTest : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& text) { std::ofstream(data_.path() / name) << text; }

    // Half a second is the default run length before the picture is saved.
    ProgramRun view(const std::string& document, const std::string& png, double seconds = 0.5)
    {
        return test::runProgram("xuiview", "--data '" + data_.path().string() + "' " + document + " --png '" +
                                                (data_.path() / png).string() + "' --seconds " + std::to_string(seconds),
                                "", scratch_.path());
    }

    // The documents and pictures live in data_; scratch_ is only the working directory of the
    // runs.
    TemporaryFolder data_{"xuiview-data"};
    TemporaryFolder scratch_{"xuiview-scratch"};
};

TEST_F(xuiviewTest, ADocumentWrittenByHandRendersPixelForPixel)
{
    write("frames.xui", R"xml(<?xml version="1.0" encoding="UTF-8"?>
<xui>
  <container x="100" y="50">
    <frame x="0" y="0" w="200" h="100" color="rgba(255, 0, 0, 255)"/>
    <frame x="50" y="50" w="200" h="100" color="rgba(0,0,255,128)"/>
  </container>
</xui>
)xml");
    const ProgramRun run = view("frames.xui", "frames.png");
    ASSERT_EQ(run.status, 0) << run.err;
    const Picture picture = readPicture(data_.path() / "frames.png");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 1024);
    ASSERT_EQ(picture->height, 768);
    // The frames are offset by the container's (100, 50): red covers x 100..299 and y 50..149, and
    // blue covers x 150..349 and y 100..199.
    EXPECT_EQ(pixelAt(picture, 120, 60), 0xFF0000u);   // the red frame inside its container
    // Blue at alpha 128 over red leaves 0x7F red and adds 0x80 blue.
    EXPECT_EQ(pixelAt(picture, 200, 120), 0x7F0080u);  // half blue over red
    EXPECT_EQ(pixelAt(picture, 320, 180), 0x000080u);  // half blue over the black screen
    // (99, 49) lies just outside the red frame, (349, 199) is the last pixel of blue, and (350,
    // 200) lies past it.
    EXPECT_EQ(pixelAt(picture, 99, 49), 0x000000u);
    EXPECT_EQ(pixelAt(picture, 349, 199), 0x000080u);
    EXPECT_EQ(pixelAt(picture, 350, 200), 0x000000u);

    // The picture serves as a sprite sheet of four frames; frame 0 is its top left quarter.
    std::filesystem::copy_file(data_.path() / "frames.png", data_.path() / "sheet.png");
    // The first image draws the whole 1024 x 768 picture at the origin; the second draws only its
    // 512 x 384 frame 0 at x 600, a quarter that holds every pixel checked above.
    write("sheet.xui", R"xml(<xui>
  <texture id="sheet" uri="sheet.png"/>
  <image tex="sheet" x="0" y="0"/>
  <image tex="sheet" x="600" y="0" framew="512" frameh="384" frame="0"/>
</xui>
)xml");
    const ProgramRun sheet = view("sheet.xui", "sheet-out.png");
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    const Picture drawn = readPicture(data_.path() / "sheet-out.png");
    ASSERT_TRUE(drawn);
    EXPECT_EQ(pixelAt(drawn, 120, 60), 0xFF0000u);
    EXPECT_EQ(pixelAt(drawn, 200, 120), 0x7F0080u);
    EXPECT_EQ(pixelAt(drawn, 600 + 120, 60), 0xFF0000u); // the first frame drawn again at x 600
    EXPECT_EQ(pixelAt(drawn, 600 + 320, 180), 0x000080u);
}

TEST_F(xuiviewTest, ALabelIsDrawnFromAGlyphStrip)
{
    // A strip of two glyphs: "A" a red block 10 pixels wide, "B" a green one 6 pixels wide.
    GfTexture* strip = gf::createTexture(16, 12, kGfFormatARGB8888);
    ASSERT_NE(strip, nullptr);
    auto* pixels = static_cast<uint32_t*>(gf::lockTexture(strip));
    // The locked pixels are ARGB8888 in rows of 16, so the index is y * 16 + x; columns 0..9 are
    // red and 10..15 green.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            pixels[y * 16 + x] = x < 10 ? 0xFFFF0000 : 0xFF00FF00;
    gf::unlockTexture(strip);
    // The strip is saved as a PNG so the document can load it like any texture, and the texture is
    // freed once saved.
    ASSERT_TRUE(gf::savePng(strip, (data_.path() / "glyphs.png").c_str()));
    gf::freeTexture(strip);
    // Each charinfo picks its glyph from the strip by offset and width, and the space is 5 pixels
    // wide because no charinfo gives one.
    write("label.xui", R"xml(<xui>
  <group>
    <texture id="glyphs" uri="glyphs.png"/>
    <font id="sans" tex="glyphs" spacewidth="5"/>
    <charinfo char="A" offset="0" width="10" font="sans"/>
    <charinfo char="B" offset="10" width="6" font="sans"/>
  </group>
  <container x="100" y="300">
    <label x="20" y="10" w="200" h="12" font="sans" caption="AB A" valign="top"/>
  </container>
</xui>
)xml");
    const ProgramRun run = view("label.xui", "label.png");
    ASSERT_EQ(run.status, 0) << run.err;
    const Picture picture = readPicture(data_.path() / "label.png");
    ASSERT_TRUE(picture);
    // The label's (20, 10) inside the container at (100, 300) puts its top-left at (120, 310);
    // with valign top the 12 pixel glyphs start exactly there.
    const int left = 120, top = 310;
    EXPECT_EQ(pixelAt(picture, left, top), 0xFF0000u);          // A
    EXPECT_EQ(pixelAt(picture, left + 9, top + 11), 0xFF0000u);
    EXPECT_EQ(pixelAt(picture, left + 10, top), 0x00FF00u);     // B right after it
    EXPECT_EQ(pixelAt(picture, left + 15, top + 11), 0x00FF00u);
    // A takes 10 pixels and B 6, so the space covers +16..+20 and the next A starts at +21.
    EXPECT_EQ(pixelAt(picture, left + 16, top), 0x000000u);     // the space
    EXPECT_EQ(pixelAt(picture, left + 21, top), 0xFF0000u);     // A again after 5 pixels of space
    EXPECT_EQ(pixelAt(picture, left, top - 1), 0x000000u);
    EXPECT_EQ(pixelAt(picture, left, top + 12), 0x000000u);
}

TEST_F(xuiviewTest, MalformedAndCyclicDocumentsEndWithAMessage)
{
    // The frame element is never closed, so the document cannot be parsed.
    write("broken.xui", "<xui><container x=\"1\">\n<frame></container></xui>");
    const ProgramRun broken = view("broken.xui", "broken.png");
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("broken.xui"), std::string::npos) << broken.err;

    // The entity names the document's own file, so expanding it would never end.
    write("cycle.xui", R"xml(<?xml version="1.0"?>
<!DOCTYPE xui [ <!ENTITY self SYSTEM "cycle.xui"> ]>
<xui>&self;</xui>
)xml");
    const ProgramRun cycle = view("cycle.xui", "cycle.png");
    EXPECT_EQ(cycle.status, 1);
    EXPECT_NE(cycle.err.find("cycle.xui"), std::string::npos) << cycle.err;

    // No such document was written.
    const ProgramRun missing = view("missing.xui", "missing.png");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing.xui"), std::string::npos) << missing.err;
}

} // namespace
} // namespace kel
