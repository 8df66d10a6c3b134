/*
 * Checks that the options dialog helpers move option choices into and out of the controls of a
 * parsed XUI document. The test writes a small dialog, loads it through a parser with the game
 * extensions registered, and fills it with fillOptionsDialog. It then changes some controls, reads
 * them back with readOptionsDialog and detaches the sliders' owner. Choices are listed in the
 * order music, sound, relaxed, hints, full screen, acceleration.
 */
#include "app/kelOptionsDialog.h"
#include "game/kelXMLExtension.h"
#include "xui/game/kelOwner.h"
#include "xui/game/kelSlider.h"
#include "xui/xuiCheckbox.h"
#include "xui/xuiDocument.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiXMLParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace kel {
namespace {

class kelOptionsDialogTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(path_); }

    static void write(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    // The process id in the name keeps test processes running side by side from sharing one file,
    // and TearDown removes it after each test.
    std::string path_ =
        (std::filesystem::temp_directory_path() / ("quillmoor-options-dialog-" + std::to_string(::getpid()) + ".xui"))
            .string();
};

class RecordingOwner : public kelOwner {};

TEST_F(kelOptionsDialogTest, TheDialogControlsAreFilledAndRead)
{
    // Only the music slider uses the vnr: prefix and there is no acceleration checkbox, so both
    // slider forms and a missing control are covered.
    write(path_, "<xui><container id=\"overlay\">"
                 "<vnr:slider id=\"slidermusic\" min=\"0\" max=\"100\"/>"
                 "<slider id=\"slidersound\" min=\"0\" max=\"100\"/>"
                 "<checkbox id=\"checkboxrelaxed\"/><checkbox id=\"checkboxhints\"/>"
                 "<checkbox id=\"checkboxfullscreen\"/></container></xui>");
    xuiXMLParser parser;
    // Registered before loading, because the music slider is later cast to kelSlider and must be
    // built as one.
    registerGameExtensions(parser);
    const std::unique_ptr<xuiDocument> dialog = parser.loadDocument(path_);
    ASSERT_TRUE(dialog);
    xuiNode* overlay = findNodeById(dialog.get(), "overlay");
    RecordingOwner owner;
    fillOptionsDialog(overlay, {35, 45, true, false, true, true}, &owner);
    auto* music = dynamic_cast<kelSlider*>(findNodeById(overlay, "slidermusic"));
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->value(), 35);
    EXPECT_EQ(music->owner(), &owner);
    EXPECT_TRUE(dynamic_cast<xuiCheckbox*>(findNodeById(overlay, "checkboxrelaxed"))->isChecked());
    EXPECT_FALSE(dynamic_cast<xuiCheckbox*>(findNodeById(overlay, "checkboxhints"))->isChecked());

    // Sound is left at 45 from the fill while the fallback passed below says 0, so the expected 45
    // shows that a control that is present overrides the fallback.
    music->setValue(70);
    dynamic_cast<xuiCheckbox*>(findNodeById(overlay, "checkboxhints"))->setChecked(true);
    dynamic_cast<xuiCheckbox*>(findNodeById(overlay, "checkboxfullscreen"))->setChecked(false);
    // The acceleration box is missing: its value stays as it was.
    EXPECT_EQ(readOptionsDialog(overlay, {0, 0, false, false, false, true}),
              (kelOptionChoices{70, 45, true, true, false, true}));

    // Passing nullptr clears the owner that the fill set on the music slider.
    setOptionsSliderOwner(overlay, nullptr);
    EXPECT_EQ(music->owner(), nullptr);
}

} // namespace
} // namespace kel
