/*
 * Reads a track's name and stream, adds the track to the player read last, and takes it out of its
 * player's list when it is destroyed.
 */
#include "xuiMusicTrack.h"

#include "xui/xuiAudioStream.h"
#include "xui/xuiMusicPlayer.h"
#include "xui/xuiXMLAttributes.h"
#include "xui/xuiXMLNodeCache.h"

namespace kel {

xuiMusicTrack::xuiMusicTrack() : xuiResource(XUI_TYPE_MUSICTRACK)
{
}

xuiMusicTrack::~xuiMusicTrack()
{
    if (player_ != nullptr)
        player_->removeTrack(this);
}

void xuiMusicTrack::readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache)
{
    name_ = attributes.getAttribute("name");
    stream_ = cache.lookupAs<xuiAudioStream>(attributes.getAttribute("audiostream"), XUI_TYPE_AUDIOSTREAM);
    // With no live player read before it, the track stays in no list.
    if (xuiMusicPlayer* player = xuiMusicPlayer::lastRead())
        player->addTrack(this);
}

} // namespace kel
