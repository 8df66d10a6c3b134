// The ids of one load: id -> node, so attributes can refer to other nodes of the same document.
// The cache never owns a node. A later node with the same id replaces the earlier entry.
#pragma once

#include "xuiNode.h"

#include <cstdint>
#include <map>
#include <string>

namespace kel {

class xuiXMLNodeCache {
public:
    // Null for an unknown id.
    xuiNode* lookup(const std::string& id) const
    {
        const auto found = nodes_.find(id);
        return found == nodes_.end() ? nullptr : found->second;
    }

    // A node reference: the node named id when it counts as kind, else null (unknown id or a
    // node of the wrong kind).
    xuiNode* lookup(const std::string& id, int32_t kind) const
    {
        xuiNode* node = lookup(id);
        return node != nullptr && node->isKindOf(kind) ? node : nullptr;
    }

    // The same, cast to the class that stands for kind: lookupAs<xuiTexture>(id, XUI_TYPE_TEXTURE).
    template <typename Node>
    Node* lookupAs(const std::string& id, int32_t kind) const
    {
        return static_cast<Node*>(lookup(id, kind));
    }

    // An empty id is ignored.
    void put(const std::string& id, xuiNode* node)
    {
        if (!id.empty())
            nodes_.insert_or_assign(id, node);
    }

    void clear() { nodes_.clear(); }
    std::size_t size() const { return nodes_.size(); }

private:
    std::map<std::string, xuiNode*, std::less<>> nodes_;
};

} // namespace kel
