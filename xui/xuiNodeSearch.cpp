/*
 * Every search runs through searchTree, which walks depth-first and answers the first node its
 * predicate accepts. Each public function only supplies that predicate, which may keep state
 * because searchTree takes it by reference.
 */
#include "xuiNodeSearch.h"

#include "xuiTraversal.h"

namespace kel {

namespace {

// Visits node and its subtree in search order until stop(node) answers true; answers that node.
template <typename Stop>
xuiNode* searchTree(xuiNode* node, Stop& stop)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (stop(node)) {
        return node;
    }
    xuiNode* found = nullptr;
    // Answers whether to go on to the next sibling: false as soon as this child's subtree holds a
    // match.
    const auto descend = [&](xuiNode* child) {
        found = searchTree(child, stop);
        return found == nullptr;
    };
    if (xuiContainer* container = xuiContainer::cast(node)) {
        forEachChild(*container, descend);
    } else if (xuiGroup* group = xuiGroup::cast(node)) {
        forEachChild(*group, descend);
    }
    return found;
}

} // namespace

xuiNode* findNode(xuiNode* root, int32_t typeId)
{
    auto matches = [typeId](xuiNode* node) { return node->isKindOf(typeId); };
    return searchTree(root, matches);
}

xuiNode* findNthNode(xuiNode* root, int32_t typeId, int n)
{
    // n counts down only on nodes of the kind; with n = 2 the matches test 2, 1 and 0, so the
    // third match is answered.
    auto nth = [typeId, &n](xuiNode* node) { return node->isKindOf(typeId) && n-- == 0; };
    // A negative n would never reach 0, so it finds nothing without walking.
    return n < 0 ? nullptr : searchTree(root, nth);
}

xuiNode* findNodeById(xuiNode* root, const std::string& id, int32_t typeId)
{
    auto matches = [&id, typeId](xuiNode* node) { return node->isKindOf(typeId) && node->id() == id; };
    return searchTree(root, matches);
}

xuiNode* findNodeById(xuiNode* root, const std::string& id)
{
    auto matches = [&id](xuiNode* node) { return node->id() == id; };
    return searchTree(root, matches);
}

std::vector<xuiNode*> findAllNodes(xuiNode* root, int32_t typeId)
{
    std::vector<xuiNode*> found;
    auto collect = [typeId, &found](xuiNode* node) {
        if (node->isKindOf(typeId)) {
            found.push_back(node);
        }
        // Never stopping makes searchTree visit the whole tree; its null answer is ignored.
        return false;
    };
    searchTree(root, collect);
    return found;
}

} // namespace kel
