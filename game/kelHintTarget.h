// What the hint button asks of the screen it serves: the hidden-object scene and the puzzle games
// that can point the player at a next move.
#pragma once

namespace kel {

class xuiNode;

class kelHintTarget {
public:
    virtual ~kelHintTarget() = default;
    // Points the player at something; false when there was nothing to show.
    virtual bool showHint() = 0;

protected:
    kelHintTarget() = default;
    kelHintTarget(const kelHintTarget&) = default;
    kelHintTarget& operator=(const kelHintTarget&) = default;
};

// The hint target a node is, by its kind; null for a node that gives no hints.
kelHintTarget* hintTargetOf(xuiNode* node);

} // namespace kel
