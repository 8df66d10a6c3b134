// The game's element factory: makes the nodes of the elements written under the prefix "vnr" and
// runs each game class's attribute reader. Its base is the engine's factory, so every game node
// first takes the attributes of the engine kinds it counts as, then its own.
//
// The factory also carries the one link between elements that no single reader can make: a pause
// button read in the second pass is remembered, and a container read after it with the id
// "pauseoverlay" or "eyespypauseoverlay" becomes that button's overlay. The button must therefore
// stand before its overlay in the document.
#pragma once

#include "xui/xuiXMLExtension.h"

#include <string_view>

namespace kel {

class xuiContainer;
class xuiXMLParser;

class kelXMLExtension : public xuiXMLExtension {
public:
    static constexpr std::string_view kPrefix = "vnr";

    kelXMLExtension();

    // Names are compared exactly, in the table's order; an unknown name makes nothing.
    std::unique_ptr<xuiNode> createElement(const std::string& name) override;
    void readAttributes(xuiNode* parent, xuiNode* node, const xuiXMLAttributes& attributes,
                        const xuiXMLNodeCache& cache, int pass) override;
    // Only "imagefader" has an id here; every other name answers 0.
    int32_t typeIdOf(const std::string& name) const override;

    // Called by the pause button's reader in the second pass; the factory never owns it.
    void recordPauseButton(xuiNode* button) { pauseButton_ = button; }
    xuiNode* pauseButton() const { return pauseButton_; }
    // The second-pass reader of containers: a pause overlay id with a button recorded before it
    // attaches the container to that button. Answers the button, or null when nothing was linked.
    xuiNode* linkPauseOverlay(xuiContainer& container);

protected:
    // Does nothing until the pause button class exists to take its overlay.
    virtual void attachPauseOverlay(xuiNode* button, xuiContainer& overlay);

private:
    xuiNode* pauseButton_ = nullptr;
};

// Registers the engine's factory and the game's on parser: every loader of game documents calls
// this once per parser.
void registerGameExtensions(xuiXMLParser& parser);

} // namespace kel
