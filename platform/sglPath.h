// Path helpers. The separator written is "/"; "\" and "/" are both accepted when paths are taken
// apart. Only setWorkingDirectory, programPath and makeUserFolder touch the disk.
#pragma once

#include <string>

namespace kel {

// The prefix of path up to and including its last "\" or "/"; empty when it has neither.
std::string directoryOf(const std::string& path);

// The text after the last "." of path, wherever it stands; empty when there is none.
std::string extensionOf(const std::string& path);

// folder + name, with a "/" between them unless folder ends in a separator. An empty folder
// gives name unchanged.
std::string combine(const std::string& folder, const std::string& name);

bool endsWithSeparator(const std::string& path);

// True for paths read straight from the host's disk, bypassing the mounted file systems: those
// that start with "/" or with a drive letter and a colon.
bool isHostPath(const std::string& path);

// The working directory, and relative paths made absolute against it.
std::string currentFolder();
std::string absolutePath(const std::string& path);

// Throws IOException with the system's error text when the folder cannot be entered.
void setWorkingDirectory(const std::string& path);

// The running program's own file, whatever its length. Throws Exception when it cannot be read.
std::string programPath();

// The per-user folder: $XDG_DATA_HOME (else ~/.local/share), created with its parents when
// missing, then distributorName and windowTitle folders. Ends with "/".
// Throws Exception "unable to create default folder" when no base folder can be had, and
// IOException when a level cannot be created because its parent is missing.
std::string makeUserFolder(const std::string& distributorName, const std::string& windowTitle);

} // namespace kel
