// The one music player ("musicplayer" element): switches between named tracks by fading the old
// one out and then the new one in, never both at once, and pauses and resumes with fades.
//
// Where it stands: outgoing is the track fading out, queued the track that is to start (or is
// fading in), current the track that plays. Idle: none set. Fading in: queued set. Playing:
// current set. Fading out: outgoing set, current still set, perhaps a queued track. While a
// track is queued, further switches are ignored. Completions arrive on the main thread.
#pragma once

#include "xui/xuiResource.h"

#include <string>
#include <vector>

namespace kel {

class xuiAudioStream;
class xuiMusicTrack;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class xuiMusicPlayer : public xuiResource {
public:
    xuiMusicPlayer();
    ~xuiMusicPlayer() override;

    // "crossfadeinterval" (kept, unused), "fadeininterval", "fadeoutinterval"; the player
    // becomes the one that tracks read after it join.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    // The live player whose attributes were read last; null when none or it is gone.
    static xuiMusicPlayer* lastRead();

    // Null is ignored; a track listed by another player moves here.
    void addTrack(xuiMusicTrack* track);
    // Also forgets the track wherever the player stands with it.
    void removeTrack(xuiMusicTrack* track);
    int trackCount() const { return static_cast<int>(tracks_.size()); }
    // Null outside 0..count-1.
    xuiMusicTrack* trackAt(int index) const;

    void setCrossfadeInterval(float seconds) { crossfadeInterval_ = seconds; }
    void setFadeInInterval(float seconds) { fadeInInterval_ = seconds; }
    void setFadeOutInterval(float seconds) { fadeOutInterval_ = seconds; }
    float crossfadeInterval() const { return crossfadeInterval_; }
    float fadeInInterval() const { return fadeInInterval_; }
    float fadeOutInterval() const { return fadeOutInterval_; }

    // The first track of that exact name; an unknown name does nothing.
    void playTrack(const std::string& name);
    void switchTo(xuiMusicTrack* track);
    void fadeOutTrack(xuiMusicTrack* track);
    void queueTrack(xuiMusicTrack* track);
    // Fades the current track to silence and then pauses it.
    void pauseCurrent();
    // Fades the current track in from silence, going on where the pause left it.
    void resumeCurrent();

    xuiMusicTrack* currentTrack() const { return current_; }
    xuiMusicTrack* queuedTrack() const { return queued_; }
    xuiMusicTrack* outgoingTrack() const { return outgoing_; }

private:
    static xuiMusicPlayer* live(void* player);
    static xuiAudioStream* streamOf(const xuiMusicTrack* track);
    static void onFadeOutDone(void* player, xuiAudioStream* stream);
    static void onFadeInDone(void* player, xuiAudioStream* stream);
    static void onPauseFadeDone(void* player, xuiAudioStream* stream);
    void fadeInQueued();

    std::vector<xuiMusicTrack*> tracks_;
    float crossfadeInterval_ = 0.0f;
    float fadeInInterval_ = 0.0f;
    float fadeOutInterval_ = 0.0f;
    xuiMusicTrack* current_ = nullptr;
    xuiMusicTrack* queued_ = nullptr;
    xuiMusicTrack* outgoing_ = nullptr;
};

} // namespace kel
