// Support for the node-tree tests: readable rectangles in failure messages, and nodes that write
// every hook call into a shared log.
#pragma once

#include "xui/xuiContainer.h"
#include "xui/xuiControl.h"
#include "xui/xuiDocument.h"

#include <ostream>
#include <string>
#include <vector>

namespace kel {

// Declared in kel, next to xuiRect, so gtest's argument-dependent lookup finds it and failed
// expectations print a rectangle as "(x, y, w, h)" rather than as raw bytes.
inline void PrintTo(const xuiRect& r, std::ostream* out)
{
    *out << "(" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
}

} // namespace kel

namespace kel::test {

using Log = std::vector<std::string>;

inline std::string nameOf(const xuiNode* node)
{
    // A null node is written as "null" instead of being dereferenced, so a hook called with no
    // parent still gives a readable entry.
    return node == nullptr ? "null" : node->id();
}

// Every entry starts with the node's id, so one log shared by several nodes shows which node each
// hook came from and in what order the hooks fired.
class LoggingControl : public xuiControl {
public:
    // The log is held by reference and the destructor writes to it, so the Log must outlive every
    // node that logs into it.
    LoggingControl(Log& log, std::string id, xuiRect r = {}) : log_(log)
    {
        setId(std::move(id));
        storeRect(r);
    }
    // "~id" records when each node is destroyed, which lets a test check the order in which a tree
    // is torn down.
    ~LoggingControl() override { log_.push_back("~" + id()); }

    void onParentChanged(xuiNode* parent) override { log_.push_back(id() + ".parent=" + nameOf(parent)); }
    void onFlagsChanged(int32_t flags) override
    {
        log_.push_back(id() + ".flags=" + std::to_string(flags));
        // Of the control's hooks only this one passes the call on to the base class; the parent
        // and rect hooks replace it.
        xuiControl::onFlagsChanged(flags);
    }
    void onRectChanged(int32_t x, int32_t y, int32_t w, int32_t h) override
    {
        // A control moved to (10, 20) with size 30 x 40 logs "<id>.rect=10,20,30,40".
        log_.push_back(id() + ".rect=" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + ","
                       + std::to_string(h));
    }

private:
    Log& log_;
};

class LoggingContainer : public xuiContainer {
public:
    LoggingContainer(Log& log, std::string id) : log_(log) { setId(std::move(id)); }
    ~LoggingContainer() override { log_.push_back("~" + id()); }

    void onParentChanged(xuiNode* parent) override { log_.push_back(id() + ".parent=" + nameOf(parent)); }
    void onChildRectChanged(xuiControl* child, int32_t x, int32_t y, int32_t w, int32_t h) override
    {
        log_.push_back(id() + ".childRect(" + nameOf(child) + ")");
        // Forwarded after logging so the base container still handles the child's change; the
        // other container hooks here only log.
        xuiContainer::onChildRectChanged(child, x, y, w, h);
    }
    void onChildInserted(xuiNode* child, int index) override
    {
        // The index is logged so an insertion can be checked against its position, not only the
        // child's name.
        log_.push_back(id() + ".inserted(" + nameOf(child) + "," + std::to_string(index) + ")");
    }
    void onChildAdded(xuiNode* child) override { log_.push_back(id() + ".added(" + nameOf(child) + ")"); }
    void onChildRemoved(xuiNode* child) override { log_.push_back(id() + ".removed(" + nameOf(child) + ")"); }
    void onChildrenCleared() override { log_.push_back(id() + ".cleared"); }

private:
    Log& log_;
};

} // namespace kel::test
