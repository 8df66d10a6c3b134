// Start-up and shutdown of the program: every step in its fixed order, the top-level error
// handler, and the shutdown routine that runs however the run ended.
#pragma once

#include "app/kelCommandLine.h"

#include <string>

namespace kel {

class kelApplication;

// Runs the game until it ends; returns the process exit status: 0 after a normal quit, 1 after a
// reported error.
int runQuillmoor(const kelLaunchOptions& launch, const std::string& startFolder);

// The folder the data is read from: the one given, else "data" beside the program.
std::string chooseDataFolder(const std::string& exeFolder, const std::string& givenFolder);

// "V<major>.<minor>.<patch>.<tweak>" of the program's version.
std::string programVersionText();

} // namespace kel
