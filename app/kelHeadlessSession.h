// A headless run: the library's headless back end, and the automation console reading commands
// from standard input or a script, with the application's own commands added.
#pragma once

#include "app/kelCommandLine.h"
#include "platform/automation/AutomationConsole.h"

#include <fstream>
#include <memory>
#include <string>

namespace kel {

class kelApplication;

class kelHeadlessSession {
public:
    // Selects the headless back end; throws Exception when the script cannot be read.
    kelHeadlessSession(kelApplication& application, const kelLaunchOptions& launch, const std::string& startFolder);

    // "mode=M screen=S dialog=D paused=0/1 fading=0/1 player=NAME"
    static std::string stateLine(const kelApplication& application);

private:
    kelApplication& application_;
    std::unique_ptr<std::ifstream> script_;
    std::unique_ptr<AutomationConsole> console_;
};

} // namespace kel
