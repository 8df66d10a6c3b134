// The player's options and the settings the application starts with. Missing keys of the
// configuration keep these built values.
#pragma once

#include <string>

namespace kel {

inline constexpr const char* kWindowTitle = "Quillmoor";
inline constexpr const char* kDefaultDistributorName = "Kelworks Games";

class kelOptions {
public:
    std::string windowTitle = kWindowTitle;
    std::string productVersionText;
    std::string distributorName = kDefaultDistributorName;
    int musicVolume = 95;
    int soundVolume = 75;
    bool fullScreen = false; // the current display mode

    // The per-user folder, made on the first call and cached; set beforehand to use another.
    const std::string& getUserFolder();
    void setUserFolder(std::string folder) { userFolder_ = std::move(folder); }

private:
    std::string userFolder_;
};

} // namespace kel
