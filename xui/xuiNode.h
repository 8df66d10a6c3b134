// The root of the engine's node classes: type id, flags, parent link and id. The engine never uses
// run-time type information: a node counts as a kind exactly when isKindOf says so, and every
// downcast goes through that test.
//
// Lifetime: a container or group owns the nodes in its child list. Code that runs inside a walk
// (an update, an event handler) must never delete a node: the walk may still hold it or one of
// its ancestors. It hands the node to retireNode instead, which takes it out of its parent's list
// at once and destroys it when the application calls releaseRetiredNodes at the end of the frame.
#pragma once

#include "xuiTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace kel {

class xuiChildList;

class xuiNode {
public:
    explicit xuiNode(int32_t typeId);
    // A node destroyed while still in a parent's child list leaves that list first, so the list
    // never holds a dead pointer.
    virtual ~xuiNode();

    xuiNode(const xuiNode&) = delete;
    xuiNode& operator=(const xuiNode&) = delete;

    // The base kind test, decided by the node's own type id: kind 2 (control) covers the ids
    // 2..5 and 7..12, kind 5 (container) 5 and 6, kind 14 (group) 14 and 15, kind 18 (resource)
    // 18..24; 0 and 6 are never a kind; any other id is its own kind only. A game class answers
    // its own id and the kinds it stands for, and defers to this test for every other id.
    virtual bool isKindOf(int32_t typeId) const;
    // Called right after the parent link changed; null on detach.
    virtual void onParentChanged(xuiNode* newParent);
    // Called right after every change of the flags word.
    virtual void onFlagsChanged(int32_t newFlags);

    int32_t typeId() const { return typeId_; }

    xuiNode* parent() const { return parent_; }
    // Only links upwards; the child lists of containers and groups are changed by their owners.
    void setParent(xuiNode* parent);

    int32_t flags() const { return flags_; }
    bool hasFlags(int32_t bits) const { return (flags_ & bits) == bits; }
    void setFlags(int32_t flags);
    void show() { setFlags(flags_ | XUI_FLAGS_SHOWN); }
    void hide() { setFlags(flags_ & ~XUI_FLAGS_SHOWN); }
    void setShown(bool shown) { shown ? show() : hide(); }
    void freeze() { setFlags(flags_ & ~XUI_FLAGS_LIVE); }

    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }

    // Takes the node out of its parent's child list (through the parent's remove operation, so
    // its hooks run) and clears the parent link. The caller owns the node afterwards.
    void detach();
    // True when node is this node or one of its ancestors: linking it below would make a cycle.
    bool isSelfOrAncestor(const xuiNode* node) const;
    // Retired nodes are waiting for destruction; no list takes them again.
    bool isRetired() const { return retired_; }

protected:
    // Readies child to be listed below this node: false for null, a retired node, this node or
    // one of its ancestors (a cycle); a node still listed by a parent leaves that list first.
    bool prepareChild(xuiNode* child);

private:
    friend class xuiChildList;
    static xuiChildList* childListOf(xuiNode* parent);

    friend void retireNode(xuiNode* node);

    int32_t typeId_;
    xuiNode* parent_ = nullptr;
    int32_t flags_ = XUI_FLAGS_DEFAULT;
    std::string id_;
    bool retired_ = false;
};

// Detaches node and keeps it alive until releaseRetiredNodes; retiring a node twice, or null,
// does nothing. Safe during any walk.
void retireNode(xuiNode* node);
// Destroys every retired node (and what their destructors retire in turn); returns how many.
// Called by the application at the end of each frame, outside every walk.
std::size_t releaseRetiredNodes();
std::size_t retiredNodeCount();

// Shows or hides a node that may be missing.
inline void setShown(xuiNode* node, bool shown)
{
    if (node)
        node->setShown(shown);
}

} // namespace kel
