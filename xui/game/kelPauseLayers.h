// The two layers a pause switches: the screen below (the underlay) stops updating and taking
// input but stays drawn, and the pause overlay shows over it. The pause button and the resume
// spot each name them with their "underlay" and "overlay" attributes.
#pragma once

namespace kel {

class xuiNode;
class xuiXMLAttributes;
class xuiXMLNodeCache;

struct kelPauseLayers {
    xuiNode* underlay = nullptr;
    xuiNode* overlay = nullptr;

    void read(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);
    void pause() const;
    void resume() const;
};

} // namespace kel
