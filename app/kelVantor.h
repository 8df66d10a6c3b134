// The game's application: the base application with the game's own answers. It keeps every
// dialog of the game, found by id once the environment is loaded.
#pragma once

#include "app/kelApplication.h"
#include "game/kelLeaveDialog.h"
#include "xui/xuiRect.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kel {

class kelVantor : public kelApplication {
public:
    // Null for an id the environment lacks.
    kelLeaveDialog* dialog(std::string_view id) const override;
    void onEnvironmentLoaded() override;
    void update() override { pointAtLocations(); }

    // Where a centred dialog's panel of size overlay goes: in the middle of the rightmost width
    // pixels of the screen, and of the top height pixels.
    static xuiPoint centredPanelPosition(const xuiRect& overlay, int32_t width, int32_t height);

private:
    kelLeaveDialog* findDialog(const std::string& id) const;

    std::map<std::string, kelLeaveDialog*, std::less<>> dialogs_;
};

} // namespace kel
