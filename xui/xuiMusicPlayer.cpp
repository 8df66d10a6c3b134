/*
 * Switches tracks through three slots: a switch fades the outgoing track out, only the completion
 * of that fade-out starts the queued track's fade-in, and the completion of the fade-in makes the
 * queued track current. Completions are static callbacks that get the player's address and look it
 * up among the live players, so a player destroyed mid-fade is never touched. Player and tracks
 * link both ways, and each side clears the other's link when it is destroyed.
 */
#include "xuiMusicPlayer.h"

#include "xui/xuiAudioStream.h"
#include "xui/xuiMusicTrack.h"
#include "xui/xuiValueSyntax.h"

#include <algorithm>

namespace kel {

namespace {

// Completions name their player by address; one that has gone meanwhile must not be reached.
std::vector<xuiMusicPlayer*>& livePlayers()
{
    static std::vector<xuiMusicPlayer*> players;
    return players;
}

// The destructor clears this, so lastRead never returns a destroyed player.
xuiMusicPlayer* lastReadPlayer = nullptr;

} // namespace

xuiMusicPlayer::xuiMusicPlayer() : xuiResource(XUI_TYPE_MUSICPLAYER)
{
    livePlayers().push_back(this);
}

xuiMusicPlayer::~xuiMusicPlayer()
{
    // Tracks may outlive the player; clearing their links keeps a later track destructor from
    // calling into it.
    for (xuiMusicTrack* track : tracks_)
        track->player_ = nullptr;
    std::erase(livePlayers(), this);
    if (lastReadPlayer == this)
        lastReadPlayer = nullptr;
}

void xuiMusicPlayer::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache&)
{
    crossfadeInterval_ = decimalAttribute(attributes, "crossfadeinterval");
    fadeInInterval_ = decimalAttribute(attributes, "fadeininterval");
    fadeOutInterval_ = decimalAttribute(attributes, "fadeoutinterval");
    lastReadPlayer = this;
}

xuiMusicPlayer* xuiMusicPlayer::lastRead()
{
    return lastReadPlayer;
}

xuiMusicPlayer* xuiMusicPlayer::live(void* player)
{
    const auto& players = livePlayers();
    const auto found = std::find(players.begin(), players.end(), player);
    return found != players.end() ? *found : nullptr;
}

void xuiMusicPlayer::addTrack(xuiMusicTrack* track)
{
    if (track == nullptr)
        return;
    // Leaving the other player's list also takes the track out of that player's slots.
    if (track->player_ != nullptr && track->player_ != this)
        track->player_->removeTrack(track);
    track->player_ = this;
    tracks_.push_back(track);
}

void xuiMusicPlayer::removeTrack(xuiMusicTrack* track)
{
    std::erase(tracks_, track);
    // Dropping the track from its slot makes a later completion for it find an empty slot and
    // change nothing.
    for (xuiMusicTrack** slot : {&current_, &queued_, &outgoing_}) {
        if (*slot == track)
            *slot = nullptr;
    }
    // Only a link that points to this player is cleared; a link already moved to another player
    // stays.
    if (track != nullptr && track->player_ == this)
        track->player_ = nullptr;
}

xuiMusicTrack* xuiMusicPlayer::trackAt(int index) const
{
    return index >= 0 && index < trackCount() ? tracks_[static_cast<std::size_t>(index)] : nullptr;
}

// A track that cannot sound is faded neither in nor out; its step of a switch ends at once.
xuiAudioStream* xuiMusicPlayer::streamOf(const xuiMusicTrack* track)
{
    xuiAudioStream* stream = track != nullptr ? track->stream() : nullptr;
    return stream != nullptr && stream->handle() != 0 ? stream : nullptr;
}

void xuiMusicPlayer::playTrack(const std::string& name)
{
    const auto found = std::find_if(tracks_.begin(), tracks_.end(),
                                    [&name](const xuiMusicTrack* track) { return track->name() == name; });
    if (found != tracks_.end())
        switchTo(*found);
}

void xuiMusicPlayer::switchTo(xuiMusicTrack* track)
{
    if (track == nullptr)
        return;
    // With nothing playing, current_ is null and outgoing_ stays null, so the new track fades in
    // at once; otherwise it waits in queued_ until the fade-out ends.
    fadeOutTrack(current_);
    queueTrack(track);
}

// A silent track would never report the end of its fade and would hold the player mid-switch
// for good, so its fade-out counts as done at once.
void xuiMusicPlayer::fadeOutTrack(xuiMusicTrack* track)
{
    if (outgoing_ != nullptr)
        return;
    outgoing_ = track;
    if (track == nullptr)
        return;
    if (xuiAudioStream* stream = streamOf(track))
        stream->fadeOutAndStop(fadeOutInterval_, onFadeOutDone, this);
    else
        onFadeOutDone(this, nullptr);
}

void xuiMusicPlayer::queueTrack(xuiMusicTrack* track)
{
    if (queued_ != nullptr)
        return;
    queued_ = track;
    // While a fade-out runs, the fade-in waits for onFadeOutDone.
    if (track != nullptr && outgoing_ == nullptr)
        fadeInQueued();
}

// For a silent track, as for fadeOutTrack: its fade-in counts as done at once.
void xuiMusicPlayer::fadeInQueued()
{
    if (xuiAudioStream* stream = streamOf(queued_))
        stream->fadeIn(0.0f, 1.0f, fadeInInterval_, onFadeInDone, this);
    else
        onFadeInDone(this, nullptr);
}

void xuiMusicPlayer::pauseCurrent()
{
    // During a fade-in current_ is still null, so a pause does nothing until that fade completes.
    if (current_ != nullptr && current_->stream() != nullptr)
        current_->stream()->fadeTo(onPauseFadeDone, 0.0f, fadeOutInterval_, this);
}

void xuiMusicPlayer::resumeCurrent()
{
    if (current_ != nullptr && current_->stream() != nullptr)
        current_->stream()->fadeIn(0.0f, 1.0f, fadeInInterval_);
}

void xuiMusicPlayer::onFadeOutDone(void* player, xuiAudioStream*)
{
    xuiMusicPlayer* self = live(player);
    if (self == nullptr || self->outgoing_ == nullptr)
        return;
    self->outgoing_ = nullptr;
    // current_ still pointed at the outgoing track during the fade and is cleared only now.
    self->current_ = nullptr;
    if (self->queued_ != nullptr)
        self->fadeInQueued();
}

void xuiMusicPlayer::onFadeInDone(void* player, xuiAudioStream*)
{
    xuiMusicPlayer* self = live(player);
    if (self == nullptr || self->queued_ == nullptr)
        return;
    // The track becomes current only here, so pauseCurrent and resumeCurrent leave it alone while
    // it fades in.
    self->current_ = self->queued_;
    self->queued_ = nullptr;
}

void xuiMusicPlayer::onPauseFadeDone(void* player, xuiAudioStream*)
{
    xuiMusicPlayer* self = live(player);
    // The checks run again because current_ or its stream may have changed during the pause fade.
    if (self != nullptr && self->current_ != nullptr && self->current_->stream() != nullptr)
        self->current_->stream()->pause();
}

} // namespace kel
