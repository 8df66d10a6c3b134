// A headless run: the library's headless back end, and the automation console reading commands
// from standard input or a script, with the application's own commands added.
#pragma once

#include "app/kelCommandLine.h"
#include "platform/automation/AutomationConsole.h"

#include <istream>
#include <memory>
#include <string>

namespace kel {

class kelApplication;
class xuiNode;

class kelHeadlessSession {
public:
    // Selects the headless back end; throws Exception when the script cannot be read.
    kelHeadlessSession(kelApplication& application, const kelLaunchOptions& launch, const std::string& startFolder);

    // "mode=M screen=S dialog=D paused=0/1 fading=0/1 player=NAME"
    static std::string stateLine(const kelApplication& application);
    // "node id=ID kind=K x=.. y=.. w=.. h=.. flags=F", the rectangle on the screen.
    static std::string nodeLine(const xuiNode& node);

private:
    void playSound(const std::string& name);

    kelApplication& application_;
    std::unique_ptr<std::istream> script_;
    std::unique_ptr<AutomationConsole> console_;
};

} // namespace kel
