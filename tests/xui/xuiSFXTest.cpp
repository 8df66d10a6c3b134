// Sound effects read from documents and played through the process mixer, rendered offline.
#include "platform/audio/soundDocument.h"
#include "xui/xuiSFX.h"

#include <gtest/gtest.h>

namespace kel::test {
namespace {

class xuiSFXTest : public ::testing::Test {
protected:
    // The archive holds a ramp that loads as a playable click and a six-byte member that the tests
    // expect to fail loading.
    xuiSFXTest() : sounds({{"sfx/click.wav", wavRamp(100)}, {"sfx/broken.wav", Bytes{'R', 'I', 'F', 'F', 1, 2}}}) {}

    xuiSFX* effect(const std::string& attributes)
    {
        // Each call loads a new document holding one sfx element with id fx and the given
        // attributes, then finds that element by id and type.
        sounds.load("<sfx id=\"fx\" " + attributes + "/>");
        return sounds.find<xuiSFX>("fx", XUI_TYPE_SFX);
    }

    SoundDocument sounds;
};

struct LoopCase {
    const char* name; // the test's name: stable from one run to the next, unlike the case's bytes
    const char* attribute;
    bool loops;
};

class xuiSFXLoopTest : public xuiSFXTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(xuiSFXLoopTest, OnlyTheExactWordTrueLoops)
{
    xuiSFX* fx = effect(std::string(GetParam().attribute) + " uri=\"sndtest:sfx/click.wav\"");
    ASSERT_NE(fx, nullptr);
    // A click that failed to load stops the case here rather than being taken for a loop result.
    ASSERT_NE(fx->sample(), 0u);
    EXPECT_EQ(fx->loop(), GetParam().loops);
    fx->play();
    // After 150 rendered frames only a looping effect is still playing.
    render(audioMixer(), 150);
    EXPECT_EQ(fx->isPlaying(), GetParam().loops);
}

// Only the lowercase word true turns looping on; yes, 1, TRUE and an absent attribute leave it
// off. Each instance is named by its case's name field.
INSTANTIATE_TEST_SUITE_P(Values, xuiSFXLoopTest,
                         ::testing::Values(LoopCase{"True", "loop=\"true\"", true},
                                           LoopCase{"Yes", "loop=\"yes\"", false},
                                           LoopCase{"One", "loop=\"1\"", false},
                                           LoopCase{"UpperCaseTrue", "loop=\"TRUE\"", false},
                                           LoopCase{"Absent", "", false}),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(xuiSFXTest, PlayingAgainRestartsTheOneVoice)
{
    xuiSFX* fx = effect("uri=\"sndtest:sfx/click.wav\"");
    fx->play();
    const AudioHandle first = fx->lastChannel();
    render(audioMixer(), 40);
    // A second play takes a new channel and stops the first rather than mixing both.
    fx->play();
    EXPECT_NE(fx->lastChannel(), first);
    EXPECT_EQ(audioMixer().state(first), kAudioStopped);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(render(audioMixer(), 1)[0], 1) << "from the first frame again, not layered";
    fx->stop();
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(xuiSFXTest, NeverTakesEvents)
{
    // The element asks for events in its flags, yet the loaded node has that bit cleared.
    xuiSFX* fx = effect("flags=\"traverse events\" uri=\"sndtest:sfx/click.wav\"");
    EXPECT_EQ(fx->flags() & XUI_FLAG_EVENTS, 0);
}

TEST_F(xuiSFXTest, FilesOutsideTheArchiveAndMissingMembersAreSilent)
{
    sounds.writeLoose("loose.wav", wavRamp(100));
    // A loose file's path and an archive member that does not exist both leave sample 0; play and
    // stop then do nothing and no channel is recorded.
    for (const std::string& uri : {sounds.path("loose.wav"), std::string("sndtest:sfx/absent.wav")}) {
        xuiSFX* fx = effect("uri=\"" + uri + "\"");
        EXPECT_EQ(fx->sample(), 0u) << uri;
        fx->play();
        fx->stop();
        EXPECT_FALSE(fx->isPlaying());
        EXPECT_EQ(fx->lastChannel(), 0u);
    }
}

TEST_F(xuiSFXTest, ABrokenFileIsSilentWithOneLineNamingIt)
{
    ::testing::internal::CaptureStderr();
    // stderr is captured only around the load, where the failure message must name the member's
    // uri.
    xuiSFX* fx = effect("uri=\"sndtest:sfx/broken.wav\"");
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(fx->sample(), 0u);
    EXPECT_NE(message.find("sndtest:sfx/broken.wav"), std::string::npos) << message;
    fx->play();
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(xuiSFXTest, DestroyingTheNodeFreesItsSample)
{
    xuiSFX* fx = effect("uri=\"sndtest:sfx/click.wav\"");
    fx->play();
    const AudioHandle channel = fx->lastChannel();
    // Resetting the document destroys the node, after which playing its last channel must fail.
    sounds.document().reset();
    EXPECT_FALSE(audioMixer().play(channel, true));
}

} // namespace
} // namespace kel::test
