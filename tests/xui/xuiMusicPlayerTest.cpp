// The music player read from a document and driven through the process mixer, rendered offline
// frame by frame, with completions delivered as the application delivers them.
#include "platform/audio/soundDocument.h"
#include "xui/xuiAudioStream.h"
#include "xui/xuiMusicPlayer.h"
#include "xui/xuiMusicTrack.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kel::test {
namespace {

// Document order decides which player a track joins: early comes before the player and joins none,
// while the six tracks after it join it. tB2 shares the name B with tB, tMute names the player as
// its stream, and gone.wav has no sound behind it.
const char* const kDocument = R"(
<group id="audio">
  <musictrack id="early" name="early" audiostream="as_a"/>
  <audiostream id="as_a" uri="sndtest:a.wav"/>
  <audiostream id="as_b" uri="sndtest:b.wav"/>
  <audiostream id="as_c" uri="sndtest:c.wav"/>
  <audiostream id="as_gone" uri="sndtest:gone.wav"/>
  <musicplayer id="music" fadeininterval="0.1" fadeoutinterval="0.1" crossfadeinterval="2.5"/>
  <musictrack id="tA" name="A" audiostream="as_a"/>
  <musictrack id="tB" name="B" audiostream="as_b"/>
  <musictrack id="tC" name="C" audiostream="as_c"/>
  <musictrack id="tB2" name="B" audiostream="as_c"/>
  <musictrack id="tMute" name="mute" audiostream="music"/>
  <musictrack id="tGone" name="gone" audiostream="as_gone"/>
</group>)";

class xuiMusicPlayerTest : public ::testing::Test {
protected:
    // a.wav, b.wav and c.wav are served from memory; a.wav is a 30000-frame ramp, so a position
    // can reveal a wrap. Nothing is given for gone.wav.
    xuiMusicPlayerTest()
        : sounds({{"a.wav", wavRamp(30000)}, {"b.wav", wavConstant(1000, 2000)}, {"c.wav", wavConstant(1000, 3000)}})
    {
        sounds.load(kDocument);
        player = sounds.find<xuiMusicPlayer>("music", XUI_TYPE_MUSICPLAYER);
        a = sounds.find<xuiAudioStream>("as_a", XUI_TYPE_AUDIOSTREAM);
    }

    // "current/queued/outgoing", each a track id or "-".
    std::string where() const
    {
        // An empty slot prints as -, so an idle player reads -/-/-.
        auto id = [](const xuiMusicTrack* track) { return track != nullptr ? track->id() : std::string("-"); };
        return id(player->currentTrack()) + "/" + id(player->queuedTrack()) + "/" + id(player->outgoingTrack());
    }

    // Steps: "play NAME", "wait MS", "pause", "resume".
    void run(const std::string& step)
    {
        std::istringstream words(step);
        std::string verb, argument;
        words >> verb >> argument;
        // Words other than the four verbs are ignored; wait hands its milliseconds to advance.
        if (verb == "play")
            player->playTrack(argument);
        else if (verb == "wait")
            advance(std::stoi(argument));
        else if (verb == "pause")
            player->pauseCurrent();
        else if (verb == "resume")
            player->resumeCurrent();
    }

    SoundDocument sounds;
    xuiMusicPlayer* player = nullptr;
    xuiAudioStream* a = nullptr;
};

TEST_F(xuiMusicPlayerTest, ReadsItsIntervalsAndTheTracksThatFollowIt)
{
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->crossfadeInterval(), 2.5f);
    EXPECT_FLOAT_EQ(player->fadeInInterval(), 0.1f);
    EXPECT_FLOAT_EQ(player->fadeOutInterval(), 0.1f);
    // The six are tA, tB, tC, tB2, tMute and tGone, in document order.
    ASSERT_EQ(player->trackCount(), 6);
    EXPECT_EQ(player->trackAt(0)->id(), "tA");
    EXPECT_EQ(player->trackAt(5)->id(), "tGone");
    EXPECT_EQ(player->trackAt(-1), nullptr);
    EXPECT_EQ(player->trackAt(6), nullptr);
    EXPECT_EQ(player->trackAt(4)->stream(), nullptr) << "an id of another kind gives no stream";
    // The gone stream exists, but its handle is 0.
    EXPECT_EQ(player->trackAt(5)->stream()->handle(), 0u);
    player->playTrack("early");
    EXPECT_EQ(where(), "-/-/-") << "a track before every player belongs to none";
}

