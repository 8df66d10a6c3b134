// The volume slider against the mixer's two global volumes: only while an owner is set, music for
// "typevalue" 1 and sound effects for any other value, clamped to the mixer's 0..100; and the
// "vnr:slider" element over the engine's slider attributes.
#include "xui/game/kelTypeIds.h"
#include "game/kelXMLExtension.h"
#include "platform/audio/AudioMixer.h"
#include "kelGameTestSupport.h"
#include "support/InProcessGraphics.h"
#include "xui/game/kelOwner.h"
#include "xui/game/kelSlider.h"
#include "xui/xmlParserTestFolder.h"
#include "xui/xuiDocument.h"
#include "xui/xuiEvent.h"
#include "xui/xuiTexture.h"
#include "xui/xuiXMLParser.h"

#include <gtest/gtest.h>

#include <memory>

namespace kel {
namespace {

// A left-button mouse event; state is 1 for a press and 0 for motion or release.
xuiEvent mouse(int32_t type, int32_t x, int32_t y)
{
    xuiEvent event;
    event.type = type;
    event.state = type == XUI_EVENT_MOUSEBUTTONDOWN ? 1 : 0;
    event.button = kGfButtonLeft;
    event.x = x;
    event.y = y;
    return event;
}

// An owner with no overrides: the slider only needs a non-null owner to pass its value to the
// mixer.
class Owner : public kelOwner {};

// A 120-pixel back with a 20-pixel knob: one pixel of track a unit of 0..100. The mixer's volumes
// are process-wide, so each test puts them back.
class kelSliderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The volumes from before the test are saved for TearDown; 75 and 95 are set so a change
        // to either group shows, and neither equals a value the tests drag to.
        samples = audioMixer().globalVolume(kAudioGroupSamples);
        streams = audioMixer().globalVolume(kAudioGroupStreams);
        audioMixer().setGlobalVolume(kAudioGroupSamples, 75);
        audioMixer().setGlobalVolume(kAudioGroupStreams, 95);
        // The back spans x 300..419; with a 20-wide knob that leaves 100 pixels of travel for the
        // range 0..100.
        slider.setRect(300, 200, 120, 20, false);
        slider.setBackTexture(back.get());
        for (int i = 0; i < xuiSlider::kKnobStateCount; ++i)
            slider.setTexture(knob.get(), i);
        slider.setRange(0, 100);
        slider.setValue(0);
    }
    void TearDown() override
    {
        audioMixer().setGlobalVolume(kAudioGroupSamples, samples);
        audioMixer().setGlobalVolume(kAudioGroupStreams, streams);
    }

    // Grabs the knob at its left edge and drags it to value's position.
    void dragTo(int32_t value)
    {
        const int32_t grab = slider.knobRect().x;
        // The press at the knob's left edge and the motion must both be consumed; the release's
        // result is not checked. As the grab point is the knob's edge, x = 300 + value puts that
        // edge value pixels into the track.
        ASSERT_TRUE(slider.handleEvent(mouse(XUI_EVENT_MOUSEBUTTONDOWN, grab, 205)));
        ASSERT_TRUE(slider.handleEvent(mouse(XUI_EVENT_MOUSEMOTION, 300 + value, 205)));
        slider.handleEvent(mouse(XUI_EVENT_MOUSEBUTTONUP, 300 + value, 205));
    }

    test::InProcessGraphics graphics;
    std::unique_ptr<xuiTexture> back = test::solidTexture(120, 20, 0xFF808080u);
    std::unique_ptr<xuiTexture> knob = test::solidTexture(20, 20, 0xFFFFFFFFu);
    kelSlider slider;
    Owner owner;
    int samples = 0;
    int streams = 0;
};

TEST_F(kelSliderTest, IsASlider)
{
    EXPECT_EQ(slider.typeId(), KEL_TYPE_SLIDER);
    for (int32_t kind : {2, 10, 198})
        EXPECT_TRUE(slider.isKindOf(kind)) << kind;
    for (int32_t kind : {3, 5, 104})
        EXPECT_FALSE(slider.isKindOf(kind)) << kind;
}

