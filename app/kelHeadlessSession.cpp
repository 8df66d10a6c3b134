#include "kelHeadlessSession.h"

#include "app/kelApplication.h"
#include "app/kelTrace.h"
#include "platform/Exception.h"
#include "platform/gfLibrary.h"

#include <iostream>

namespace kel {

kelHeadlessSession::kelHeadlessSession(kelApplication& application, const kelLaunchOptions& launch,
                                       const std::string& startFolder)
    : application_(application)
{
    std::istream* input = &std::cin;
    if (!launch.scriptPath.empty()) {
        script_ = std::make_unique<std::ifstream>(launch.scriptPath);
        if (!*script_)
            KEL_THROW(IOException, "cannot read the script " + launch.scriptPath);
        input = script_.get();
    }
    console_ = std::make_unique<AutomationConsole>(*input, std::cout, startFolder);
    console_->addCommand("state", [this](const AutomationCommandLine&, std::ostream& out) {
        out << stateLine(application_) << '\n';
    });
    enableTrace(launch.trace);
    gfHeadlessEnable();
    console_->install();
}

std::string kelHeadlessSession::stateLine(const kelApplication& application)
{
    return "mode=" + std::to_string(application.mode) + " screen=" + std::to_string(application.currentScreen) +
           " dialog=" + application.shownDialogId + " paused=" + (application.paused ? "1" : "0") +
           " fading=" + (application.fadeInProgress ? "1" : "0") + " player=" + application.currentPlayerName;
}

} // namespace kel
