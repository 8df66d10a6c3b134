// Support for the HUD tests: a host that answers what the test sets and records what it hears,
// a record of the sounds the controls play, a font whose glyphs have a known size, and a picture
// of a known size that no file holds.
#pragma once

#include "game/kelGameHost.h"
#include "game/kelPlayerProfile.h"
#include "platform/gf/gfTypes.h"
#include "xui/xuiButton.h"
#include "xui/xuiFont.h"
#include "xui/xuiSFX.h"
#include "xui/xuiTexture.h"

#include <string>
#include <vector>

namespace kel::test {

class FakeHost : public kelGameHost {
public:
    kelPlayerProfile* profile() const override { return player; }
    int32_t currentMode() const override { return mode; }
    bool unlimitedRunning() const override { return unlimited; }
    bool unlimitedHints() const override { return hints; }
    bool relaxedMode() const override { return relaxed; }
    uint32_t ticks() const override { return now; }
    kelScore* scoreKeeper() const override { return score; }

    // With a comma between thousands, so that the tests see the host's formatting.
    std::string formatNumber(int32_t value) const override
    {
        const std::string digits = std::to_string(value);
        std::string shown;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            shown += digits[i];
            const std::size_t after = digits.size() - i - 1;
            if (after > 0 && after % 3 == 0 && digits[i] != '-')
                shown += ',';
        }
        return shown;
    }

    void onTimeUp() override
    {
        calls.push_back("timeUp");
        if (onTimeUpDo)
            onTimeUpDo();
    }
    void onTimeWarning(int32_t kind) override { calls.push_back("warning " + std::to_string(kind)); }
    // Warns the player the first time only, as the application does.
    bool onRandomClicking() override
    {
        calls.push_back("randomClicking");
        const bool penalise = warned;
        warned = true;
        return penalise;
    }

    kelPlayerProfile* player = nullptr;
    int32_t mode = 0;
    bool unlimited = false;
    bool hints = false;
    bool relaxed = false;
    uint32_t now = 100000;
    kelScore* score = nullptr;
    bool warned = false;
    void (*onTimeUpDo)() = nullptr;
    // What the host heard, in order: "timeUp", "warning 3", "randomClicking".
    std::vector<std::string> calls;
};

// Every sound the controls play while it lives.
struct SoundLog {
    SoundLog()
    {
        played().clear();
        setControlSoundListener(&record);
    }
    ~SoundLog() { setControlSoundListener(nullptr); }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    static std::vector<xuiSFX*>& played()
    {
        static std::vector<xuiSFX*> sounds;
        return sounds;
    }
    static void record(xuiSFX* sound) { played().push_back(sound); }
};

// A picture of a size, without pixels. The graphics library must be bound while it lives (it
// releases the picture through the library).
class SizedTexture {
public:
    SizedTexture(int32_t width, int32_t height)
    {
        handle_.width = width;
        handle_.height = height;
        texture.setHandle(&handle_);
    }
    SizedTexture(const SizedTexture&) = delete;
    SizedTexture& operator=(const SizedTexture&) = delete;

private:
    GfTexture handle_;

public:
    xuiTexture texture;
};

// A font whose printable characters and space are each width pixels wide, in lines height tall,
// each glyph drawn xAdjust pixels right of the pen.
class MeasuredFont {
public:
    MeasuredFont(int32_t width, int32_t height, int32_t xAdjust = 0) : picture_(256, height)
    {
        font.setTexture(&picture_.texture);
        font.setSpaceWidth(width);
        for (char32_t c = U'!'; c <= U'~'; ++c)
            font.addCharInfo(c, {0, width, xAdjust});
    }

private:
    SizedTexture picture_;

public:
    xuiFont font;
};

} // namespace kel::test