TEST_F(kelSliderTest, AMusicSliderSetsTheStreamVolumeWhileTheDialogIsOpen)
{
    slider.setPurpose(kelSlider::kMusic);
    dragTo(30);
    EXPECT_EQ(slider.value(), 30);
    // Without an owner the value still follows the drag to 30, but the stream volume stays at 95.
    EXPECT_EQ(audioMixer().globalVolume(kAudioGroupStreams), 95) << "no owner: the dialog is closed";

    slider.setOwner(&owner);
    dragTo(40);
    // With the owner set, the music slider changes only the streams group; samples stay at 75.
    EXPECT_EQ(audioMixer().globalVolume(kAudioGroupStreams), 40);
    EXPECT_EQ(audioMixer().globalVolume(kAudioGroupSamples), 75);
    EXPECT_EQ(slider.purpose(), kelSlider::kMusic);

    // setValue alone leaves the mixer as it is; a drag, or a direct onValueChanged call as in the
    // range test, passes the value on.
    slider.setValue(70);
    EXPECT_EQ(audioMixer().globalVolume(kAudioGroupStreams), 40) << "setting the value is no change by the player";
}

TEST_F(kelSliderTest, AnyOtherPurposeIsTheSoundEffectsVolume)
{
    for (int32_t purpose : {2, 7, 0, -1}) {
        // 2, 7, 0 and -1 all read back as kSoundEffects after setPurpose, though a slider never
        // given a purpose reports 0.
        slider.setPurpose(purpose);
        slider.setOwner(&owner);
        // setValue(0) returns the knob to the track's start, so the grab point is the same each
        // round.
        slider.setValue(0);
        dragTo(25);
        EXPECT_EQ(slider.purpose(), kelSlider::kSoundEffects) << purpose;
        EXPECT_EQ(audioMixer().globalVolume(kAudioGroupSamples), 25) << purpose;
        EXPECT_EQ(audioMixer().globalVolume(kAudioGroupStreams), 95) << purpose;
        // The samples volume goes back to 75 so each purpose is checked from the same start.
        audioMixer().setGlobalVolume(kAudioGroupSamples, 75);
    }
}

TEST_F(kelSliderTest, VolumesStayWithinTheMixersRange)
{
    slider.setRange(-50, 150); // two units a pixel
    slider.setPurpose(kelSlider::kMusic);
    slider.setOwner(&owner);
    slider.setValue(150);
    // setValue does not reach the mixer, so onValueChanged is called directly; 150 is clamped to
    // the mixer's top of 100.
    slider.onValueChanged();
    EXPECT_EQ(audioMixer().globalVolume(kAudioGroupStreams), 100);
    slider.setValue(-50);
    slider.onValueChanged();
    // -50 is clamped to the mixer's bottom of 0.
    EXPECT_EQ(audioMixer().globalVolume(kAudioGroupStreams), 0);
}

TEST(kelSliderDocumentTest, ReadFromADocument)
{
    test::ScratchFolder folder;
    xuiXMLParser parser;
    registerGameExtensions(parser);
    const auto document = parser.loadDocument(folder.write("options.xui", R"(<xui xmlns:vnr="urn:quillmoor">
  <texture id="back"/><texture id="knob"/>
  <vnr:slider id="slidermusic" typevalue="1" type="smooth" min="0" max="100" x="300" y="200" texback="back"
              texnob="knob"/>
  <vnr:slider id="slidersound" typevalue="2" min="0" max="100"/>
  <vnr:slider id="plain"/>
</xui>)"));
    ASSERT_NE(document, nullptr);
    const auto& cache = parser.cache();
    auto* music = static_cast<kelSlider*>(cache.lookup("slidermusic", KEL_TYPE_SLIDER));
    ASSERT_NE(music, nullptr);
    // typevalue 1 reads as kMusic, 2 as kSoundEffects, and no typevalue leaves purpose 0.
    EXPECT_EQ(music->purpose(), kelSlider::kMusic);
    EXPECT_EQ(music->maximum(), 100);
    EXPECT_EQ(music->backTexture(), cache.lookup("back"));
    EXPECT_EQ(music->storedRect().x, 300);
    // A slider read from a document has no owner, so it leaves the mixer alone until one is set.
    EXPECT_EQ(music->owner(), nullptr);
    auto* sound = static_cast<kelSlider*>(cache.lookup("slidersound", KEL_TYPE_SLIDER));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->purpose(), kelSlider::kSoundEffects);
    auto* plain = static_cast<kelSlider*>(cache.lookup("plain", KEL_TYPE_SLIDER));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->purpose(), 0);
}

} // namespace
} // namespace kel