struct Scenario {
    const char* label;
    std::vector<std::pair<const char*, const char*>> steps; // step, then current/queued/outgoing
};

class xuiMusicPlayerSwitchTest : public xuiMusicPlayerTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(xuiMusicPlayerSwitchTest, MovesThroughItsStates)
{
    // ASSERT stops a scenario at its first wrong state, since each later step builds on it.
    for (const auto& [step, expected] : GetParam().steps) {
        run(step);
        ASSERT_EQ(where(), expected) << "after " << step;
    }
}

// Fades last 100 ms here, and the 2.5 s crossfade interval plays no part in these switches. From
// idle, a track stays queued until its fade-in ends. While one plays, a request makes it outgoing
// and queues the new one; the fade-out empties current, then the fade-in promotes the queued
// track. Requests during a switch are ignored, a silent current track is replaced without a
// fade-out, a silent new track needs no fade-in, and of two tracks named B the first wins.
INSTANTIATE_TEST_SUITE_P(
    Table, xuiMusicPlayerSwitchTest,
    ::testing::Values(
        Scenario{"FromIdleFadesInAtOnce", {{"play A", "-/tA/-"}, {"wait 90", "-/tA/-"}, {"wait 10", "tA/-/-"}}},
        Scenario{"OutThenIn",
                 {{"play A", "-/tA/-"}, {"wait 100", "tA/-/-"}, {"play B", "tA/tB/tA"}, {"wait 100", "-/tB/-"},
                  {"wait 100", "tB/-/-"}}},
        Scenario{"RequestsDuringASwitchAreIgnored",
                 {{"play A", "-/tA/-"}, {"play B", "-/tA/-"}, {"wait 100", "tA/-/-"}, {"play B", "tA/tB/tA"},
                  {"play C", "tA/tB/tA"}, {"wait 100", "-/tB/-"}, {"play C", "-/tB/-"}, {"wait 100", "tB/-/-"}}},
        Scenario{"UnknownNameDoesNothing", {{"play A", "-/tA/-"}, {"wait 100", "tA/-/-"}, {"play nope", "tA/-/-"}}},
        Scenario{"FirstOfTwoNamesPlays", {{"play B", "-/tB/-"}}},
        Scenario{"CurrentTrackRestarts",
                 {{"play A", "-/tA/-"}, {"wait 100", "tA/-/-"}, {"play A", "tA/tA/tA"}, {"wait 100", "-/tA/-"},
                  {"wait 100", "tA/-/-"}}},
        Scenario{"SilentTracksDoNotHoldTheSwitch",
                 {{"play A", "-/tA/-"}, {"wait 100", "tA/-/-"}, {"play mute", "tA/tMute/tA"},
                  {"wait 100", "tMute/-/-"}, {"play gone", "tGone/-/-"}, {"play B", "-/tB/-"},
                  {"wait 100", "tB/-/-"}}},
        Scenario{"PauseKeepsTheTrackCurrent",
                 {{"play A", "-/tA/-"}, {"wait 100", "tA/-/-"}, {"pause", "tA/-/-"}, {"wait 100", "tA/-/-"},
                  {"resume", "tA/-/-"}, {"wait 100", "tA/-/-"}}},
        Scenario{"FadeOutDuringAPauseFadeStillSwitches",
                 {{"play A", "-/tA/-"}, {"wait 100", "tA/-/-"}, {"pause", "tA/-/-"}, {"wait 50", "tA/-/-"},
                  {"play B", "tA/tB/tA"}, {"wait 100", "-/tB/-"}, {"wait 100", "tB/-/-"}, {"play C", "tB/tC/tB"}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(xuiMusicPlayerTest, FadeOutThenFadeInNeverOverlap)
{
    player->playTrack("A");
    advance(100);
    player->playTrack("B");
    advance(100);
    // After A's 100 ms fade-out, A is stopped and B has only just started, at volume 0 on the 0 to
    // 100 scale.
    EXPECT_EQ(audioMixer().state(a->handle()), kAudioStopped);
    const AudioHandle b = sounds.find<xuiAudioStream>("as_b", XUI_TYPE_AUDIOSTREAM)->handle();
    EXPECT_EQ(audioMixer().state(b), kAudioPlaying);
    EXPECT_EQ(audioMixer().volume(b), 0) << "the new track starts from silence";
    advance(100);
    EXPECT_EQ(audioMixer().volume(b), 100);
}

TEST_F(xuiMusicPlayerTest, AskingForTheCurrentTrackStartsItAgain)
{
    player->playTrack("A");
    advance(300);
    // Asking for the playing track fades it out and starts it again from frame 0.
    player->playTrack("A");
    advance(100);
    EXPECT_EQ(audioMixer().position(a->handle()), 0u);
    advance(100);
    EXPECT_EQ(audioMixer().position(a->handle()), std::size_t(framesOf(100)));
}

TEST_F(xuiMusicPlayerTest, ResumeAfterThePauseFadeGoesOnWherePaused)
{
    player->playTrack("A");
    advance(200);
    player->pauseCurrent();
    // The position counts the 200 ms of playing, fade-in included, plus the 100 ms pause fade,
    // then holds still while paused.
    advance(100);
    EXPECT_TRUE(a->isPaused());
    const std::size_t paused = audioMixer().position(a->handle());
    EXPECT_EQ(paused, std::size_t(framesOf(300)));
    advance(500);
    EXPECT_EQ(audioMixer().position(a->handle()), paused);
    // Resuming starts from volume 0 and fades in over 100 ms while the position moves on from
    // where it stopped.
    player->resumeCurrent();
    EXPECT_EQ(audioMixer().volume(a->handle()), 0);
    advance(100);
    EXPECT_EQ(audioMixer().position(a->handle()), paused + std::size_t(framesOf(100)));
    EXPECT_EQ(audioMixer().volume(a->handle()), 100);
}

TEST_F(xuiMusicPlayerTest, ResumeDuringThePauseFadeKeepsTheMusicPlaying)
{
    player->playTrack("A");
    advance(200);
    player->pauseCurrent();
    advance(50);
    // Resume arrives 50 ms into the pause fade, so the stream never pauses and counts all 750 ms
    // since play.
    player->resumeCurrent();
    advance(500);
    EXPECT_FALSE(a->isPaused());
    EXPECT_EQ(audioMixer().state(a->handle()), kAudioPlaying);
    EXPECT_EQ(audioMixer().volume(a->handle()), 100);
    // The 30000-frame stream has wrapped once; a restart would stand at 500 ms.
    EXPECT_EQ(audioMixer().position(a->handle()), std::size_t(framesOf(750) - 30000)) << "it went on";
}

TEST_F(xuiMusicPlayerTest, ZeroIntervalsSwitchAtTheNextDeliveries)
{
    player->setFadeInInterval(0.0f);
    player->setFadeOutInterval(0.0f);
    player->playTrack("A");
    // With zero intervals no mixer time is rendered; completion delivery alone moves the player,
    // one delivery for a start from idle and two given here for a switch.
    audioMixer().deliverCompletions();
    EXPECT_EQ(where(), "tA/-/-");
    player->playTrack("C");
    audioMixer().deliverCompletions();
    audioMixer().deliverCompletions();
    EXPECT_EQ(where(), "tC/-/-");
    EXPECT_EQ(audioMixer().state(a->handle()), kAudioStopped);
}

TEST_F(xuiMusicPlayerTest, APlayerGoneBeforeItsFadeEndsIsNotCalled)
{
    player->playTrack("A");
    player->detach();
    // The player is removed and destroyed mid fade-in; after 200 ms no completion is left queued
    // for it.
    delete player;
    advance(200);
    EXPECT_EQ(audioMixer().queuedCompletions(), 0u);
}

TEST_F(xuiMusicPlayerTest, ADestroyedTrackLeavesThePlayer)
{
    xuiMusicTrack* b = sounds.find<xuiMusicTrack>("tB", XUI_TYPE_MUSICTRACK);
    player->playTrack("B");
    // Removing the queued track takes it off the player's list and out of every slot, and a later
    // request for B falls to tB2.
    b->detach();
    delete b;
    EXPECT_EQ(player->trackCount(), 5);
    EXPECT_EQ(where(), "-/-/-");
    advance(100);
    player->playTrack("B");
    EXPECT_EQ(where(), "-/tB2/-");
}

} // namespace
} // namespace kel::test
