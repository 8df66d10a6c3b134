// Finding nodes by kind and id. A search descends through containers and groups, ignores flags,
// visits a node before its children and children in list order. findNode, findNthNode and
// findNodeById stop at their answer; a null root finds nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

class xuiNode;

// The first node that counts as kind typeId.
xuiNode* findNode(xuiNode* root, int32_t typeId);
// The n-th such node in visiting order, counting from 0 (descendants of earlier matches count).
xuiNode* findNthNode(xuiNode* root, int32_t typeId, int n);
// The first node of kind typeId whose id is exactly id (case-sensitive).
xuiNode* findNodeById(xuiNode* root, const std::string& id, int32_t typeId);
// The first node with that id, whatever its kind.
xuiNode* findNodeById(xuiNode* root, const std::string& id);
// Every node of the kind in visiting order, descendants of matches included.
std::vector<xuiNode*> findAllNodes(xuiNode* root, int32_t typeId);

} // namespace kel
