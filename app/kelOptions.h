// The player's options and the settings the application starts with. Missing keys of the
// configuration keep these built values; the per-user file "options.mso" then overrides them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kel {

class AudioMixer;

inline constexpr const char* kWindowTitle = "Quillmoor";
inline constexpr const char* kDefaultDistributorName = "Kelworks Games";

// What an options dialog shows and hands back.
struct kelOptionChoices {
    int32_t musicVolume = 0;
    int32_t soundVolume = 0;
    bool relaxedMode = false;
    bool unlimitedHints = false;
    bool fullScreen = false;
    bool hardwareAcceleration = false;

    bool operator==(const kelOptionChoices&) const = default;
};

class kelOptions {
public:
    static constexpr const char* kFileName = "options.mso";
    static constexpr int32_t kMaxVolume = 100;

    std::string windowTitle = kWindowTitle;
    std::string productVersionText;
    std::string distributorName = kDefaultDistributorName;
    int musicVolume = 95;
    int soundVolume = 75;
    bool fullScreen = false; // the current display mode
    bool relaxedMode = false; // no clock in the scenes
    bool unlimitedHints = false; // the hint recharges in 1 s instead of 20 s
    bool hardwareAcceleration = true; // kept for the file; drawing is the same either way
    std::string optionsPath; // where saveOptions writes

    // The per-user folder, made on the first call and cached; set beforehand to use another.
    const std::string& getUserFolder();
    void setUserFolder(std::string folder) { userFolder_ = std::move(folder); }
    void setProductVersion(std::string text) { productVersionText = std::move(text); }

    // Remembers path for saveOptions and reads it: each option found there replaces the value
    // held, the rest stay. A file that exists but cannot be read is kept aside (".bad"), so the
    // next save cannot destroy it. Always true.
    bool loadOptions(const std::string& path);
    // Writes every option to optionsPath atomically; throws Win32Exception when it cannot, and
    // the old file stays. Does nothing before a path is known.
    void saveOptions() const;
    // The file's text.
    std::string fileText() const;

    // Volumes out of range (from a file edited by hand) are brought back to 0..100.
    void clampVolumes();
    // The mixer's music and effect volumes back to the stored ones, as Cancel wants after the
    // sliders have moved them.
    void restoreVolumes(AudioMixer& mixer) const;

    kelOptionChoices choices() const;
    // Takes a dialog's choices and stores them; a change of display mode goes through
    // setFullScreen (given the new mode) before the options are written.
    void applyChoices(const kelOptionChoices& chosen, const std::function<void(bool)>& setFullScreen);

private:
    std::string userFolder_;
};

} // namespace kel
