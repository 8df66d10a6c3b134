/*
 * Loads the match-three tuning from a key/value file by reading each known key into its field
 * through the parser's float getter, and returns whether the file could be read at all.
 */
#include "kelMatchThreeTuning.h"

#include "xui/xmlConfigParser.h"

#include <cstdio>

namespace kel {

bool kelMatchThreeTuning::load(const std::string& path)
{
    xmlConfigParser file;
    // On a failed load no key is read, so every field keeps whatever it held before the call.
    if (!file.load(path)) {
        std::fprintf(stderr, "%s: missing or malformed; match three keeps its built-in tuning\n", path.c_str());
        return false;
    }
    file.getFloat("kDropInVel", dropInSpeed);
    file.getFloat("kDropDownVel", dropDownSpeed);
    file.getFloat("kDropVelIncr", dropAcceleration);
    file.getFloat("kDropVelCascadeIncr", cascadeAcceleration);
    file.getFloat("kClearIconScaleOutStep", shrinkStep);
    file.getFloat("kClearIconScaleOutStepIncr", shrinkStepGrowth);
    file.getFloat("kPowerUpFrameDuration", powerUpFrameSeconds);
    file.getFloat("kBombAnimFrameDuration", blastFrameSeconds);
    return true;
}

} // namespace kel
