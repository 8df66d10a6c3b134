// A named piece of music ("musictrack" element): a name the application asks for, and the stream
// that plays it. A track joins the music player read last before it, and leaves that player's
// list when it is destroyed, so the player never holds a dead track.
#pragma once

#include "xui/xuiResource.h"

#include <string>

namespace kel {

class xuiAudioStream;
class xuiMusicPlayer;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class xuiMusicTrack : public xuiResource {
public:
    xuiMusicTrack();
    ~xuiMusicTrack() override;

    // "name", and "audiostream" (the id of an audio stream; any other node gives no stream).
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    xuiAudioStream* stream() const { return stream_; }
    void setStream(xuiAudioStream* stream) { stream_ = stream; }

private:
    friend class xuiMusicPlayer;

    std::string name_;
    xuiAudioStream* stream_ = nullptr;
    xuiMusicPlayer* player_ = nullptr; // the player listing this track, kept by that player
};

} // namespace kel
