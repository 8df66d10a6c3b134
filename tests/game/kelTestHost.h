// A game host that records what the game's screens ask of it and answers with a profile and a
// thousands separator the test sets.
#pragma once

#include "game/kelGameHost.h"
#include "game/kelPlayerProfile.h"

#include <string>
#include <vector>

namespace kel::test {

class RecordingHost : public kelGameHost {
public:
    kelPlayerProfile* profile() const override { return profile_; }
    bool unlimitedRunning() const override { return unlimited; }
    // "1.234.567": grouped by threes with dots, so a test sees the host's formatting was used.
    std::string formatNumber(int32_t value) const override
    {
        std::string digits = std::to_string(value < 0 ? -int64_t{value} : int64_t{value});
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
            digits.insert(static_cast<std::size_t>(i), ".");
        return value < 0 ? "-" + digits : digits;
    }

    void goToScene(const std::string& sceneName) override { scenesAsked.push_back(sceneName); }
    void onUnlimitedFinishedShown() override { ++finishedShown; }
    void onMissionDialogContinue() override { ++continued; }

    void setProfile(kelPlayerProfile* profile) { profile_ = profile; }

    bool unlimited = false;
    std::vector<std::string> scenesAsked;
    int finishedShown = 0;
    int continued = 0;

private:
    kelPlayerProfile* profile_ = nullptr;
};

} // namespace kel::test
