/*
 * Loads the file with xmlConfigParser, copies the keys it finds into the options and the
 * separator, then clamps the volumes; an empty distributor name keeps the previous one.
 */
#include "kelConfiguration.h"

#include "app/kelOptions.h"
#include "xui/xmlConfigParser.h"

namespace kel {

void readConfiguration(const std::string& path, kelOptions& options, std::string& numberSeparator)
{
    xmlConfigParser config;
    if (!config.load(path))
        return;
    numberSeparator.clear();
    std::string distributor;
    if (config.getString("distributorname", distributor) && !distributor.empty())
        options.distributorName = distributor;
    config.getBool("fullscreen", options.fullScreen);
    config.getInt("musicvol", options.musicVolume);
    config.getInt("sfxvol", options.soundVolume);
    config.getString("numberseparator", numberSeparator);
    options.clampVolumes();
}

} // namespace kel
