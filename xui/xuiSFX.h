// A short sound effect ("sfx" element): a sample decoded whole when its "uri" is read, played by
// game code that found the node by id. A sample has one voice, so playing it again while it
// sounds restarts it instead of layering a second copy.
#pragma once

#include "platform/audio/AudioMixer.h"
#include "xui/xuiResource.h"

#include <string>

namespace kel {

class xuiXMLAttributes;
class xuiXMLNodeCache;

class xuiSFX : public xuiResource {
public:
    xuiSFX();
    ~xuiSFX() override;

    // Only archive members (memory blocks) are loaded; anything else leaves the effect silent.
    void load(const std::string& path);
    // "loop" (exactly "true" loops), then "uri"; also takes the events bit away for good.
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    void play();
    void stop();
    // Looks at the voice of the most recent play only.
    bool isPlaying() const;
    // Takes effect at the next load.
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    AudioHandle sample() const { return sample_; }
    AudioHandle lastChannel() const { return lastChannel_; }

private:
    void release();

    AudioHandle sample_ = 0;
    AudioHandle lastChannel_ = 0;
    bool loop_ = false;
};

} // namespace kel
