// Start-up and shutdown of the program: every step in its fixed order, the top-level error
// handler, and the shutdown routine that runs however the run ended.
#pragma once

#include "app/kelCommandLine.h"

#include <functional>
#include <string>

namespace kel {

class kelApplication;

// Puts what the run shows under the application's root document, once the display is open.
using ContentLoader = std::function<void(kelApplication& application)>;

// Runs the game (or a tool built on the application) until it ends; returns the process exit
// status: 0 after a normal quit, 1 after a reported error. Relative file names in automation
// commands are taken from startFolder. Without a content loader the game runs from its splash
// screens on; with one, only what the loader shows is there.
int runQuillmoor(const kelLaunchOptions& launch, const std::string& startFolder,
                 const ContentLoader& loadContent = {});

// The folder the data is read from: the one given, else "data" beside the program.
std::string chooseDataFolder(const std::string& exeFolder, const std::string& givenFolder);

// The graphics library reads every picture through the mounted file systems.
void handFileAccessToLibrary();

// "V<major>.<minor>.<patch>.<tweak>" of the program's version.
std::string programVersionText();

} // namespace kel
