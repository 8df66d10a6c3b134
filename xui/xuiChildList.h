// The owning child list shared by containers and groups: ordered node pointers, index 0 first.
// Index arguments outside the list are answered with null or -1 or leave the list unchanged.
//
// Walks iterate children by index and re-read the count at every step (childAt answers null past
// the end), because handlers may add, remove or reorder children while the walk runs:
//     for (int i = 0; xuiNode* child = parent->childAt(i); ++i) { ... }
//     for (int i = parent->childCount() - 1; i >= 0; --i) { xuiNode* child = parent->childAt(i); if (!child) continue; ... }
// A removal during the walk may make it skip or repeat a sibling, never touch a dead node: removed
// nodes stay alive (their remover owns them, or they are retired until the frame ends).
#pragma once

#include <vector>

namespace kel {

class xuiNode;

class xuiChildList {
public:
    xuiChildList() = default;
    // Destroys the children still listed, front to back.
    ~xuiChildList();

    xuiChildList(const xuiChildList&) = delete;
    xuiChildList& operator=(const xuiChildList&) = delete;

    int count() const { return static_cast<int>(nodes_.size()); }
    bool inRange(int index) const { return index >= 0 && index < count(); }
    xuiNode* at(int index) const { return inRange(index) ? nodes_[index] : nullptr; }
    int indexOf(const xuiNode* node) const;

    void append(xuiNode* node) { nodes_.push_back(node); }
    // Before index when it is inside the list, else at the end.
    void insert(int index, xuiNode* node);
    void replace(int index, xuiNode* node);
    xuiNode* takeAt(int index);
    std::vector<xuiNode*> takeAll();
    // Drops the entry without touching the node (used while the node is being destroyed).
    void forget(const xuiNode* node);

    bool swap(int i, int j);
    // Moves the child at index to the end (topmost), the others keeping their order.
    bool moveToEnd(int index);
    // Moves the child at index to the start, shifting the ones before it up by one.
    bool moveToStart(int index);

private:
    std::vector<xuiNode*> nodes_;
};

} // namespace kel
