// The tuning of the match-three falls and vanishing, from the key/value file "match3.xml". A key
// the file lacks keeps its built-in value, so that pieces always fall and always vanish.
#pragma once

#include <string>

namespace kel {

struct kelMatchThreeTuning {
    static constexpr const char* kFileName = "match3.xml";

    float dropInSpeed = 6.0f;          // "kDropInVel": pixels per frame of a new piece
    float dropDownSpeed = 2.0f;        // "kDropDownVel": pixels per frame of a piece falling into a cell
    float dropAcceleration = 0.8f;     // "kDropVelIncr": pixels per frame per frame
    float cascadeAcceleration = 0.2f;  // "kDropVelCascadeIncr": added before each cascade
    float shrinkStep = 0.02f;          // "kClearIconScaleOutStep"
    float shrinkStepGrowth = 0.01f;    // "kClearIconScaleOutStepIncr"
    float powerUpFrameSeconds = 0.07f; // "kPowerUpFrameDuration"
    float blastFrameSeconds = 0.04f;   // "kBombAnimFrameDuration"

    // Reads the keys found at path over the built-in values; false (and a message naming the
    // file) when the file cannot be read.
    bool load(const std::string& path);
};

} // namespace kel
