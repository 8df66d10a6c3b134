// The program's configuration file, "config.xml" beside the program: distributor name, full
// screen, the two volumes and the thousands separator.
#pragma once

#include <string>

namespace kel {

class kelOptions;

// Applies the keys present in the file at path. A file that cannot be read changes nothing; a
// file that is read sets the separator to empty first, as the file decides it. Missing keys keep
// the values already set.
void readConfiguration(const std::string& path, kelOptions& options, std::string& numberSeparator);

} // namespace kel
